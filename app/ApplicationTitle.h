#pragma once

#include <QString>

namespace sepic {

// The title derived from an executable's file name: cut before the first ".", then
// every character after the first in lower case (the first keeps its case).
//   Ex: DeriveApplicationTitle("DESIGN.EXE") -> "Design"
//       DeriveApplicationTitle("calc.tool.exe") -> "calc"    ("sepic" -> "sepic")
QString DeriveApplicationTitle(const QString& fileName);

// The caption of every message box: DeriveApplicationTitle of the running executable's
// file name, read once.
const QString& ApplicationTitle();

}  // namespace sepic
