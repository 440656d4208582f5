#pragma once

#include <QSvgRenderer>
#include <QWidget>

namespace sepic {

// Image1: shows an SVG picture at its natural size, anchored at the top-left corner,
// neither stretched nor centred; the rest of the widget shows the window background.
// Drawn as vectors on every paint, so it stays crisp at any pixel density.
class SchematicImage final : public QWidget {
 public:
  // `resource` is the SVG's path (a Qt resource path such as ":/sepic/schematic.svg").
  explicit SchematicImage(const QString& resource, QWidget* parent = nullptr);

  // The picture's natural size; empty if the SVG could not be read.
  QSize pictureSize() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSvgRenderer renderer_;
};

}  // namespace sepic
