#include "platform/ProcessLauncher.h"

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

// The files execvp would try for `program`, worked out before fork(): the PATH walk
// allocates, and between fork and exec only async-signal-safe calls are allowed.
std::vector<std::string> CandidatePaths(const std::string& program) {
  if (program.find('/') != std::string::npos) return {program};
  const char* searchPath = std::getenv("PATH");
  const std::string directories = searchPath != nullptr ? searchPath : kDefaultSearchPath;
  std::vector<std::string> candidates;
  std::size_t start = 0;
  while (true) {
    const std::size_t colon = directories.find(':', start);
    const std::string directory = directories.substr(start, colon - start);
    // An empty entry means the working directory, as for execvp.
    candidates.push_back((directory.empty() ? std::string(".") : directory) + "/" + program);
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
[[noreturn]] void StartProgram(int pipeEnd, const char* workingDirectory,
                               const std::vector<const char*>& candidates, char* const* arguments,
                               const sigset_t& emptySignalSet) {
  // A GUI process may block signals or ignore SIGPIPE; the program starts with defaults.
  ::sigprocmask(SIG_SETMASK, &emptySignalSet, nullptr);
  ::signal(SIGPIPE, SIG_DFL);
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
  std::vector<const char*> candidates;
  for (const std::string& path : candidatePaths) candidates.push_back(path.c_str());
  std::vector<char*> arguments;
  for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  sigset_t emptySignalSet;
  sigemptyset(&emptySignalSet);

  // Closed by a successful exec; anything read from it is the errno of a failed start.
  int startPipe[2];
  if (::pipe2(startPipe, O_CLOEXEC) != 0) return false;

  const pid_t child = ::fork();
  if (child < 0) {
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
    StartProgram(startPipe[1], workingDirectory.c_str(), candidates, arguments.data(), emptySignalSet);
  }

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
