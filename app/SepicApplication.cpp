#include "app/SepicApplication.h"

#include "app/ExceptionGuard.h"
#include "platform/os/LocaleNumeric.h"
#include "report/DecimalSeparator.h"
#include "window/WindowLanguage.h"

namespace sepic {

SepicApplication::SepicApplication(int& argc, char** argv, MessageBoxes& boxes)
    : QApplication(argc, argv), boxes_(boxes), language_(WindowLanguage(argc, argv)) {}

bool SepicApplication::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  RunGuarded(boxes_, language_, [&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

// The locale's separator under the rules a named one follows; a refused one is the
// point (the window tells no reason, so the reason's language is immaterial).
void SepicApplication::ReadDecimalSeparator() {
  decimalSeparator_ = SeparatorFromLocale(UserLocaleDecimalSeparator(), kDefaultLanguage).separator;
}

char16_t SepicApplication::DecimalSeparator() {
  const auto* application = dynamic_cast<const SepicApplication*>(QCoreApplication::instance());
  return application != nullptr
             ? application->decimalSeparator_
             : SeparatorFromLocale(UserLocaleDecimalSeparator(), kDefaultLanguage).separator;
}

bool SepicApplication::event(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) ReadDecimalSeparator();
  return QApplication::event(event);
}

}  // namespace sepic
