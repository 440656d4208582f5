#pragma once

#include <string>

#include "platform/os/SystemNames.h"

namespace sepic {

// The running executable's directory (UTF-8), up to and including its last separator:
// read from /proc/self/exe, or on Windows from GetModuleFileNameW, whatever the
// path's length. Empty when the path can't be read.
std::string ExecutableDirectory();

// The executable's file name (after the last separator), for the application title.
std::string ExecutableFileName();

}  // namespace sepic
