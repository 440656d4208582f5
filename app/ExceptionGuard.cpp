#include "app/ExceptionGuard.h"

#include <exception>

#include "app/ShowErrorBox.h"

namespace sepic {

void ShowCurrentException(MessageBoxes& boxes) {
  try {
    throw;
  } catch (const std::exception& exception) {
    ShowErrorBox(boxes, exception.what());
  } catch (...) {
    ShowErrorBox(boxes, "");
  }
}

}  // namespace sepic
