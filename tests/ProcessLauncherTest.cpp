#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/ProcessLauncher.h"
#include "tests/CurrentDirectoryGuard.h"
#include "tests/ScratchDirectory.h"

namespace sepic {
namespace {

namespace fs = std::filesystem;

// Shell characters that would run a command or split the word if a shell saw them.
const std::string kAwkwardName = "report file;$(touch injected) `touch ticks` 'q' \"d\" *&|";

// The launched program runs on its own, so the test waits for its effect, giving up
// after a bounded number of polls.
bool AppearsWithin(const fs::path& path) {
  constexpr int kPolls = 2000;
  constexpr useconds_t kPollInterval = 5000;
  for (int poll = 0; poll < kPolls; ++poll) {
    if (fs::exists(path)) return true;
    ::usleep(kPollInterval);
  }
  return false;
}

// The launcher must have reaped its intermediate child: this process has none left.
void ExpectNoChildLeft() {
  errno = 0;
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

TEST(ProcessLauncherTest, StartsTheProgramWithItsArgumentsInTheWorkingDirectory) {
  for (const char* program : {"touch", "/usr/bin/touch"}) {
    SCOPED_TRACE(program);
    ScratchDirectory scratch;
    const fs::path callerDirectory = fs::current_path();

    ASSERT_TRUE(LaunchDetached({program, kAwkwardName}, scratch.WithSeparator()));
    ExpectNoChildLeft();
    EXPECT_EQ(fs::current_path(), callerDirectory);

    ASSERT_TRUE(AppearsWithin(scratch.path() / kAwkwardName));
    // Exactly the one file: no shell split the name or ran the embedded commands.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(scratch.path())) names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{kAwkwardName});
  }
}

TEST(ProcessLauncherTest, ReportsAProgramThatCannotBeStarted) {
  ScratchDirectory scratch;
  const fs::path notExecutable = scratch.path() / "not-executable";
  std::ofstream(notExecutable) << "plain text\n";
  const fs::path marker = scratch.path() / "marker";

  struct Case {
    const char* what;
    std::vector<std::string> argv;
    std::string workingDirectory;
  };
  const Case cases[] = {
      {"no arguments", {}, scratch.WithSeparator()},
      {"program not on the search path", {"sepic-no-such-program", marker}, scratch.WithSeparator()},
      {"missing program path",
       {(scratch.path() / "missing" / "touch").string(), marker},
       scratch.WithSeparator()},
      {"file without execute permission", {notExecutable.string(), marker}, scratch.WithSeparator()},
      {"missing working directory", {"/usr/bin/touch", marker}, (scratch.path() / "gone").string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(LaunchDetached(c.argv, c.workingDirectory));
    ExpectNoChildLeft();
    // A reported failure means the program never ran, so this needs no waiting.
    EXPECT_FALSE(fs::exists(marker));
  }
}

void WriteScript(const fs::path& path, const std::string& body) {
  std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
  fs::permissions(path, fs::perms::owner_all);
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The program holds none of the caller's terminal or pipes.
TEST(ProcessLauncherTest, StandardStreamsAreTheNullDevice) {
  ScratchDirectory scratch;
  const fs::path streams = scratch.path() / "streams";
  ASSERT_TRUE(LaunchDetached({"/bin/sh", "-c",
                              "s=$(readlink /proc/$$/fd/0 /proc/$$/fd/1 /proc/$$/fd/2); echo \"$s\" >part && "
                              "mv part streams"},
                             scratch.WithSeparator()));
  ASSERT_TRUE(AppearsWithin(streams));
  EXPECT_EQ(ReadText(streams), "/dev/null\n/dev/null\n/dev/null\n");
}

// Descriptors the caller left open without close-on-exec (a shell's 10 and 255, any
// library's) stay with the caller: the program gets its standard streams only.
TEST(ProcessLauncherTest, InheritsNoDescriptorBeyondTheStandardStreams) {
  ScratchDirectory scratch;
  const fs::path listing = scratch.path() / "descriptors";
  const int plain = ::open("/dev/null", O_RDONLY);  // no O_CLOEXEC
  ASSERT_GE(plain, 3);
  const std::vector<int> leaked = {plain, 10, 251};
  for (const int descriptor : {10, 251}) ASSERT_EQ(::dup2(plain, descriptor), descriptor);
  // The checks come before any redirection, for which the shell itself opens fd 10.
  std::string script = "open=; for d in";
  for (const int descriptor : leaked) script.append(" ").append(std::to_string(descriptor));
  script +=
      "; do [ -e /proc/$$/fd/$d ] && open=\"$open $d\"; done; echo \"open:$open\" >part; mv part descriptors";
  const bool started = LaunchDetached({"/bin/sh", "-c", script}, scratch.WithSeparator());
  for (const int descriptor : leaked) ::close(descriptor);
  ASSERT_TRUE(started);
  ASSERT_TRUE(AppearsWithin(listing));
  EXPECT_EQ(ReadText(listing), "open:\n");
}

// The working directory is the report's folder, which may hold anything: a program
// there is never found through an empty or relative PATH entry, and a relative
// program path means the caller's file.
TEST(ProcessLauncherTest, FindsTheProgramBeforeChangingDirectory) {
  ScratchDirectory scratch;
  const fs::path caller = scratch.path() / "caller";
  const fs::path folder = scratch.path() / "folder";
  fs::create_directories(caller / "bin");
  fs::create_directories(folder / "bin");
  const fs::path planted = scratch.path() / "planted-ran";
  for (const fs::path& place : {folder / "sepic-viewer", folder / "bin" / "sepic-viewer"}) {
    WriteScript(place, "echo >" + planted.string());
  }
  WriteScript(caller / "bin" / "sepic-viewer", "echo >" + (scratch.path() / "caller-ran").string());
  std::optional<CurrentDirectoryGuard> inCaller(std::in_place, caller);
  const std::string previousPath = ::getenv("PATH");

  for (const char* search : {"", ":", ".", "bin", "bin::."}) {
    SCOPED_TRACE(std::string("PATH=") + search);
    ::setenv("PATH", search, 1);
    EXPECT_FALSE(LaunchDetached({"sepic-viewer"}, folder.string()));
  }
  ::setenv("PATH", previousPath.c_str(), 1);
  EXPECT_TRUE(LaunchDetached({"bin/sepic-viewer"}, folder.string()));
  inCaller.reset();

  EXPECT_TRUE(AppearsWithin(scratch.path() / "caller-ran"));
  EXPECT_FALSE(fs::exists(planted));
}

}  // namespace
}  // namespace sepic
