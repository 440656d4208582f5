#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "design/tolerance/MonteCarlo.h"
#include "design/tolerance/Request.h"
#include "design/tolerance/WorstCase.h"
#include "platform/text/Language.h"

namespace sepic {

// A tolerance study's results as the console prints them.
struct ToleranceRun {
  const BuiltStudy& built;
  const WorstCase& worst;
  const MonteCarloPlan& plan;
  const MonteCarloSummary& summary;
};

// A figure's readable label (the analysis' for a rating or a loss).
//   Ex: FigureLabel(FigureIndex("Isw_pk"), Language::English) -> "Peak switch current"
const char* FigureLabel(std::size_t figure, Language language);

// A figure's value with its unit, four significant digits.
//   Ex: (FigureIndex("Tj_sw"), 85.25, '.', English) -> "85.25 °C"
std::string FigureText(std::size_t figure, double value, char16_t separator, Language language);

// Where a point of the box lies: each dimension off its centre, as a percentage of
// its nominal (the ambient in °C); the centre as `atNominal`.
//   Ex: L1 at -1 of ±20%, Cout at +1 of -20%+80% -> "L1-20% Cout+80%"
std::string DescribePoint(const ToleranceStudy& study, const std::vector<double>& x, char16_t separator,
                          Language language);

// The table: the tolerances, the worst case with its corners and swings, the Monte
// Carlo statistics and the yield against each limit.
std::string ToleranceTable(const ToleranceRun& run, char16_t separator, Language language);

// The same as JSON (SI units, names for keys), with each figure's histogram.
std::string ToleranceJson(const ToleranceRun& run);

// One CSV row per sample, streamed: the header, then each block's rows.
//   index,status,<each dimension's value>,<each figure> ; status ok, runaway or the
//   fault's quantity after "no solution at "; a figure not rated is empty.
std::string ToleranceCsvHeader(const ToleranceStudy& study);
void AppendToleranceCsvRows(std::string& out, std::uint64_t first,
                            const std::vector<std::vector<double>>& values,
                            const std::vector<SampleOutcome>& outcomes);

}  // namespace sepic
