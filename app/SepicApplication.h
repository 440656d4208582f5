#pragma once

#include <QApplication>

#include "app/MessageBoxes.h"

namespace sepic {

// The program's application object. Every event is delivered inside the exception
// guard: the safety net for any handler other than Button1Click (which guards itself).
// A change of the system locale re-reads the report's decimal separator.
class SepicApplication final : public QApplication {
 public:
  // `boxes` shows the errors the safety net catches; it must outlive the application.
  SepicApplication(int& argc, char** argv, MessageBoxes& boxes);

  bool notify(QObject* receiver, QEvent* event) override;

 protected:
  bool event(QEvent* event) override;

 private:
  MessageBoxes& boxes_;
};

}  // namespace sepic
