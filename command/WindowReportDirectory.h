#pragma once

#include <functional>
#include <string>

#include "platform/os/FolderLookup.h"

namespace sepic {

// Where a window writes its report, decided anew on each press of the button:
//   1. The executable's directory, when this user may create files in it by
//      `isWritable` (a program unpacked into a folder of one's own keeps its report
//      beside it).
//   2. Otherwise (an installed program in a folder only the administrator may write
//      to, or an executable path that can't be read) the user's documents folder from
//      `documents`.
//   3. When that is unknown too, the executable's directory all the same, so that the
//      writer names its path in the file-error message.
// Never the root folder: with neither directory known, the failure of `documents`.
//   Ex: ("/usr/bin/", documents -> "/home/a/Documents") -> {"/home/a/Documents/", ""}
FolderLookup WindowReportDirectory(const std::string& executableDirectory,
                                   const std::function<bool(const std::string&)>& isWritable,
                                   const std::function<FolderLookup()>& documents);

}  // namespace sepic
