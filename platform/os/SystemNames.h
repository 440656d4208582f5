#pragma once

// Names this operating system gives things, as constants: no call into the system, so
// that the core may use them.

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

// The desktop's viewer for a text file.
#ifdef _WIN32
inline constexpr char kTextViewerProgram[] = "notepad.exe";
#else
inline constexpr char kTextViewerProgram[] = "xdg-open";
#endif

}  // namespace sepic
