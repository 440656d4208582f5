#pragma once

#include "platform/text/Language.h"

namespace sepic {

// The language a desktop window is started in: "--lang CODE" or "--lang=CODE" among
// its arguments (argv[0] the program), CODE as LanguageFromCode reads it; Russian when
// it is absent or names no language (a window has no stderr to refuse it on). Other
// arguments are the toolkit's and are left alone.
//   Ex: {"sepic", "--lang", "en"} -> English   {"sepic", "--lang=en"} -> English
//       {"sepic"} -> Russian                   {"sepic", "--lang", "de"} -> Russian
Language WindowLanguage(int argc, const char* const* argv);

}  // namespace sepic
