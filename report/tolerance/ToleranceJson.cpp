/*
 * Writes a tolerance study's results as one JSON object, built by appending to a single string
 * from start to end. The entry point lays out the top-level members in a fixed order and hands
 * each figure to a helper, which writes its worst case, statistics and histogram. Helpers write
 * only their own piece, so the commas between pieces belong to the caller. Figures' values that
 * may be NaN go through Number and become null, while limits and ranges are appended directly as
 * numbers.
 */
#include <cmath>
#include <optional>

#include "report/JsonOutput.h"
#include "report/JsonText.h"
#include "report/tolerance/ToleranceOutput.h"

namespace sepic {
namespace {

// Paired by position with the keys below, so 0.001 is written as "p0.1". The loop in Figure runs
// over this array's length: an entry added here needs its key too, or the key lookup reads past
// the end.
constexpr double kPercentiles[] = {0.001, 0.01, 0.5, 0.99, 0.999};
constexpr const char* kPercentileKeys[] = {"p0.1", "p1", "p50", "p99", "p99.9"};
// The JSON's histogram: coarser than the one the percentiles are read from.
constexpr std::size_t kJsonBins = 64;
// Indexed by the numeric value of the study's distribution, so the order must follow that
// enumeration.
constexpr const char* kDistributionNames[] = {"normal", "uniform", "corner"};

// Writes no comma before the key; the caller adds the separator between members.
void Key(std::string& out, const char* key) {
  AppendJsonString(out, key);
  out += ": ";
}

// A number, or null for one not rated.
void Number(std::string& out, double value) {
  // JSON has no NaN, so it must be caught before the number is written.
  if (std::isnan(value)) {
    out += "null";
  } else {
    AppendJsonNumber(out, value);
  }
}

// Writes a point of the box as an object from dimension name to actual value. ValuesAt turns the
// coordinates in `x` into values in the order of `study.dimensions`, which is why one index serves
// both. A toleranced part gives its multiplier: L1 at the low edge of ±20% gives "L1": 0.8.
void Point(std::string& out, const ToleranceStudy& study, const std::vector<double>& x) {
  const std::vector<double> values = ValuesAt(study, x);
  out += '{';
  for (std::size_t j = 0; j < values.size(); ++j) {
    if (j > 0) out += ", ";
    AppendJsonString(out, study.dimensions[j].name);
    out += ": ";
    AppendJsonNumber(out, values[j]);
  }
  out += '}';
}

void Figure(std::string& out, const ToleranceRun& run, std::size_t i) {
  const ToleranceStudy& study = run.built.study;
  const FigureWorst& w = run.worst.figures[i];
  const FigureStatistics& s = run.summary.figures[i];
  out += "{";
  Key(out, "name");
  AppendJsonString(out, kFigureFields[i].name);
  out += ", ";
  Key(out, "nominal");
  Number(out, w.nominal);
  out += ", ";
  Key(out, "worst");
  Number(out, w.worst);
  out += ", ";
  Key(out, "at");
  // With no worst value there is no place to report, so `w.at` is read only when the worst is a
  // number.
  if (std::isnan(w.worst)) {
    out += "null";
  } else {
    Point(out, study, w.at);
  }
  out += ", ";
  Key(out, "corner");
  out += w.corner ? "true" : "false";
  out += ", ";
  Key(out, "swings");
  out += '[';
  // Each swing holds a dimension's index and the figure's change. The name is looked up by that
  // index, not by `k`, so the list may stand in another order than the dimensions; its own order
  // is kept in the output.
  for (std::size_t k = 0; k < w.swings.size(); ++k) {
    if (k > 0) out += ", ";
    out += '{';
    Key(out, "name");
    AppendJsonString(out, study.dimensions[w.swings[k].first].name);
    out += ", ";
    Key(out, "swing");
    Number(out, w.swings[k].second);
    out += '}';
  }
  out += "], ";
  Key(out, "samples");
  // Counted per figure, so it can be lower than the run's total, which the top level gives under
  // the same key "samples".
  out += std::to_string(s.count());
  out += ", ";
  Key(out, "mean");
  Number(out, s.mean());
  out += ", ";
  Key(out, "sigma");
  Number(out, s.deviation());
  for (std::size_t p = 0; p < std::size(kPercentiles); ++p) {
    out += ", ";
    Key(out, kPercentileKeys[p]);
    Number(out, s.Percentile(kPercentiles[p]));
  }
  out += ", ";
  Key(out, "histogram");
  out += '{';
  Key(out, "from");
  AppendJsonNumber(out, s.low());
  out += ", ";
  Key(out, "to");
  AppendJsonNumber(out, s.high());
  out += ", ";
  Key(out, "counts");
  out += '[';
  const std::vector<std::uint64_t> counts = s.Histogram(kJsonBins);
  for (std::size_t b = 0; b < counts.size(); ++b) out += (b ? ", " : "") + std::to_string(counts[b]);
  // Closes the counts, then the histogram, then the figure's own object opened at the top.
  out += "]}}";
}

}  // namespace

std::string ToleranceJson(const ToleranceRun& run) {
  const ToleranceStudy& study = run.built.study;
  const MonteCarloSummary& s = run.summary;
  std::string out = "{";
  Key(out, "tolerances");
  out += '[';
  for (std::size_t j = 0; j < study.dimensions.size(); ++j) {
    const Dimension& d = study.dimensions[j];
    out += j ? ", {" : "{";
    Key(out, "name");
    AppendJsonString(out, d.name);
    out += ", ";
    Key(out, "nominal");  // the value the multipliers multiply; the ambient's centre
    // A dimension without a target is the ambient, whose centre is its nominal. For the others
    // `low` and `high` are multipliers: with a nominal of 2.2e-5, a low of 0.8 means 1.76e-5. A
    // target without a value becomes NaN here and so null.
    const std::optional<double> nominal = d.target ? TargetValue(study.nominal, *d.target) : d.centre;
    Number(out, nominal.value_or(NAN));
    out += ", ";
    Key(out, "low");
    AppendJsonNumber(out, d.low);
    out += ", ";
    Key(out, "centre");
    AppendJsonNumber(out, d.centre);
    out += ", ";
    Key(out, "high");
    AppendJsonNumber(out, d.high);
    out += '}';
  }
  out += "], ";
  Key(out, "distribution");
  AppendJsonString(out, kDistributionNames[static_cast<std::size_t>(study.distribution)]);
  out += ", ";
  Key(out, "loop");
  out += study.loop ? "true" : "false";
  out += ", ";
  Key(out, "corners");
  out += std::to_string(run.worst.corners) + ", ";
  Key(out, "cornersWithoutSolution");
  out += std::to_string(run.worst.cornersWithoutSolution) + ", ";
  // An absent fault leaves the member out instead of writing null. The trailing comma is written
  // inside the branch, which works because more members follow in either case.
  if (run.worst.cornerFault) {
    Key(out, "cornerFault");
    out += FaultJson(*run.worst.cornerFault) + ", ";
  }
  Key(out, "evaluations");
  out += std::to_string(run.worst.evaluations) + ", ";
  Key(out, "samples");
  out += std::to_string(s.samples) + ", ";
  Key(out, "seed");
  out += std::to_string(run.plan.seed) + ", ";
  Key(out, "noSolution");
  out += std::to_string(s.noSolution) + ", ";
  if (s.firstFault) {
    Key(out, "firstFault");
    out += "{";
    Key(out, "sample");
    out += std::to_string(s.firstFaultIndex) + ", ";
    // Adds the fault's members to the object already open, beside "sample"; FaultJson above yields
    // a whole value instead.
    AppendFaultMembers(out, *s.firstFault);
    out += "}, ";
  }
  Key(out, "runaway");
  out += std::to_string(s.runaway) + ", ";
  Key(out, "figures");
  out += '[';
  bool first = true;
  for (std::size_t i = 0; i < kFigureCount; ++i) {
    // A figure is left out only when neither the nominal, the worst case nor a sample rated it.
    // One that is 0 everywhere stays, unlike in the table.
    if (std::isnan(run.worst.figures[i].nominal) && std::isnan(run.worst.figures[i].worst) &&
        s.figures[i].count() == 0) {
      continue;
    }
    // Skipped figures make `i > 0` useless as a test for the comma: if figure 0 were skipped, the
    // array would open with one.
    if (!first) out += ", ";
    first = false;
    Figure(out, run, i);
  }
  out += "], ";
  Key(out, "limits");
  out += '[';
  first = true;
  for (std::size_t i = 0; i < kLimitCount; ++i) {
    if (!study.limits[i]) continue;
    out += first ? "{" : ", {";
    first = false;
    Key(out, "name");
    AppendJsonString(out, kLimitFields[i].name);
    out += ", ";
    Key(out, "figure");
    AppendJsonString(out, kFigureFields[kLimitFields[i].figure].name);
    out += ", ";
    // A strict limit's figure must stay beyond it: "above" or "below" it, not at it.
    const bool strict = kLimitFields[i].strict;
    // The key itself tells the direction: an upper limit is "most" or "below", a lower one "least"
    // or "above". A reader has to look for all four.
    Key(out, kLimitFields[i].bounds == FigureSense::Highest ? (strict ? "below" : "most")
                                                            : (strict ? "above" : "least"));
    AppendJsonNumber(out, *study.limits[i]);
    out += ", ";
    Key(out, "broken");
    out += std::to_string(s.broken[i]) + "}";
  }
  out += "], ";
  Key(out, "withinEveryLimit");
  out += std::to_string(s.withinEveryLimit);
  out += "}";
  return out;
}

}  // namespace sepic
