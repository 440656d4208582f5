#pragma once

#include <string>
#include <vector>

#include "platform/os/SystemNames.h"

namespace sepic {

// Starts argv[0] with these arguments, no shell, in `workingDirectory`, and returns
// at once without waiting. argv[0] is found before the working directory changes: a
// bare name on PATH's absolute entries only (empty and relative ones are skipped), a
// relative path from the caller's directory. The program runs detached (double fork,
// a session of its own, no zombie left) with the null device as its standard input,
// output and error. Returns false when the program could not be started; callers
// that don't care may ignore it.
// Windows: a bare program name is taken from the system directory only (never from
// the program's own or the current folder, where a planted file could wait); an
// argument with spaces or quotes is quoted so that it arrives as one; no handle is
// inherited.
bool LaunchDetached(const std::vector<std::string>& argv, const std::string& workingDirectory);

}  // namespace sepic
