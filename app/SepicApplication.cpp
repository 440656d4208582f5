#include "app/SepicApplication.h"

#include "app/ExceptionGuard.h"
#include "platform/os/LocaleNumeric.h"

namespace sepic {

SepicApplication::SepicApplication(int& argc, char** argv, MessageBoxes& boxes)
    : QApplication(argc, argv), boxes_(boxes) {}

bool SepicApplication::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  RunGuarded(boxes_, [&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

void SepicApplication::ReadDecimalSeparator() {
  decimalSeparator_ = UserLocaleDecimalSeparator();
}

char16_t SepicApplication::DecimalSeparator() {
  const auto* application = dynamic_cast<const SepicApplication*>(QCoreApplication::instance());
  return application != nullptr ? application->decimalSeparator_ : UserLocaleDecimalSeparator();
}

bool SepicApplication::event(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) ReadDecimalSeparator();
  return QApplication::event(event);
}

}  // namespace sepic
