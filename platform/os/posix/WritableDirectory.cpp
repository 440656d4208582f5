#include "platform/os/WritableDirectory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sepic {

bool IsWritableDirectory(const std::string& directory) {
  struct stat status {};
  if (directory.empty() || ::stat(directory.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return false;
  if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
  // The effective user's rights; a read-only mount says EROFS here too.
  return ::faccessat(AT_FDCWD, directory.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

}  // namespace sepic
