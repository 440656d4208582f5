#include "command/WindowReportDirectory.h"

#include "platform/ExecutableDirectory.h"
#include "platform/WritableDirectory.h"

namespace sepic {

FolderLookup WindowReportDirectory(const std::string& executableDirectory,
                                   const std::function<FolderLookup()>& documents) {
  const bool installed = !executableDirectory.empty() && IsSystemDirectory(executableDirectory);
  if (!executableDirectory.empty() && !installed && IsWritableDirectory(executableDirectory)) {
    return {executableDirectory, {}};
  }
  FolderLookup found = documents();
  if (!found.directory.empty()) {
    if (found.directory.back() != kDirectorySeparator) found.directory += kDirectorySeparator;
    return found;
  }
  if (!executableDirectory.empty() && !installed) return {executableDirectory, {}};
  return found;
}

}  // namespace sepic
