#include "report/analysis/AnalysisTable.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/text/Utf8Character.h"
#include "report/analysis/AnalysisCatalog.h"
#include "report/analysis/AnalysisTexts.h"

namespace sepic {
namespace {

constexpr std::array<const char*, 3> kColumnNames{"Vin_min", "Vin_typ", "Vin_max"};
constexpr std::size_t kColumnWidth = 16;

// Characters, not bytes (a byte that starts no UTF-8 character counts as one).
std::size_t DisplayWidth(std::string_view text) {
  std::size_t characters = 0;
  for (; !text.empty(); ++characters) {
    const std::optional<DecodedCharacter> decoded = DecodeUtf8(text);
    text.remove_prefix(decoded ? decoded->length : 1);
  }
  return characters;
}

void PadRight(std::string& out, const std::string& text, std::size_t width) {
  out += text;
  out.append(width > DisplayWidth(text) ? width - DisplayWidth(text) : 1, ' ');
}

void PadLeft(std::string& out, const std::string& text, std::size_t width) {
  out.append(width > DisplayWidth(text) ? width - DisplayWidth(text) : 1, ' ');
  out += text;
}

// A blank line, then a table: `heading` over the labels, a column per source voltage,
// a row per figure, each labelled with its readable label and its name.
template <typename Label, typename Name, typename Shown>
void AppendColumns(std::string& out, const char* heading, std::size_t rows, Label label, Name name,
                   Shown shown, const std::array<SourcePoint, 3>& points) {
  std::vector<std::string> labels;
  std::size_t labelWidth = DisplayWidth(heading);
  for (std::size_t i = 0; i < rows; ++i) {
    labels.push_back(std::string(label(i)) + " " + name(i));
    labelWidth = std::max(labelWidth, DisplayWidth(labels.back()));
  }
  labelWidth += 2;
  out += "\n";
  PadRight(out, heading, labelWidth);
  for (const char* column : kColumnNames) PadLeft(out, column, kColumnWidth);
  out += "\n";
  for (std::size_t i = 0; i < rows; ++i) {
    PadRight(out, labels[i], labelWidth);
    for (const SourcePoint& point : points) PadLeft(out, shown(i, point), kColumnWidth);
    out += "\n";
  }
}

}  // namespace

std::string AnalysisTable(const StageAnalysis& a, char16_t separator, Language language) {
  const AnalysisCatalog& texts = AnalysisTexts(language);
  const auto quantity = [&](double value, Unit unit) {
    return FormatQuantity(value, unit, separator, language);
  };
  std::string out = std::string(texts.title) + "\n\n" + texts.partsHeading + "\n";
  for (std::size_t i = 0; i < kPartCount; ++i) {
    const PartField& field = kPartFields[i];
    const double value = a.parts.*field.member;
    out += "  ";
    PadRight(out, field.name, 6);
    const std::string shown = quantity(value, field.unit);
    if (!field.minimum) out += shown;
    if (field.minimum) {
      PadRight(out, shown, kColumnWidth);
      const double minimum = a.results.*field.minimum;
      out += value == minimum ? std::string("(") + texts.reportMinimum + ")"
                              : std::string("(") + texts.chosen + "; " + texts.reportMinimum + " " +
                                    quantity(minimum, field.unit) + ")";
    }
    out += "\n";
  }

  AppendColumns(
      out, texts.ratingsHeading, kRatingCount, [&](std::size_t i) { return texts.ratings[i].text; },
      [&](std::size_t i) { return kRatingFields[i].name; },
      [&](std::size_t i, const SourcePoint& point) {
        const RatingField& field = kRatingFields[i];
        return quantity(point.ratings.*field.member, field.unit);
      },
      a.points);
  std::string discontinuous;
  for (std::size_t p = 0; p < a.points.size(); ++p) {
    if (a.points[p].continuous) continue;
    discontinuous += std::string(discontinuous.empty() ? "" : ", ") + kColumnNames[p];
  }
  if (!discontinuous.empty()) out += texts.discontinuousNote + discontinuous + texts.discontinuousHow + "\n";

  AppendColumns(
      out, texts.lossesHeading, kLossCount, [&](std::size_t i) { return texts.losses[i].text; },
      [&](std::size_t i) { return kLossFields[i].name; },
      [&](std::size_t i, const SourcePoint& point) {
        const LossField& field = kLossFields[i];
        const Unit unit = field.group == LossGroup::Efficiency ? Unit::Percent : Unit::Watt;
        return quantity(point.losses.*field.member, unit);
      },
      a.points);
  if (a.data.coreL1 || a.data.coreL2) out += std::string(texts.coreLossCaveat) + "\n";
  const bool band = std::any_of(a.points.begin(), a.points.end(), [](const SourcePoint& point) {
    return point.losses.P_total_valley != point.losses.P_total_peak;
  });
  if (band) out += std::string(texts.ringingBand) + "\n";
  out += "\n";
  out += texts.esrBudget;
  out += a.ESR_max ? quantity(*a.ESR_max, Unit::Ohm) : texts.noEsrBudget;
  out += "\n\n";
  if (a.warnings.empty()) return out + texts.noWarnings + "\n";
  out += std::string(texts.warningsHeading) + "\n";
  for (const AnalysisWarning& w : a.warnings) {
    out += "  " + w.quantity + " = " + quantity(w.value, w.unit) + ", " + texts.limit + " " +
           quantity(w.limit, w.unit) + ": " + WarningText(w.kind, language) + "\n";
  }
  return out;
}

}  // namespace sepic
