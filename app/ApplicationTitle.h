#pragma once

#include <QString>
#include <string>

namespace sepic {

// The window layer's title rule (window/ApplicationTitle.h) with Qt's lower-case mapping.
//   Ex: DeriveApplicationTitle("DESIGN.EXE") -> "Design"   ("sepic" -> "sepic")
QString DeriveApplicationTitle(const QString& fileName);

// The caption of every message box: DeriveApplicationTitle of the running executable's
// file name, read once; as UTF-8 for the window layer and as a QString.
const std::string& ApplicationTitleUtf8();
const QString& ApplicationTitle();

}  // namespace sepic
