#include "design/analysis/PartValue.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include "design/analysis/PartsInUse.h"
#include "platform/text/TextCatalog.h"

namespace sepic {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Where the number's first significant digit stands, as a power of ten (0 for "5",
// 2 for "123", -3 for "0.001"), counting a written exponent (saturated: beyond a few
// thousand the answer is the same); or nothing when every digit is 0.
struct Shape {
  bool wellFormed = false;
  bool allZero = true;
  std::int64_t leadingPower = 0;
};

// A written exponent beyond this already decides the answer (doubles end near 10^±324).
constexpr std::int64_t kExponentSaturation = 100000;

Shape ReadShape(std::string_view text) {
  Shape shape;
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  std::int64_t integerDigits = 0;  // significant digits before the point
  std::int64_t leadingZerosAfterPoint = 0;
  bool anyDigit = false;
  for (; at < text.size() && IsDigit(text[at]); ++at) {
    anyDigit = true;
    if (text[at] != '0' || !shape.allZero) {
      shape.allZero = false;
      ++integerDigits;
    }
  }
  if (at < text.size() && text[at] == '.') {
    for (++at; at < text.size() && IsDigit(text[at]); ++at) {
      anyDigit = true;
      if (shape.allZero && text[at] == '0') {
        ++leadingZerosAfterPoint;
      } else {
        shape.allZero = false;
      }
    }
  }
  if (!anyDigit) return shape;
  std::int64_t exponent = 0;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (at == text.size() || !IsDigit(text[at])) return shape;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
      if (exponent < kExponentSaturation) exponent = exponent * 10 + (text[at] - '0');
    }
    if (negative) exponent = -exponent;
  }
  shape.wellFormed = at == text.size();
  shape.leadingPower = (integerDigits > 0 ? integerDigits - 1 : -leadingZerosAfterPoint - 1) + exponent;
  return shape;
}

}  // namespace

PartValue ReadPartValue(std::size_t part, std::string_view text) {
  const Shape shape = ReadShape(text);
  if (!shape.wellFormed) return {0, PartProblem::NotANumber};
  const bool negative = text.front() == '-';
  // std::from_chars takes no "+"; the sign is put back afterwards.
  if (text.front() == '+' || negative) text.remove_prefix(1);
  double magnitude = 0;
  if (!shape.allZero) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error == std::errc::result_out_of_range) {
      magnitude = shape.leadingPower > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc() || end != text.data() + text.size()) {
      return {0, PartProblem::NotANumber};
    }
  }
  const double value = negative && magnitude != 0 ? -magnitude : magnitude;
  if (!std::isfinite(value)) return {value, PartProblem::Infinite};
  const bool aboveZeroOnly = kPartFields[part].floor == PartFloor::AboveZero;
  if (aboveZeroOnly && !(value > 0)) return {value, PartProblem::NotAboveZero};
  if (value < 0) return {value, PartProblem::Negative};
  return {value, PartProblem::None};
}

namespace {

// The part words in one language, to follow the part's name.
struct PartTexts {
  const char* takesANumberIn;  // followed by the unit's symbol
  const char* mustBeFinite;
  const char* mustBeAboveZero;
  const char* cantBeNegative;
  const char* not_;                  // before the text as typed
  std::array<const char*, 3> units;  // henry, farad, ohm
};

constexpr PartTexts kRussian{"принимает число в ",
                             "должно быть конечным",
                             "должно быть больше 0",
                             "не может быть отрицательным",
                             ", а не ",
                             {"Гн", "Ф", "Ом"}};
constexpr PartTexts kEnglish{"takes a number in ", "must be finite", "must be above 0",
                             "can't be negative",  ", not ",         {"H", "F", "OHM"}};

constexpr bool IsComplete(const PartTexts& t) {
  return NoneMissing({t.takesANumberIn, t.mustBeFinite, t.mustBeAboveZero, t.cantBeNegative, t.not_}) &&
         NoneMissing(t.units);
}
static_assert(IsComplete(kRussian) && IsComplete(kEnglish), "a part word is missing in a language");

const PartTexts& TextsIn(Language language) {
  return InLanguage(language, kRussian, kEnglish);
}

std::size_t UnitPlace(std::size_t part) {
  switch (kPartFields[part].unit) {
    case Unit::Henry:
      return 0;
    case Unit::Farad:
      return 1;
    default:
      return 2;
  }
}

}  // namespace

std::string PartProblemWords(std::size_t part, PartProblem problem, Language language) {
  const PartTexts& texts = TextsIn(language);
  switch (problem) {
    case PartProblem::None:
      return {};
    case PartProblem::NotANumber:
      return texts.takesANumberIn + std::string(texts.units[UnitPlace(part)]);
    case PartProblem::Infinite:
      return texts.mustBeFinite;
    case PartProblem::NotAboveZero:
      return texts.mustBeAboveZero;
    case PartProblem::Negative:
      return texts.cantBeNegative;
  }
  return {};
}

std::string PartRefusal(std::size_t part, PartProblem problem, std::string_view shownText,
                        Language language) {
  std::string words = PartProblemWords(part, problem, language);
  if (problem == PartProblem::NotANumber) words += TextsIn(language).not_ + std::string(shownText);
  return words;
}

std::string_view PartUnitSymbol(std::size_t part) {
  return kEnglish.units[UnitPlace(part)];
}

}  // namespace sepic
