#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/text/Language.h"

namespace sepic {

// How a part's text is read, by the console's options and the page's part boxes alike,
// so that both take and refuse the same texts with the same words.
//
// A part's text is a plain decimal number: an optional sign ("+" or "-"), digits with
// at most one "." (at least one digit), an optional exponent "e"/"E" with its own
// optional sign and at least one digit; nothing before or after it (no white space,
// no comma, no "inf", "nan" or hexadecimal). Digit strings of any length read as the
// nearest double: a magnitude beyond the largest double is infinite and refused, one
// below the smallest is 0. The value must then clear the part's floor (kPartFields):
// above 0 for the inductors and capacitors, 0 or above for ESR.
//   Ex: ReadPartValue(0, "+2.2e-5") -> {2.2e-5, None}
//       ReadPartValue(0, "1" followed by 400 zeros) -> {0, Infinite}
//       ReadPartValue(5, "0") -> {0, None}          ReadPartValue(0, "0") -> {0, NotAboveZero}
//       ReadPartValue(5, "-1") -> {-1, Negative}    ReadPartValue(0, "abc") -> {0, NotANumber}
enum class PartProblem { None, NotANumber, Infinite, NotAboveZero, Negative };

struct PartValue {
  double value = 0;
  PartProblem problem = PartProblem::None;
};

// `part` is the part's place in kPartFields.
PartValue ReadPartValue(std::size_t part, std::string_view text);

// What is wrong, in `language`, in words that follow the part's name ("" for None).
//   Ex: PartProblemWords(0, PartProblem::NotANumber, English) -> "takes a number in H"
//       PartProblemWords(5, PartProblem::Negative, English)   -> "can't be negative"
//       PartProblemWords(0, PartProblem::NotANumber, Russian) -> "принимает число в Гн"
std::string PartProblemWords(std::size_t part, PartProblem problem, Language language);

// PartProblemWords, and for a text that is no number the text as `shownText` shows it.
//   Ex: PartRefusal(0, PartProblem::NotANumber, "abc", English) -> "takes a number in H, not abc"
//       PartRefusal(0, PartProblem::NotANumber, "abc", Russian) -> "принимает число в Гн, а не abc"
std::string PartRefusal(std::size_t part, PartProblem problem, std::string_view shownText, Language language);

// The symbol of the part's unit as the options' help and the English refusals show it:
// H, F, OHM.
std::string_view PartUnitSymbol(std::size_t part);

}  // namespace sepic
