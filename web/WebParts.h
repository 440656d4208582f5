#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/analysis/PartsInUse.h"
#include "platform/text/Language.h"

namespace sepic::web {

// A part box's text as the page reads it: the console's rule for a part value
// (ReadPartValue), after the page's decimal separator (where the text has no point)
// is read as the point and an SI prefix (Latin or Cyrillic) and the part's unit symbol
// in either language at the end are turned into an exponent, so that the page takes
// what the console takes and "22u", "4.7 µH", "4,7u" (with ","), "22 мкГн", "10n",
// "1m" beside. An empty text is no choice (the report's minimum). A refused text has
// no value and the console's words for it in `language` (PartRefusal, with the text
// itself when it is no number), which follow the part's name.
//   Ex: ReadPagePart(0, "22u", either)    -> {22e-6, ""}
//       ReadPagePart(0, "6,731 мкГн", either, u',') -> {6.731e-6, ""}
//       ReadPagePart(0, "4,7u", English)  -> {nullopt, "takes a number in H, not 4,7u"}
//       ReadPagePart(0, "abc", English)   -> {nullopt, "takes a number in H, not abc"}
//       ReadPagePart(5, "-1", English)    -> {nullopt, "can't be negative"}
struct PartReading {
  std::optional<double> value;
  std::string problem;
};
PartReading ReadPagePart(std::size_t part, std::string_view text, Language language,
                         char16_t separator = u'.');

// A loop setting's text as the page's rule for numbers makes it, for the console's
// reader of that setting: the page's separator read as the point, an SI prefix (Latin or
// Cyrillic) as an exponent, a unit at the end for the setting's value (`valueName` as
// the console's option table names it: V, OHM, HZ, DEG, V/S) in either language left
// out. A text the rule can't read goes on as it is, for the reader to refuse.
//   Ex: PageSettingText("HZ", "5 кГц", u',') -> "5e3"    PageSettingText("V", "13,5", u',') -> "13.5"
//       PageSettingText("OHM", "10m", u'.') -> "10e-3"
std::string PageSettingText(std::string_view valueName, std::string_view text, char16_t separator);

// The part texts L1..Lsrc (in kPartFields order; a missing one is empty, the report's
// minimum) as ReadPagePart reads each: the parts chosen, and each one's words.
struct PageParts {
  PartChoice choice;
  std::array<std::string, kPartCount> problems;
};
PageParts ReadPageParts(const std::vector<std::string>& texts, Language language, char16_t separator = u'.');

}  // namespace sepic::web
