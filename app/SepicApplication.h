#pragma once

#include <QApplication>

#include "app/MessageBoxes.h"
#include "platform/text/Language.h"

namespace sepic {

// The program's application object. Every event is delivered inside the exception
// guard: the safety net for any handler other than Button1Click (which guards itself).
// It keeps the report's decimal separator: read from the user's locale by
// PrepareApplication and again when the system locale changes. Its language is the
// one the command line names (WindowLanguage), for the window and every box.
class SepicApplication final : public QApplication {
 public:
  // `boxes` shows the errors the safety net catches; it must outlive the application.
  SepicApplication(int& argc, char** argv, MessageBoxes& boxes);

  bool notify(QObject* receiver, QEvent* event) override;

  // Reads the separator from the user's locale (after QApplication's setlocale()).
  void ReadDecimalSeparator();
  // The running application's separator; the locale's when the application object
  // is a plain QApplication.
  static char16_t DecimalSeparator();
  Language language() const { return language_; }

 protected:
  bool event(QEvent* event) override;

 private:
  MessageBoxes& boxes_;
  char16_t decimalSeparator_ = u'.';
  Language language_;
};

}  // namespace sepic
