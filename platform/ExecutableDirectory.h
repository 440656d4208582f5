#pragma once

#include <string>

namespace sepic {

// The directory separator of report paths on this system, and every character that
// separates directories in a path given to it (Windows takes "/" as well).
#ifdef _WIN32
inline constexpr char kDirectorySeparator = '\\';
inline constexpr char kDirectorySeparators[] = "\\/";
#else
inline constexpr char kDirectorySeparator = '/';
inline constexpr char kDirectorySeparators[] = "/";
#endif

// The running executable's directory (UTF-8), up to and including its last separator:
// read from /proc/self/exe, or on Windows from GetModuleFileNameW, whatever the
// path's length. Empty when the path can't be read.
std::string ExecutableDirectory();

// The executable's file name (after the last separator), for the application title.
std::string ExecutableFileName();

}  // namespace sepic
