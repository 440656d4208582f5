#include "app/SchematicImage.h"

#include <QPainter>

namespace sepic {

SchematicImage::SchematicImage(const QString& resource, QWidget* parent)
    : QWidget(parent), renderer_(resource) {}

QSize SchematicImage::pictureSize() const {
  return renderer_.isValid() ? renderer_.defaultSize() : QSize();
}

void SchematicImage::paintEvent(QPaintEvent*) {
  if (!renderer_.isValid()) return;
  QPainter painter(this);
  renderer_.render(&painter, QRectF(QPointF(0, 0), renderer_.defaultSize()));
}

}  // namespace sepic
