#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "design/analysis/PointRatings.h"
#include "design/analysis/StageAnalysis.h"
#include "design/losses/StageLosses.h"
#include "platform/text/TextCatalog.h"

namespace sepic {

// Every text of the analysis a user reads, in one language (UTF-8): one instance per
// language, each in its own file (AnalysisRussian.cpp, AnalysisEnglish.cpp), checked
// there against the tables it labels. To add a text: a member here, then its words in
// every instance (a missing one fails that file's static_assert).

// A label beside the name of what it labels, so that a label can't slip to another row.
struct NamedText {
  std::string_view name;
  const char* text;
};

inline constexpr std::size_t kUnitCount = static_cast<std::size_t>(Unit::Second) + 1;  // the last unit
inline constexpr std::size_t kWarningKindCount = static_cast<std::size_t>(WarningKind::RippleSteering) + 1;
inline constexpr std::size_t kPrefixCount = 7;  // pico to mega

struct AnalysisCatalog {
  std::array<NamedText, kRatingCount> ratings;     // in kRatingFields order
  std::array<NamedText, kLossCount> losses;        // in kLossFields order
  std::array<const char*, kUnitCount> units;       // by Unit; "" for None
  std::array<const char*, kPrefixCount> prefixes;  // for 1e-12 ... 1e6
  // By WarningKind; "{limit}" stands for the limit, written with proseSeparator.
  std::array<const char*, kWarningKindCount> warnings;
  char16_t proseSeparator;  // the decimal separator of a number inside the texts
  // The table.
  const char* title;
  const char* partsHeading;
  const char* reportMinimum;
  const char* chosen;
  const char* ratingsHeading;
  const char* discontinuousNote;  // followed by the source voltages
  const char* discontinuousHow;
  const char* lossesHeading;
  const char* coreLossCaveat;
  const char* ringingBand;  // after the losses, where a point's turn-on phase is unknown
  const char* esrBudget;
  const char* noEsrBudget;
  const char* warningsHeading;
  const char* limit;
  const char* noWarnings;
  // Why coupled windings are refused (CouplingBeyondRelations): "{bend}" and "{limit}"
  // stand for the figure and its limit, written with proseSeparator.
  const char* couplingBeyond;
  // Why a report's minimum is no part (PartOutOfRange): "{name}" and "{value}".
  const char* partOutOfRange;
};

// The catalog of `language`.
//   Ex: AnalysisTexts(Language::English).ratings[9].text -> "Peak switch current" (Isw_pk)
const AnalysisCatalog& AnalysisTexts(Language language);

// Whether every label has its text and stands beside its field's name, in the fields' order.
template <typename Field, std::size_t N>
constexpr bool EachBesideItsField(const std::array<NamedText, N>& labels,
                                  const std::array<Field, N>& fields) {
  for (std::size_t i = 0; i < N; ++i) {
    if (labels[i].text == nullptr || labels[i].name != std::string_view(fields[i].name)) return false;
  }
  return true;
}

// Whether every text is there and every label stands beside its field's name.
constexpr bool IsComplete(const AnalysisCatalog& c) {
  return EachBesideItsField(c.ratings, kRatingFields) && EachBesideItsField(c.losses, kLossFields) &&
         NoneMissing(c.units) && NoneMissing(c.prefixes) && NoneMissing(c.warnings) &&
         NoneMissing({c.title, c.partsHeading, c.reportMinimum, c.chosen, c.ratingsHeading,
                      c.discontinuousNote, c.discontinuousHow, c.lossesHeading, c.coreLossCaveat,
                      c.ringingBand, c.esrBudget, c.noEsrBudget, c.warningsHeading, c.limit, c.noWarnings,
                      c.couplingBeyond, c.partOutOfRange});
}

}  // namespace sepic
