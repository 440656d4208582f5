#include "app/WindowResources.h"

#include <QtCore/qglobal.h>

#include <QFile>
#include <QImage>
#include <QPixmap>

#include "form/WindowDescription.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitResourcesQrc() {
  Q_INIT_RESOURCE(resources);
}

namespace sepic {

void LoadWindowResources() {
  static const bool loaded = (InitResourcesQrc(), true);
  (void)loaded;
}

QIcon WindowIcon() {
  LoadWindowResources();
  QFile file(QString::fromLatin1(kIconPixelsResource));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray pixels = file.readAll();
  constexpr qsizetype kBytesPerPixel = 4;
  if (pixels.size() != qsizetype{kIconSide} * kIconSide * kBytesPerPixel) return {};
  const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), kIconSide, kIconSide,
                     QImage::Format_RGBA8888);
  return QIcon(QPixmap::fromImage(image));  // fromImage copies the pixels
}

}  // namespace sepic
