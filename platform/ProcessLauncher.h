#pragma once

#include <string>
#include <vector>

namespace sepic {

// Starts argv[0] (looked up on PATH) with these arguments, no shell, in
// `workingDirectory`, and returns at once without waiting. The child is detached
// (double fork) so no zombie is left. Returns false when the program could not be
// started; callers that don't care may ignore it.
bool LaunchDetached(const std::vector<std::string>& argv, const std::string& workingDirectory);

}  // namespace sepic
