#include "platform/os/DocumentsDirectory.h"

#include "platform/os/WritableDirectory.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

namespace sepic {
namespace {

constexpr std::string_view kSettingName = "XDG_DOCUMENTS_DIR=";
constexpr std::string_view kHomeVariable = "$HOME";
constexpr char kUserDirsFile[] = "/user-dirs.dirs";
constexpr char kDefaultConfigDirectory[] = "/.config";
constexpr char kNoHome[] =
    "The home folder is unknown: HOME is not set and the user database names no home folder";
// getpwuid_r's buffer when sysconf gives no size.
constexpr std::size_t kDefaultPasswordBufferSize = 16384;

// An absolute path that isn't the root: "/" alone, "//" and the like name no folder
// a report should go to.
bool IsUsableFolder(std::string_view path) {
  return path.starts_with('/') && path.find_first_not_of('/') != std::string_view::npos;
}

bool IsDirectory(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string HomeDirectory() {
  if (const char* home = std::getenv("HOME"); home != nullptr && IsUsableFolder(home)) return home;
  const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : kDefaultPasswordBufferSize);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr && IsUsableFolder(found->pw_dir)) {
    return found->pw_dir;
  }
  return {};
}

// The double-quoted value of a setting line with its backslash escapes undone;
// nothing when the quotes don't close.
std::optional<std::string> QuotedValue(std::string_view text) {
  if (!text.starts_with('"')) return std::nullopt;
  std::string value;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] == '"') return value;
    if (text[i] == '\\' && i + 1 < text.size()) ++i;
    value += text[i];
  }
  return std::nullopt;
}

// The folder the last valid XDG_DOCUMENTS_DIR line names; empty when none does.
std::string ConfiguredDocuments(const std::string& home) {
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  const std::string configDirectory = configHome != nullptr && IsUsableFolder(configHome)
                                          ? std::string(configHome)
                                          : home + kDefaultConfigDirectory;
  std::ifstream settings(configDirectory + kUserDirsFile);
  std::string documents;
  std::string line;
  while (std::getline(settings, line)) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, kSettingName.size(), kSettingName) != 0) continue;
    const std::optional<std::string> value =
        QuotedValue(std::string_view(line).substr(start + kSettingName.size()));
    if (!value) continue;
    if (value->starts_with(kHomeVariable) &&
        (value->size() == kHomeVariable.size() || (*value)[kHomeVariable.size()] == '/')) {
      documents = home + value->substr(kHomeVariable.size());
    } else if (IsUsableFolder(*value)) {
      documents = *value;
    }
  }
  return documents;
}

}  // namespace

FolderLookup DocumentsDirectory() {
  const std::string home = HomeDirectory();
  if (home.empty()) return {{}, kNoHome};
  const std::string documents = ConfiguredDocuments(home);
  // A system folder (XDG_DOCUMENTS_DIR="/var") is no user's, whoever asks: root too.
  if (!documents.empty() && IsDirectory(documents) && !IsSystemDirectory(documents)) return {documents, {}};
  return {home, {}};
}

}  // namespace sepic
