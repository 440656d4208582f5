#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

#include "platform/os/ExecutableDirectory.h"
#include "tests/ScratchDirectory.h"

extern char** environ;

namespace sepic {
namespace {

namespace fs = std::filesystem;

constexpr char kOwnFileName[] = "ExecutableDirectoryTest";

bool SameFile(const std::string& a, const std::string& b) {
  struct stat first {
  }, second{};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

TEST(ExecutableDirectoryTest, NamesTheRunningBinary) {
  const std::string directory = ExecutableDirectory();
  ASSERT_FALSE(directory.empty());
  EXPECT_EQ(directory.front(), '/');
  EXPECT_EQ(directory.back(), kDirectorySeparator);
  EXPECT_EQ(ExecutableFileName(), kOwnFileName);
  EXPECT_TRUE(SameFile(directory + ExecutableFileName(), "/proc/self/exe"));
}

// A path longer than the first guess at its length, with spaces and non-ASCII bytes:
// a copy of this program placed there must still find itself.
TEST(ExecutableDirectoryTest, LongPathIsReadWhole) {
  ScratchDirectory scratch;
  fs::path directory = scratch.path();
  for (int level = 0; level < 8; ++level) {
    directory /= "a directory with spaces \xD1\x84 and more than forty bytes " + std::to_string(level);
  }
  ASSERT_GT(directory.string().size(), 300u);
  fs::create_directories(directory);
  const fs::path copy = directory / kOwnFileName;
  fs::copy_file("/proc/self/exe", copy);
  fs::permissions(copy, fs::perms::owner_all);

  const std::string program = copy.string();
  std::string filter = "--gtest_filter=ExecutableDirectoryTest.NamesTheRunningBinary";
  char* const arguments[] = {const_cast<char*>(program.c_str()), filter.data(), nullptr};
  pid_t child = 0;
  ASSERT_EQ(::posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

}  // namespace
}  // namespace sepic
