#include "app/ApplicationTitle.h"

#include "platform/os/ExecutableDirectory.h"

namespace sepic {

QString DeriveApplicationTitle(const QString& fileName) {
  const QString stem = fileName.section(QLatin1Char('.'), 0, 0);
  if (stem.isEmpty()) return stem;
  // The first character may be a surrogate pair; it stays whole.
  const qsizetype firstLength = stem.at(0).isHighSurrogate() && stem.size() > 1 ? 2 : 1;
  return stem.left(firstLength) + stem.mid(firstLength).toLower();
}

const QString& ApplicationTitle() {
  static const QString title = DeriveApplicationTitle(QString::fromStdString(ExecutableFileName()));
  return title;
}

}  // namespace sepic
