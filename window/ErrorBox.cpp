#include "window/ErrorBox.h"

#include <exception>

#include "form/ErrorBoxText.h"
#include "platform/numeric/FloatingPointFault.h"
#include "platform/text/ErrorText.h"

namespace sepic {

void ShowErrorBox(MessageBoxes& boxes, const std::string& title, const std::string& message) {
  boxes.ShowError(title, ErrorText(message));
}

void ShowCurrentException(MessageBoxes& boxes, const std::string& title, Language language) {
  try {
    throw;
  } catch (const FloatingPointFault& fault) {
    boxes.ShowError(title, ErrorBoxText(fault, language, kWindowFaultLanguage));
  } catch (const std::exception& exception) {
    ShowErrorBox(boxes, title, exception.what());
  } catch (...) {
    ShowErrorBox(boxes, title, "");
  }
}

}  // namespace sepic
