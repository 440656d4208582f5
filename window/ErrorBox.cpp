#include "window/ErrorBox.h"

#include <exception>

#include "platform/text/ErrorText.h"

namespace sepic {

void ShowErrorBox(MessageBoxes& boxes, const std::string& title, const std::string& message) {
  boxes.ShowError(title, ErrorText(message));
}

void ShowCurrentException(MessageBoxes& boxes, const std::string& title) {
  try {
    throw;
  } catch (const std::exception& exception) {
    ShowErrorBox(boxes, title, exception.what());
  } catch (...) {
    ShowErrorBox(boxes, title, "");
  }
}

}  // namespace sepic
