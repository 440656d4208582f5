#include "platform/os/AbsolutePath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/CurrentDirectoryGuard.h"
#include "tests/ScratchDirectory.h"

namespace sepic {
namespace {

namespace fs = std::filesystem;

// Paths as given, from scratch/a/b, and what they name. "link" points to a/b, so
// "link/.." is a, not the scratch directory.
TEST(AbsolutePathTest, NamesTheSameFileAbsolutely) {
  ScratchDirectory scratch;
  const std::string root = fs::canonical(scratch.path()).string();
  fs::create_directories(scratch.path() / "a" / "b" / "-x");
  fs::create_symlink(scratch.path() / "a" / "b", scratch.path() / "link");
  struct Row {
    std::string given;
    std::string expected;
  } rows[] = {
      {".", root + "/a/b"},
      {"./", root + "/a/b"},
      {"", root + "/a/b"},
      {"..", root + "/a"},
      {"-x", root + "/a/b/-x"},
      {"http:", root + "/a/b/http:"},  // need not exist
      {".//-x/./", root + "/a/b/-x"},
      {"../../link/..", root + "/a"},  // through the link, as the system goes
      {"nope/..", root + "/a/b"},      // ".." after a missing name drops it
      {"nope/../-x/../..", root + "/a"},
      {"../../link/nope/../..", root + "/a"},  // the link resolved, the rest as written
      {"/..", "/"},
      {"/", "/"},
      {"//usr//./lib/", "/usr/lib"},
      {root + "/link", root + "/link"},  // a link without ".." stays as named
  };
  const CurrentDirectoryGuard inside(scratch.path() / "a" / "b");
  for (const Row& row : rows) EXPECT_EQ(AbsolutePath(row.given), row.expected) << '"' << row.given << '"';
  EXPECT_EQ(CurrentDirectory(), root + "/a/b");
}

}  // namespace
}  // namespace sepic
