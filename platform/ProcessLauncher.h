#pragma once

#include <string>
#include <vector>

namespace sepic {

// The desktop's viewer for a text file.
#ifdef _WIN32
inline constexpr char kTextViewerProgram[] = "notepad.exe";
#else
inline constexpr char kTextViewerProgram[] = "xdg-open";
#endif

// Starts argv[0] with these arguments, no shell, in `workingDirectory`, and returns at
// once without waiting. Returns false when the program could not be started; callers
// that don't care may ignore it.
// POSIX: argv[0] is looked up on PATH; the child is detached (double fork), so no
// zombie is left.
// Windows: a bare program name is taken from the system directory only (never from
// the program's own or the current folder, where a planted file could wait); every
// argument is quoted so that it arrives as one; no handle is inherited.
bool LaunchDetached(const std::vector<std::string>& argv, const std::string& workingDirectory);

}  // namespace sepic
