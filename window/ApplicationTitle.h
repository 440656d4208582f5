#pragma once

#include <string>
#include <string_view>

namespace sepic {

// The system's lower-case mapping of a UTF-8 text, as the toolkit provides it.
using LowerCase = std::string (*)(const std::string& utf8);

// The caption of every message box, from an executable's file name (UTF-8): cut
// before the first ".", then every character after the first in lower case by
// `lowerCase`; the first character (a whole code point) keeps its case.
//   Ex: DeriveApplicationTitle("DESIGN.EXE", lower) -> "Design"
//       DeriveApplicationTitle("calc.tool.exe", lower) -> "calc"    ("sepic" -> "sepic")
std::string DeriveApplicationTitle(std::string_view fileName, LowerCase lowerCase);

// DeriveApplicationTitle of the running executable's file name.
std::string RunningApplicationTitle(LowerCase lowerCase);

}  // namespace sepic
