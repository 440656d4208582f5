#include "platform/os/DocumentsDirectory.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tests/FileBytes.h"
#include "tests/ScratchDirectory.h"

namespace sepic {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one scope (unset when `value` is empty).
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = ::getenv(name)) previous_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedVariable() {
    if (previous_) {
      ::setenv(name_, previous_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> previous_;
};

// user-dirs.dirs as the desktop writes it, and as a hand may have changed it; the
// home folder holds "Docs", "My \"Docs\"" and "Документы", and "elsewhere" stands
// beside it.
TEST(DocumentsDirectoryTest, ReadsTheDesktopsSettingWithoutAShell) {
  ScratchDirectory scratch;
  const std::string home = (scratch.path() / "home").string();
  const std::string elsewhere = (scratch.path() / "elsewhere").string();
  for (const char* folder : {"Docs", "My \"Docs\"", "Документы", ".config"})
    fs::create_directories(fs::path(home) / folder);
  fs::create_directories(elsewhere);
  fs::create_directory_symlink("/etc", fs::path(home) / "etc-link");
  struct Row {
    const char* what;
    std::string settings;  // empty: no file
    std::string expected;
  } rows[] = {
      {"no settings file", "", home},
      {"the usual line", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n",
       home + "/Docs"},
      {"Cyrillic name", "XDG_DOCUMENTS_DIR=\"$HOME/Документы\"\n", home + "/Документы"},
      {"escaped quotes", "XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Docs\\\"\"\n", home + "/My \"Docs\""},
      {"an absolute path", "XDG_DOCUMENTS_DIR=\"" + elsewhere + "\"\n", elsewhere},
      {"the last line wins", "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\nXDG_DOCUMENTS_DIR=\"" + elsewhere + "\"\n",
       elsewhere},
      {"a folder that doesn't exist", "XDG_DOCUMENTS_DIR=\"$HOME/Missing\"\n", home},
      {"a comment", "# XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n", home},
      {"a relative path", "XDG_DOCUMENTS_DIR=\"Docs\"\n", home},
      {"no quotes", "XDG_DOCUMENTS_DIR=$HOME/Docs\n", home},
      {"unclosed quotes", "XDG_DOCUMENTS_DIR=\"$HOME/Docs\n", home},
      {"$HOMEX is not $HOME", "XDG_DOCUMENTS_DIR=\"$HOMEDocs\"\n", home},
      {"the root", "XDG_DOCUMENTS_DIR=\"/\"\n", home},
      // A system folder is no user's documents folder, root's included: the home folder
      // instead of /var/sepic.txt.
      {"a system folder", "XDG_DOCUMENTS_DIR=\"/var\"\n", home},
      {"below a system folder", "XDG_DOCUMENTS_DIR=\"/usr/share\"\n", home},
      {"a link to a system folder", "XDG_DOCUMENTS_DIR=\"$HOME/etc-link\"\n", home},
      {"a command is text", "XDG_DOCUMENTS_DIR=\"$(touch " + home + "/ran)\"\n", home},
  };
  const ScopedVariable homeVariable("HOME", home);
  const ScopedVariable configVariable("XDG_CONFIG_HOME", std::nullopt);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const fs::path settings = fs::path(home) / ".config" / "user-dirs.dirs";
    fs::remove(settings);
    if (!row.settings.empty()) {
      ASSERT_TRUE(WriteBytes(settings, row.settings));
    }
    const FolderLookup found = DocumentsDirectory();
    EXPECT_EQ(found.directory, row.expected);
    EXPECT_EQ(found.failureReason, "");
  }
  EXPECT_FALSE(fs::exists(fs::path(home) / "ran"));

  // XDG_CONFIG_HOME moves the settings file.
  ASSERT_TRUE(WriteBytes(fs::path(elsewhere) / "user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n"));
  const ScopedVariable movedConfig("XDG_CONFIG_HOME", elsewhere);
  EXPECT_EQ(DocumentsDirectory().directory, home + "/Docs");
}

// A HOME that names no usable folder gives way to the user database; whatever comes
// of it is never the root or empty without a reason.
TEST(DocumentsDirectoryTest, NeverTheRoot) {
  for (const std::optional<std::string>& home :
       {std::optional<std::string>("/"), std::optional<std::string>("//"),
        std::optional<std::string>("relative"), std::optional<std::string>(""),
        std::optional<std::string>()}) {
    SCOPED_TRACE(home.value_or("(unset)"));
    const ScopedVariable homeVariable("HOME", home);
    const FolderLookup found = DocumentsDirectory();
    EXPECT_NE(found.directory.empty(), found.failureReason.empty());
    if (!found.directory.empty()) {
      EXPECT_EQ(found.directory.front(), '/');
      EXPECT_NE(found.directory.find_first_not_of('/'), std::string::npos) << found.directory;
    }
  }
}

}  // namespace
}  // namespace sepic
