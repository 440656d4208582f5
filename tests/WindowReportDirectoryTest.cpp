#include "command/WindowReportDirectory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/os/WritableDirectory.h"
#include "tests/ScratchDirectory.h"

namespace sepic {
namespace {

namespace fs = std::filesystem;

// The executable's folder when it can be written, else the documents folder, else
// the executable's folder for the error message; never the root.
TEST(WindowReportDirectoryTest, ExecutableFolderWhenWritableElseDocuments) {
  ScratchDirectory scratch;
  const std::string writable = scratch.WithSeparator() + "portable/";
  const std::string installed = scratch.WithSeparator() + "installed/";
  fs::create_directories(writable);
  fs::create_directories(installed);
  ::chmod(installed.c_str(), 0555);  // no write bit: refused even for the administrator
  const std::string documents = scratch.WithSeparator() + "Documents";
  const FolderLookup found{documents, {}};
  const FolderLookup unknown{{}, "The home folder is unknown"};
  struct Row {
    const char* what;
    std::string executableDirectory;
    FolderLookup documents;
    FolderLookup expected;
    int documentsAsked;
  } rows[] = {
      {"writable executable folder", writable, found, {writable, {}}, 0},
      {"installed read-only", installed, found, {documents + "/", {}}, 1},
      {"missing executable folder", scratch.WithSeparator() + "gone/", found, {documents + "/", {}}, 1},
      {"executable path unreadable", "", found, {documents + "/", {}}, 1},
      {"read-only and no documents", installed, unknown, {installed, {}}, 1},
      {"nothing known", "", unknown, unknown, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    int asked = 0;
    const FolderLookup chosen = WindowReportDirectory(row.executableDirectory, IsWritableDirectory, [&] {
      ++asked;
      return row.documents;
    });
    EXPECT_EQ(chosen.directory, row.expected.directory);
    EXPECT_EQ(chosen.failureReason, row.expected.failureReason);
    EXPECT_EQ(asked, row.documentsAsked);
  }
}

}  // namespace
}  // namespace sepic
