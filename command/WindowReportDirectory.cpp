#include "command/WindowReportDirectory.h"

#include "platform/os/SystemNames.h"

namespace sepic {

FolderLookup WindowReportDirectory(const std::string& executableDirectory,
                                   const std::function<bool(const std::string&)>& isWritable,
                                   const std::function<FolderLookup()>& documents) {
  if (!executableDirectory.empty() && isWritable(executableDirectory)) return {executableDirectory, {}};
  FolderLookup found = documents();
  if (!found.directory.empty()) {
    if (found.directory.back() != kDirectorySeparator) found.directory += kDirectorySeparator;
    return found;
  }
  if (!executableDirectory.empty()) return {executableDirectory, {}};
  return found;
}

}  // namespace sepic
