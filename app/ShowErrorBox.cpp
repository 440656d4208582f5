#include "app/ShowErrorBox.h"

#include "app/ApplicationTitle.h"
#include "platform/text/ErrorText.h"

namespace sepic {

void ShowErrorBox(MessageBoxes& boxes, const char* message) {
  boxes.ShowError(ApplicationTitle(), QString::fromStdString(ErrorText(message)));
}

}  // namespace sepic
