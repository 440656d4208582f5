#include "app/ShowErrorBox.h"

#include "app/ApplicationTitle.h"

namespace sepic {

QString WithFullStop(const QString& message) {
  if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
  return message;
}

void ShowErrorBox(MessageBoxes& boxes, const char* message) {
  boxes.ShowError(ApplicationTitle(), WithFullStop(QString::fromUtf8(message)));
}

}  // namespace sepic
