#pragma once

#include <string>

#include "platform/text/Language.h"
#include "window/MessageBoxes.h"

namespace sepic {

// The caption of every message box: the window layer's title rule with the system's
// case mapping (CharLowerBuffW), of the running executable, read once.
const std::string& ApplicationTitle();

// MessageBoxW boxes, modal to the active window: the error box with the error icon,
// the notice without; one OK button each.
MessageBoxes& WindowsMessageBoxes();

// Shows the exception being handled (inside a catch block) in the error box captioned
// ApplicationTitle(), in the window's `language`.
void ShowCurrentException(Language language);

}  // namespace sepic
