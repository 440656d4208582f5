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
  const std::string systemLink = scratch.WithSeparator() + "bin-link/";
  fs::create_directory_symlink("/usr/bin", scratch.path() / "bin-link");
  const std::string systemDocuments =
      "The documents folder is a system folder, where no user's file belongs: ";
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
      // An installed program writes into the documents folder whoever runs it: root
      // may write beside it, and nothing would remove the report with the package.
      {"installed under /usr", "/usr/bin/", found, {documents + "/", {}}, 1},
      {"a link to a system folder", systemLink, found, {documents + "/", {}}, 1},
      {"the root folder", "/", found, {documents + "/", {}}, 1},
      {"installed and no documents", "/usr/bin/", unknown, unknown, 1},
      // A documents folder (or home) that is a system folder is no user's: as root,
      // XDG_DOCUMENTS_DIR="/var" would leave /var/sepic.txt behind.
      {"installed, documents in /var", "/usr/bin/", {"/var", {}}, {{}, systemDocuments + "/var"}, 1},
      {"read-only, documents in /var", installed, {"/var", {}}, {installed, {}}, 1},
      {"installed, documents a link to /usr/bin",
       "/usr/bin/",
       {systemLink, {}},
       {{}, systemDocuments + systemLink},
       1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    int asked = 0;
    const auto documents = [&] {
      ++asked;
      return row.documents;
    };
    const FolderLookup chosen =
        WindowReportDirectory(row.executableDirectory, IsWritableDirectory, IsSystemDirectory, documents);
    EXPECT_EQ(chosen.directory, row.expected.directory);
    EXPECT_EQ(chosen.failureReason, row.expected.failureReason);
    EXPECT_EQ(asked, row.documentsAsked);
  }
}

}  // namespace
}  // namespace sepic
