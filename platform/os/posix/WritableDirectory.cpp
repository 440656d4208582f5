#include "platform/os/WritableDirectory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace sepic {
namespace {

// The hierarchies the system and its packages own (the Filesystem Hierarchy Standard's,
// and snaps'); the root folder itself is system too.
constexpr std::array<std::string_view, 12> kSystemHierarchies = {
    "/usr", "/bin", "/sbin", "/lib", "/lib32", "/lib64", "/libx32", "/etc", "/var", "/boot", "/opt", "/snap",
};

}  // namespace

bool IsWritableDirectory(const std::string& directory) {
  struct stat status {};
  if (directory.empty() || ::stat(directory.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return false;
  if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
  // The effective user's rights; a read-only mount says EROFS here too.
  return ::faccessat(AT_FDCWD, directory.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

bool IsSystemDirectory(const std::string& directory) {
  const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(directory.c_str(), nullptr),
                                                             &std::free);
  if (!resolved) return false;
  const std::string_view path = resolved.get();
  if (path == "/") return true;
  for (const std::string_view hierarchy : kSystemHierarchies) {
    if (path.starts_with(hierarchy) && (path.size() == hierarchy.size() || path[hierarchy.size()] == '/'))
      return true;
  }
  return false;
}

}  // namespace sepic
