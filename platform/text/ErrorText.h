#pragma once

#include <string>

namespace sepic {

// The text an error box shows for an exception's message: a full stop is appended
// when the message is not empty and its last character's code is above that of "."
// (so letters and digits get one; ".", "!" and ")" don't).
//   Ex: ErrorText("Floating point overflow") -> "Floating point overflow."
std::string ErrorText(std::string message);

}  // namespace sepic
