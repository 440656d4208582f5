#include "app/SepicApplication.h"

#include "app/ExceptionGuard.h"
#include "report/DecimalSeparator.h"

namespace sepic {

SepicApplication::SepicApplication(int& argc, char** argv, MessageBoxes& boxes)
    : QApplication(argc, argv), boxes_(boxes) {}

bool SepicApplication::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  RunGuarded(boxes_, [&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

bool SepicApplication::event(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) ReadLocaleDecimalSeparator();
  return QApplication::event(event);
}

}  // namespace sepic
