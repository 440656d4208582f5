#pragma once

#include "app/MessageBoxes.h"

namespace sepic {

// Shows `message` (UTF-8) with the full-stop rule of ErrorText() in the error box, captioned with
// ApplicationTitle(), and returns when the user has closed it.
void ShowErrorBox(MessageBoxes& boxes, const char* message);

}  // namespace sepic
