#pragma once

#include <string>

namespace sepic {

// The directory separator of report paths on this system.
inline constexpr char kDirectorySeparator = '/';

// The running executable's directory, up to and including its last "/", read from
// /proc/self/exe. Empty when the path can't be read.
std::string ExecutableDirectory();

// The executable's file name (after the last "/"), for the application title.
std::string ExecutableFileName();

}  // namespace sepic
