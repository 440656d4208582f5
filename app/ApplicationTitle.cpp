#include "app/ApplicationTitle.h"

#include "window/ApplicationTitle.h"

namespace sepic {
namespace {

std::string QtLowerCase(const std::string& text) {
  return QString::fromStdString(text).toLower().toStdString();
}

}  // namespace

QString DeriveApplicationTitle(const QString& fileName) {
  return QString::fromStdString(DeriveApplicationTitle(fileName.toStdString(), &QtLowerCase));
}

const std::string& ApplicationTitleUtf8() {
  static const std::string title = RunningApplicationTitle(&QtLowerCase);
  return title;
}

const QString& ApplicationTitle() {
  static const QString title = QString::fromStdString(ApplicationTitleUtf8());
  return title;
}

}  // namespace sepic
