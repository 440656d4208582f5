#include "platform/os/ProcessLauncher.h"

#include "platform/os/AbsolutePath.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace sepic {
namespace {

// Search path when PATH is unset, as the C library's exec functions use.
constexpr char kDefaultSearchPath[] = "/bin:/usr/bin";
// Exit status of a child that could not start the program.
constexpr int kStartFailedStatus = 127;
// What the program gets as its standard input, output and error.
constexpr char kNullDevice[] = "/dev/null";
constexpr int kStandardStreams = 3;
// The most descriptors marked one by one where close_range is missing (Linux before 5.11).
constexpr long kDescriptorLimitCap = 65536;

// The absolute paths to try for `program`, worked out before fork(): the PATH walk
// allocates, and between fork and exec only async-signal-safe calls are allowed.
// The child changes into the working directory before exec, where an empty or
// relative PATH entry (or a relative program path) would name a file there: a
// report's folder may hold anything. So a relative program path is taken from our
// own directory, and empty and relative PATH entries are skipped.
std::vector<std::string> CandidatePaths(const std::string& program) {
  if (program.front() == '/') return {program};
  if (program.find('/') != std::string::npos) {
    const std::string current = CurrentDirectory();
    if (current.empty()) return {};
    return {current + "/" + program};
  }
  const char* searchPath = std::getenv("PATH");
  const std::string directories = searchPath != nullptr ? searchPath : kDefaultSearchPath;
  std::vector<std::string> candidates;
  std::size_t start = 0;
  while (true) {
    const std::size_t colon = directories.find(':', start);
    const std::string directory = directories.substr(start, colon - start);
    if (directory.starts_with('/')) candidates.push_back(directory + "/" + program);
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return candidates;
}

// Async-signal-safe: sends errno to the parent and ends the child.
[[noreturn]] void ReportStartFailure(int pipeEnd, int error) {
  ssize_t written;
  do {
    written = ::write(pipeEnd, &error, sizeof error);
  } while (written < 0 && errno == EINTR);
  ::_exit(kStartFailedStatus);
}

// Runs in the grandchild; only async-signal-safe calls.
[[noreturn]] void StartProgram(int pipeEnd, int nullDevice, int descriptorLimit, const char* workingDirectory,
                               const std::vector<const char*>& candidates, char* const* arguments,
                               const sigset_t& emptySignalSet) {
  // A GUI process may block signals or ignore SIGPIPE; the program starts with defaults.
  ::sigprocmask(SIG_SETMASK, &emptySignalSet, nullptr);
  ::signal(SIGPIPE, SIG_DFL);
  // Nothing of the caller's terminal or pipes: a caller that reads our output to its
  // end (a pipe, $(...)) must not wait for the program.
  for (int stream = 0; stream < kStandardStreams; ++stream) {
    const int result = stream == nullDevice ? ::fcntl(stream, F_SETFD, 0) : ::dup2(nullDevice, stream);
    if (result < 0) ReportStartFailure(pipeEnd, errno);
  }
  // Nor any other descriptor the caller left open without close-on-exec (a shell's,
  // a library's): they close at exec, the start pipe's end with them.
  // close_range is Linux's (and not every C library declares it); elsewhere, or on an
  // older kernel, one descriptor at a time up to the limit.
  bool marked = false;
#ifdef CLOSE_RANGE_CLOEXEC
  marked = ::close_range(kStandardStreams, ~0U, CLOSE_RANGE_CLOEXEC) == 0;
#endif
  if (!marked) {
    for (int descriptor = kStandardStreams; descriptor < descriptorLimit; ++descriptor) {
      ::fcntl(descriptor, F_SETFD, FD_CLOEXEC);
    }
  }
  if (::chdir(workingDirectory) != 0) ReportStartFailure(pipeEnd, errno);
  int error = ENOENT;
  for (const char* candidate : candidates) {
    ::execve(candidate, arguments, environ);
    error = errno;
    // Like execvp: go on past a file that isn't there or can't be run, stop on others.
    if (error != ENOENT && error != ENOTDIR && error != EACCES) break;
  }
  ReportStartFailure(pipeEnd, error);
}

}  // namespace

bool LaunchDetached(const std::vector<std::string>& argv, const std::string& workingDirectory) {
  if (argv.empty() || argv.front().empty()) return false;

  const std::vector<std::string> candidatePaths = CandidatePaths(argv.front());
  if (candidatePaths.empty()) return false;
  std::vector<const char*> candidates;
  for (const std::string& path : candidatePaths) candidates.push_back(path.c_str());
  std::vector<char*> arguments;
  for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  sigset_t emptySignalSet;
  sigemptyset(&emptySignalSet);
  // For kernels without close_range: the highest descriptor number the child can hold.
  const long openMax = ::sysconf(_SC_OPEN_MAX);
  const int descriptorLimit =
      openMax > 0 && openMax < kDescriptorLimitCap ? static_cast<int>(openMax) : kDescriptorLimitCap;

  const int nullDevice = ::open(kNullDevice, O_RDWR | O_CLOEXEC);
  if (nullDevice < 0) return false;
  // Closed by a successful exec; anything read from it is the errno of a failed start.
  int startPipe[2];
  if (::pipe2(startPipe, O_CLOEXEC) != 0) {
    ::close(nullDevice);
    return false;
  }

  const pid_t child = ::fork();
  if (child < 0) {
    ::close(nullDevice);
    ::close(startPipe[0]);
    ::close(startPipe[1]);
    return false;
  }
  if (child == 0) {
    ::close(startPipe[0]);
    // A session of its own, so the program outlives us and ignores our terminal.
    ::setsid();
    const pid_t grandchild = ::fork();
    if (grandchild < 0) ReportStartFailure(startPipe[1], errno);
    if (grandchild > 0) ::_exit(0);
    StartProgram(startPipe[1], nullDevice, descriptorLimit, workingDirectory.c_str(), candidates,
                 arguments.data(), emptySignalSet);
  }

  ::close(nullDevice);
  ::close(startPipe[1]);
  // The intermediate child exits at once; reaping it leaves no zombie. The program
  // itself is now init's child. ECHILD: SIGCHLD is ignored and it reaped itself.
  while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  int startError = 0;
  ssize_t received;
  do {
    received = ::read(startPipe[0], &startError, sizeof startError);
  } while (received < 0 && errno == EINTR);
  ::close(startPipe[0]);
  return received == 0;
}

}  // namespace sepic
