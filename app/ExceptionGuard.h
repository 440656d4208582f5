#pragma once

#include <utility>

#include "app/MessageBoxes.h"

namespace sepic {

// Shows the exception being handled: a std::exception with ShowErrorBox and its
// message, anything else as an error box with an empty message. Call only from inside
// a catch block.
void ShowCurrentException(MessageBoxes& boxes);

// Runs `action` and stops any exception it throws right here, so that none unwinds
// through Qt's frames (Qt's libraries have no exception tables for them); the
// exception is shown with ShowCurrentException. Returns true when `action` finished
// normally.
template <typename Action>
bool RunGuarded(MessageBoxes& boxes, Action&& action) {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (...) {
    ShowCurrentException(boxes);
    return false;
  }
}

}  // namespace sepic
