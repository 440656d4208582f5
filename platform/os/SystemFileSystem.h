#pragma once

#include "platform/os/FileSystem.h"

namespace sepic {

// The real file system (POSIX calls, or the wide Windows API).
FileSystem& SystemFileSystem();

}  // namespace sepic
