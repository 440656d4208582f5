#pragma once

#include <utility>

#include "app/ApplicationTitle.h"
#include "window/ErrorBox.h"

namespace sepic {

// RunGuarded with the program's title: no exception unwinds through Qt's frames (Qt's
// libraries have no exception tables for them); it is shown in the error box, in the
// window's `language`.
template <typename Action>
bool RunGuarded(MessageBoxes& boxes, Language language, Action&& action) {
  return RunGuarded(boxes, ApplicationTitleUtf8(), language, std::forward<Action>(action));
}

}  // namespace sepic
