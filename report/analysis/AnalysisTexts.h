#pragma once

#include <string>

#include "design/analysis/PointRatings.h"
#include "design/analysis/StageAnalysis.h"
#include "platform/text/Language.h"

namespace sepic {

// The readable texts of the analysis in `language` (UTF-8), from its catalog
// (AnalysisCatalog.h).

// The row label of a rating, by its place in kRatingFields.
//   Ex: RatingLabel(9, Language::Russian) -> "Пиковый ток ключа" (Isw_pk)
const char* RatingLabel(std::size_t ratingIndex, Language language);

// The row label of a loss, by its place in kLossFields.
//   Ex: LossLabel(1, Language::English) -> "Switch: turn-on" (Psw_on)
const char* LossLabel(std::size_t lossIndex, Language language);

// A unit's symbol after an SI prefix ("В", "Гн"; "V", "H", "Ohm"); empty for a pure number.
const char* UnitSymbol(Unit unit, Language language);

// What a warning means and what to change.
//   Ex: WarningText(WarningKind::NoEsrBudget, Language::Russian) -> "емкость Cout одна дает ... : увеличьте
//   Cout"
std::string WarningText(WarningKind kind, Language language);

// Why coupled windings with CouplingBend `bend` are refused, and what to change.
//   Ex: CouplingBeyondText(1.598, Language::English) -> "the coupling magnifies ... bend by 1.598 of the
//   larger
//       ripple (limit 0.5) ..."
std::string CouplingBeyondText(double bend, Language language);

// Why a report's minimum is no part (PartOutOfRange), and what to change.
//   Ex: PartOutOfRangeText({Cp, -2.3e-13}, Language::English) -> "the report's minimum Cp is -0.23 pF, and no
//   part ..."
std::string PartOutOfRangeText(const PartOutOfRange& refusal, Language language);

// `value` with an SI prefix and four significant digits, `separator` as the decimal
// point, then the unit, both in `language`.
//   Ex: (6.7315e-6, Henry, ',', Russian) -> "6,731 мкГн"   (6.7315e-6, Henry, '.', English) -> "6.731 uH"
//       (0.6958, None, '.', either) -> "0.6958"
// A thousand times beyond the smallest or the largest prefix, none:
//       (1e-300, Ampere, '.', English) -> "1e-300 A"   (3e-15, Farad, '.', English) -> "0.003 pF"
std::string FormatQuantity(double value, Unit unit, char16_t separator, Language language);

}  // namespace sepic
