/*
 * Builds the console's text for a tolerance study, section by section, into one string:
 * tolerances, worst case, then Monte Carlo statistics and yield when samples were planned. The
 * tabular sections first collect rows of finished text cells and then pass them to AppendRows,
 * since a column's width is known only once its last cell is. The worst case and the statistics
 * choose their figures by the same test, so both list the same ones in the same order. Wording
 * comes from the language's catalog, and numbers are formatted with the caller's decimal
 * separator.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/numeric/FloatingPointFault.h"
#include "platform/text/Utf8Character.h"
#include "report/analysis/AnalysisTexts.h"
#include "report/loop/LoopTexts.h"
#include "report/tolerance/ToleranceCatalog.h"
#include "report/tolerance/ToleranceOutput.h"

namespace sepic {

// Defined in ToleranceTexts.cpp, so a change to its signature has to be made there as well.
const ToleranceCatalog& ToleranceTexts(Language language);

namespace {

// Paired by position with the names below: those make the heading and these the cells, so a
// missing entry in either would shift columns under the wrong title.
constexpr double kPercentiles[] = {0.001, 0.01, 0.5, 0.99, 0.999};
constexpr const char* kPercentileNames[] = {"0.1%", "1%", "50%", "99%", "99.9%"};

// Counts characters, not bytes, because padding by bytes would misalign Cyrillic text and signs
// such as "°": "дБ" takes four bytes but two columns. A byte that can't be decoded counts as one
// character and is stepped over, so malformed text still gets a width.
std::size_t Width(std::string_view text) {
  std::size_t characters = 0;
  for (; !text.empty(); ++characters) {
    const std::optional<DecodedCharacter> decoded = DecodeUtf8(text);
    text.remove_prefix(decoded ? decoded->length : 1);
  }
  return characters;
}

// Cells padded to their columns: the first left-aligned, the others right-aligned,
// the last left-aligned when `lastLeft`.
using Row = std::vector<std::string>;
// Works in two passes: the first finds each column's widest cell, the second pads to it. Rows may
// differ in length, as the widths only grow to fit the longest. Columns are two spaces apart:
// {"a", "10"} and {"bcd", "5"} become "a", four spaces, "10" and "bcd", three spaces, "5".
void AppendRows(std::string& out, const std::vector<Row>& rows, bool lastLeft) {
  std::vector<std::size_t> widths;
  for (const Row& row : rows) {
    widths.resize(std::max(widths.size(), row.size()), 0);
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], Width(row[c]));
  }
  for (const Row& row : rows) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      const std::size_t pad = widths[c] - Width(row[c]);
      const bool left = c == 0 || (lastLeft && c + 1 == row.size());
      if (c > 0) line += "  ";
      if (!left) line.append(pad, ' ');
      line += row[c];
      // A left-aligned cell is padded only to place the next one, so the row's last cell gets no
      // padding.
      if (left && c + 1 < row.size()) line.append(pad, ' ');
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + "\n";
  }
}

std::string Count(std::uint64_t n) {
  return std::to_string(n);
}

std::string Share(std::uint64_t part, std::uint64_t whole, char16_t separator, Language language) {
  // Without a total there is no share, and the division below would be by zero. Otherwise 1 of 8
  // is formatted as 12.5 percent.
  if (whole == 0) return "-";
  return FormatQuantity(100.0 * static_cast<double>(part) / static_cast<double>(whole), Unit::Percent,
                        separator, language);
}

// The message for the fault's kind, followed by its quantity in parentheses if it has one.
std::string FaultWords(const FloatingPointFault& fault, Language language) {
  return std::string(FaultMessage(fault.kind(), language)) +
         (fault.quantity().empty() ? "" : " (" + fault.quantity() + ")");
}

// A figure some point rated, other than a loss that is 0 everywhere (its part's
// figures not given).
bool Rated(const ToleranceRun& run, std::size_t figure) {
  const FigureWorst& f = run.worst.figures[figure];
  // NaN compares unequal to 0, so a figure with NaN in either bound isn't dropped here but judged
  // by the test below.
  if (f.lowest == 0 && f.highest == 0) return false;
  return !std::isnan(run.worst.figures[figure].nominal) || !std::isnan(run.worst.figures[figure].worst) ||
         run.summary.figures[figure].count() > 0;
}

// The field name after the label is the one the JSON uses as the figure's "name", so the two
// outputs can be matched.
std::string Label(std::size_t figure, Language language) {
  return std::string(FigureLabel(figure, language)) + " " + kFigureFields[figure].name;
}

void AppendTolerances(std::string& out, const ToleranceStudy& study, char16_t separator, Language language) {
  const ToleranceCatalog& texts = ToleranceTexts(language);
  out += std::string(texts.tolerancesHeading) + "\n";
  if (study.dimensions.empty()) out += std::string("  ") + texts.noTolerances + "\n";
  for (const Dimension& d : study.dimensions) {
    const auto number = [&](double v) { return FormatQuantity(v, Unit::None, separator, language); };
    // Bounds are printed as multipliers, so ±20% spans 0.8 to 1.2. The ambient has no target: its
    // bounds are temperatures, hence the unit.
    out += "  " + (d.target ? d.name : std::string(texts.ambient)) + "  " + number(d.low) + " .. " +
           number(d.high) + (d.target ? "" : std::string(" ") + texts.celsius) + "\n";
  }
  out += std::string(texts.distribution) + " " +
         texts.distributions[static_cast<std::size_t>(study.distribution)] + "\n";
}

// One row per rated figure, then the notes that explain the rows: how the worst was searched for,
// which corners had no solution and why the loop has no figures.
void AppendWorstCase(std::string& out, const ToleranceRun& run, char16_t separator, Language language) {
  const ToleranceCatalog& texts = ToleranceTexts(language);
  const ToleranceStudy& study = run.built.study;
  out += std::string("\n") + texts.worstHeading + "\n";
  std::vector<Row> rows{{"", texts.nominal, texts.worst, texts.where, texts.swing}};
  for (std::size_t i = 0; i < kFigureCount; ++i) {
    if (!Rated(run, i)) continue;
    const FigureWorst& f = run.worst.figures[i];
    std::string where =
        std::isnan(f.worst) ? texts.notRated : DescribePoint(study, f.at, separator, language);
    // Marks a worst that the search found away from the corners; a corner needs no mark.
    if (!std::isnan(f.worst) && !f.corner) where += std::string(" ") + texts.inside;
    std::string swing = texts.notRated;
    // Only the first swing is shown, under a heading that calls it the largest, so `swings` must
    // come sorted with the largest first. An empty list, NaN or 0 leaves the "not rated" text in
    // place.
    if (!f.swings.empty() && !std::isnan(f.swings.front().second) && f.swings.front().second != 0) {
      const auto [j, by] = f.swings.front();
      // A negative number brings its own minus; the plus has to be added.
      swing = study.dimensions[j].name + " " + (by >= 0 ? "+" : "") + FigureText(i, by, separator, language);
    }
    rows.push_back({Label(i, language), FigureText(i, f.nominal, separator, language),
                    FigureText(i, f.worst, separator, language), where, swing});
  }
  AppendRows(out, rows, true);
  out += std::string(texts.searchNote) + "\n";
  // A count above 0 must come with `cornerFault` set and its point in `cornerFaultAt`, since both
  // are read here without a further test.
  if (run.worst.cornersWithoutSolution > 0) {
    out += texts.cornersWithoutSolution + Count(run.worst.cornersWithoutSolution) + " / " +
           Count(run.worst.corners) + "; " +
           DescribePoint(study, run.worst.cornerFaultAt, separator, language) + ": " +
           FaultWords(*run.worst.cornerFault, language) + "\n";
  }
  if (run.built.loopProblem) {
    out += std::string(texts.loopNotRated) + LoopProblemText(*run.built.loopProblem, language) + "\n";
  }
}

void AppendMonteCarlo(std::string& out, const ToleranceRun& run, char16_t separator, Language language) {
  const ToleranceCatalog& texts = ToleranceTexts(language);
  const MonteCarloSummary& s = run.summary;
  out += std::string("\n") + texts.samplesHeading + Count(s.samples) + ", " + texts.seed + " " +
         Count(run.plan.seed) + "\n";
  Row heading{"", texts.mean, texts.deviation};
  // Adds the percentile titles in the order in which the cells are filled below.
  for (const char* name : kPercentileNames) heading.push_back(name);
  std::vector<Row> rows{heading};
  for (std::size_t i = 0; i < kFigureCount; ++i) {
    // A figure rated only at the nominal or worst point still gets a row; statistics that are NaN
    // then show as not rated.
    if (!Rated(run, i)) continue;
    const FigureStatistics& f = s.figures[i];
    Row row{Label(i, language), FigureText(i, f.mean(), separator, language),
            FigureText(i, f.deviation(), separator, language)};
    for (const double p : kPercentiles) row.push_back(FigureText(i, f.Percentile(p), separator, language));
    rows.push_back(row);
  }
  AppendRows(out, rows, false);
  out += std::string(texts.percentileNote) + "\n";
  // As with the corners, a count above 0 requires `firstFault` to be set.
  if (s.noSolution > 0) {
    out += texts.noSolution + Count(s.noSolution) + "; " + texts.firstFault + Count(s.firstFaultIndex) +
           ": " + FaultWords(*s.firstFault, language) + "\n";
  }
  if (s.runaway > 0) out += texts.runaway + Count(s.runaway) + ": " + texts.runawayWords + "\n";
}

void AppendYield(std::string& out, const ToleranceRun& run, char16_t separator, Language language) {
  const ToleranceCatalog& texts = ToleranceTexts(language);
  const MonteCarloSummary& s = run.summary;
  out += std::string("\n") + texts.yieldHeading + "\n";
  std::vector<Row> rows{{"", texts.limitValue, texts.broken, ""}};
  for (std::size_t i = 0; i < kLimitCount; ++i) {
    const std::optional<double>& limit = run.built.study.limits[i];
    // Limits that weren't set get no row, but `i` still counts them, which keeps the label, the
    // field and the broken count in step.
    if (!limit) continue;
    const LimitField& field = kLimitFields[i];
    // The sign states what a good sample satisfies: "<=" for an upper limit, ">=" for a lower one,
    // without "=" when the limit is strict. The last column is the share of all samples that broke
    // it.
    rows.push_back({std::string(texts.limits[i]) + " " + kFigureFields[field.figure].name,
                    (field.bounds == FigureSense::Highest ? (field.strict ? "< " : "<= ")
                                                          : (field.strict ? "> " : ">= ")) +
                        FigureText(field.figure, *limit, separator, language),
                    Count(s.broken[i]), Share(s.broken[i], s.samples, separator, language)});
  }
  AppendRows(out, rows, false);
  const double n = static_cast<double>(s.samples);
  const double p = n > 0 ? static_cast<double>(s.withinEveryLimit) / n : NAN;
  // The normal approximation's 95 % half-width; with every sample on one side, the rule of three.
  const bool none = s.withinEveryLimit == 0 || s.withinEveryLimit == s.samples;
  // For 950 good samples of 1000, 1.96 * sqrt(0.95 * 0.05 / 1000) is about 0.0135, shown as ± 1.35
  // %. With all or none good the square root would be 0 and claim certainty; 3 / n gives ± 0.3 %
  // for 1000 samples instead.
  const double half = none ? 3 / n : 1.96 * std::sqrt(p * (1 - p) / n);
  out += texts.withinEveryLimit + Count(s.withinEveryLimit) + " / " + Count(s.samples) + " (" +
         Share(s.withinEveryLimit, s.samples, separator, language) + " ± " +
         FormatQuantity(100 * half, Unit::Percent, separator, language) + ")\n";
}

}  // namespace

std::string ToleranceTable(const ToleranceRun& run, char16_t separator, Language language) {
  std::string out = std::string(ToleranceTexts(language).title) + "\n\n";
  AppendTolerances(out, run.built.study, separator, language);
  AppendWorstCase(out, run, separator, language);
  // Without planned samples the text ends after the worst case, so no statistics or yield are
  // drawn from an empty summary.
  if (run.plan.samples > 0) {
    AppendMonteCarlo(out, run, separator, language);
    AppendYield(out, run, separator, language);
  }
  return out;
}

}  // namespace sepic
