#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/text/Language.h"

namespace sepic {

// Why a decimal separator would corrupt the report's numbers, for the user in
// `language`; empty when it won't. The numbers hold ASCII digits, a sign and "E" before an exponent; a
// space or a control character (line feed, carriage return) would split the number or
// the line; a character that can't be seen or told from a space (a no-break or
// zero-width space, U+FEFF, a line separator, a variation selector, a Hangul filler,
// the braille blank: ClassifyInk's kSpaceOrFormat and kInvisible) would make
// "12" + it + "5" read as 125 or as two numbers, and a combining mark (U+0300) would
// be drawn on the digit before it, leaving none between.
//   Ex: DecimalSeparatorProblem(u'5', English) -> "a digit";  DecimalSeparatorProblem(u',', either) -> ""
//       DecimalSeparatorProblem(u'\u0300', English) -> "a combining mark"
//       DecimalSeparatorProblem(u'5', Russian) -> "цифрой" (it follows "не может быть")
std::string DecimalSeparatorProblem(char16_t separator, Language language);

// The sentence that refuses a separator for DecimalSeparatorProblem's `problem` (in
// the same `language`), to follow the name of whatever set it.
//   Ex: SeparatorRefusal("a digit", English) -> "can't be a digit: the numbers would not read back"
//       SeparatorRefusal("цифрой", Russian) -> "не может быть цифрой: числа не прочтутся обратно"
std::string SeparatorRefusal(const std::string& problem, Language language);

// The decimal separator a text names, as it was typed or given: its one character, or
// the sentence that refuses it in `language`. The text must hold exactly one character
// of a single UTF-16 unit (not none, not several, not one beyond U+FFFF such as an
// emoji or a tag character, not malformed UTF-8): else "takes exactly one character,
// not " + `shown`, the text as the caller shows it. Then SeparatorRefusal's sentence
// for a character DecimalSeparatorProblem refuses. The console's --decimal-separator
// and the page's field both read their text here.
//   Ex: ReadSeparatorText(",", ",", English) -> {u',', ""}
//       ReadSeparatorText("\xF0\x9F\x98\x80", "«\xF0\x9F\x98\x80»", English)
//         -> {nothing, "takes exactly one character, not «\xF0\x9F\x98\x80»"}
//       ReadSeparatorText("5", "5", Russian) -> {nothing, "не может быть цифрой: числа не прочтутся обратно"}
struct SeparatorReading {
  std::optional<char16_t> separator;
  std::string refusal;  // empty when the separator was taken
};
SeparatorReading ReadSeparatorText(std::string_view utf8, std::string_view shown, Language language);

// The separator a report is written with when the user's locale has `localeSeparator`:
// that one unless DecimalSeparatorProblem refuses it, then the point. The same rule
// as for a separator the user names, since a locale can be made to hold anything.
//   Ex: SeparatorFromLocale(u',', English) -> {u',', ""}
//       SeparatorFromLocale(u'E', English) -> {u'.', "the exponent letter E"}
struct LocaleSeparator {
  char16_t separator;
  std::string refusedBecause;  // why the locale's was not taken, in `language`; empty when it was
};
LocaleSeparator SeparatorFromLocale(char16_t localeSeparator, Language language);

// What uses the separator, as the note on a refused locale separator names it.
enum class SeparatorUser { Report, Table };

// The note that tells why the locale's separator gave way, and to what.
//   Ex: ({u'.', "the exponent letter E"}, Table, English)
//         -> "the locale's decimal separator can't be the exponent letter E; the table uses \".\""
std::string LocaleSeparatorNote(const LocaleSeparator& chosen, SeparatorUser user, Language language);

}  // namespace sepic
