// The yardstick for start-up time: a bare Qt window that paints one SVG (the same
// schematic, from the same resources) and ends right after its first paint.
#include <QApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>

#include "bench/startup/FirstPaintExit.h"
#include "form/WindowDescription.h"

namespace {

class SvgWindow final : public QWidget {
 public:
  SvgWindow() : renderer_(QStringLiteral(":/sepic/schematic.svg")) {
    resize(sepic::kClientWidth, sepic::kClientHeight);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    renderer_.render(&painter, QRectF(QPointF(0, 0), renderer_.defaultSize()));
  }

 private:
  QSvgRenderer renderer_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  SvgWindow window;
  window.show();
  sepic::ExitAfterFirstPaint();
  return QApplication::exec();
}
