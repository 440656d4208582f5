#pragma once

#include <string>
#include <string_view>

namespace sepic::cli {

// A path or argument as the console prints it in a message: unchanged when every
// character shows as itself; otherwise the whole text in the shell's $'...' quoting,
// as GNU tools quote file names, so that no terminal sequence, carriage return or
// invisible character reaches the terminal and the text can't pass for another.
// Escaped inside the quotes: backslash and quote (\\ \'), control characters (\t \n
// \r \e ..., others \xHH), bytes that are not UTF-8 (\xHH), and C1 controls, Unicode
// line and paragraph separators, format characters and characters drawn as
// nothing (the Hangul fillers, the braille blank: \uHHHH). A text that begins
// with $' itself is quoted too, so the quoted form is never ambiguous.
//   Ex: VisibleText("/tmp/отчёт")   -> "/tmp/отчёт"
//       VisibleText("x\r/fake")     -> "$'x\\r/fake'"
//       VisibleText("a\x1B[31mb")   -> "$'a\\e[31mb'"
std::string VisibleText(std::string_view utf8);

// An argument as a message echoes it: VisibleText, and "" for an empty one.
//   Ex: ShownArgument("") -> "\"\""   ShownArgument("a\rb") -> "$'a\\rb'"
std::string ShownArgument(std::string_view argument);

}  // namespace sepic::cli
