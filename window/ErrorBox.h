#pragma once

#include <string>
#include <utility>

#include "platform/text/Language.h"
#include "window/MessageBoxes.h"

namespace sepic {

// Shows `message` (UTF-8) with the full-stop rule of ErrorText() in the error box,
// captioned `title`, and returns when the user has closed it.
void ShowErrorBox(MessageBoxes& boxes, const std::string& title, const std::string& message);

// Shows the exception being handled: a FloatingPointFault as ErrorBoxText words it in
// the window's `language` (its fault texts the platform's, kWindowFaultLanguage),
// another std::exception with ShowErrorBox and its message, anything else as an error
// box with an empty text. Call only from inside a catch block.
void ShowCurrentException(MessageBoxes& boxes, const std::string& title, Language language);

// Runs `action` and stops any exception it throws right here, so that none unwinds
// through a toolkit's or the system's frames; the exception is shown with
// ShowCurrentException. Returns true when `action` finished normally.
template <typename Action>
bool RunGuarded(MessageBoxes& boxes, const std::string& title, Language language, Action&& action) {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (...) {
    ShowCurrentException(boxes, title, language);
    return false;
  }
}

}  // namespace sepic
