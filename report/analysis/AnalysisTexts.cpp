#include "report/analysis/AnalysisTexts.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/text/Utf8Character.h"
#include "design/analysis/Coupling.h"
#include "report/analysis/AnalysisCatalog.h"

namespace sepic {

// In AnalysisRussian.cpp and AnalysisEnglish.cpp.
const AnalysisCatalog& RussianAnalysisTexts();
const AnalysisCatalog& EnglishAnalysisTexts();

namespace {

// The SI prefixes' factors, as the catalogs' prefixes are listed.
constexpr std::array<double, kPrefixCount> kFactors{1e-12, 1e-9, 1e-6, 1e-3, 1, 1e3, 1e6};
constexpr std::size_t kUnprefixed = 4;  // the place of 1
// How far past the smallest and the largest prefix a value still takes it ("0.003 pF",
// "990 MOhm"); beyond, it is written unprefixed with its exponent ("2.5e+11 Ohm").
constexpr double kBeyondPrefixes = 1e-3;
constexpr int kSignificantDigits = 4;
constexpr std::string_view kLimitPlace = "{limit}";

}  // namespace

const AnalysisCatalog& AnalysisTexts(Language language) {
  return InLanguage(language, RussianAnalysisTexts(), EnglishAnalysisTexts());
}

const char* RatingLabel(std::size_t ratingIndex, Language language) {
  return AnalysisTexts(language).ratings.at(ratingIndex).text;
}

const char* LossLabel(std::size_t lossIndex, Language language) {
  return AnalysisTexts(language).losses.at(lossIndex).text;
}

const char* UnitSymbol(Unit unit, Language language) {
  return AnalysisTexts(language).units.at(static_cast<std::size_t>(unit));
}

std::string WarningText(WarningKind kind, Language language) {
  const AnalysisCatalog& texts = AnalysisTexts(language);
  std::string text = texts.warnings.at(static_cast<std::size_t>(kind));
  if (const std::size_t at = text.find(kLimitPlace); at != std::string::npos) {
    text.replace(at, kLimitPlace.size(),
                 FormatQuantity(kDutyLimit, Unit::None, texts.proseSeparator, language));
  }
  return text;
}

std::string CouplingBeyondText(double bend, Language language) {
  const AnalysisCatalog& texts = AnalysisTexts(language);
  std::string text = texts.couplingBeyond;
  const struct {
    std::string_view place;
    double value;
  } figures[] = {{"{bend}", bend}, {"{limit}", kBendLimit}};
  for (const auto& figure : figures) {
    if (const std::size_t at = text.find(figure.place); at != std::string::npos) {
      text.replace(at, figure.place.size(),
                   FormatQuantity(figure.value, Unit::None, texts.proseSeparator, language));
    }
  }
  return text;
}

std::string FormatQuantity(double value, Unit unit, char16_t separator, Language language) {
  std::size_t prefix = kUnprefixed;
  if (unit != Unit::None && unit != Unit::Percent && value != 0 && std::isfinite(value)) {
    const double magnitude = std::fabs(value);
    while (prefix > 0 && magnitude < kFactors[prefix]) --prefix;
    while (prefix + 1 < kFactors.size() && magnitude >= kFactors[prefix + 1]) ++prefix;
    // Far beyond the prefixes' span a prefix only hides the exponent ("1e-288 pA"): none.
    if (magnitude < kFactors.front() * kBeyondPrefixes || magnitude >= kFactors.back() / kBeyondPrefixes) {
      prefix = kUnprefixed;
    }
  }
  char digits[40];
  const auto written = std::to_chars(digits, digits + sizeof digits, value / kFactors[prefix],
                                     std::chars_format::general, kSignificantDigits);
  std::string out;
  for (const char* c = digits; c != written.ptr; ++c) {
    if (*c == '.') {
      AppendUtf8(out, separator);
    } else {
      out += *c;
    }
  }
  const std::string symbol =
      std::string(AnalysisTexts(language).prefixes[prefix]) + UnitSymbol(unit, language);
  if (!symbol.empty()) out += " " + symbol;
  return out;
}

std::string PartOutOfRangeText(const PartOutOfRange& refusal, Language language) {
  const AnalysisCatalog& texts = AnalysisTexts(language);
  const PartField& field = kPartFields[refusal.part()];
  std::string text = texts.partOutOfRange;
  const std::string value = std::isfinite(refusal.value())
                                ? FormatQuantity(refusal.value(), field.unit, texts.proseSeparator, language)
                                : std::string(std::isnan(refusal.value()) ? "NaN" : "∞");
  for (std::size_t at; (at = text.find("{name}")) != std::string::npos;) text.replace(at, 6, field.name);
  if (const std::size_t at = text.find("{value}"); at != std::string::npos) text.replace(at, 7, value);
  return text;
}

}  // namespace sepic
