#pragma once

#include <QString>

#include "app/MessageBoxes.h"

namespace sepic {

// An exception's message as the error box shows it: a full stop is appended when the
// text isn't empty and its last character's code is above that of "." (U+002E).
//   Ex: "Floating point overflow" -> "Floating point overflow."
//       "Done." / "Stop!" / "(see log)" / "" -> unchanged;  "code 7" -> "code 7."
QString WithFullStop(const QString& message);

// Shows `message` (UTF-8) with the full-stop rule in the error box, captioned with
// ApplicationTitle(), and returns when the user has closed it.
void ShowErrorBox(MessageBoxes& boxes, const char* message);

}  // namespace sepic
