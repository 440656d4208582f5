#include "app/HintTiming.h"

#include <QHelpEvent>
#include <QProxyStyle>
#include <QToolTip>
#include <QWidget>

namespace sepic {
namespace {

// The application's own style, with the hint delay changed.
class HintDelayStyle final : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return kHintDelayMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// Shows a widget's hint for kHintDisplayMs; widgets without a hint are left to Qt.
class HintDisplayTime final : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->toolTip().isEmpty()) return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), widget->toolTip(), widget, QRect(), kHintDisplayMs);
    return true;
  }
};

}  // namespace

void InstallHintTiming(QApplication& application) {
  QApplication::setStyle(new HintDelayStyle);
  application.installEventFilter(new HintDisplayTime(&application));
}

}  // namespace sepic
