#pragma once

#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

namespace sepic {

// Ends the process as soon as the first window contents have been painted: the first
// Paint event anywhere queues a zero timer, which fires once the whole paint (every
// widget, then the flush) is done. _exit skips the teardown, which is not start-up.
class FirstPaintExit final : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, [] { ::_exit(0); });
    }
    return false;
  }

 private:
  bool seen_ = false;
};

// Installs FirstPaintExit on the running application.
inline void ExitAfterFirstPaint() {
  QCoreApplication* application = QCoreApplication::instance();
  application->installEventFilter(new FirstPaintExit(application));
}

}  // namespace sepic
