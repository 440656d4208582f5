/*
 * Searches the tolerance box for the point where each figure is worst. FindWorstCase evaluates the
 * centre, then each dimension's two ends for the swings, then corners, and last refines each
 * figure's worst point by LocalSearch. The swings must come before the corners, since with many
 * dimensions their signs pick the corner to try. Score turns each figure so that higher is worse,
 * which lets one search serve both senses; a sample with a fault scores NaN and so never wins a
 * comparison.
 */
#include "design/tolerance/WorstCase.h"

#include <algorithm>
#include "platform/numeric/PortableMath.h"

namespace sepic {
namespace {

// The figure with the worse end upward: the search raises it.
double Score(const SampleOutcome& outcome, std::size_t figure) {
  if (outcome.fault) return NAN;
  const double value = outcome.figures[figure];
  return kFigureFields[figure].worst == FigureSense::Highest ? value : -value;
}

// Samples are all taken through this class, so that the evaluation count and each figure's lowest
// and highest cover the local searches as well as the corners.
class Evaluator {
 public:
  Evaluator(const ToleranceStudy& study, WorstCase& result) : study_(study), result_(result) {}

  SampleOutcome operator()(const std::vector<double>& x) {
    SampleOutcome outcome = EvaluateSample(study_, ValuesAt(study_, x));
    ++result_.evaluations;
    if (!outcome.fault) {
      for (std::size_t i = 0; i < kFigureCount; ++i) {
        const double v = outcome.figures[i];
        if (std::isnan(v)) continue;
        FigureWorst& f = result_.figures[i];
        f.lowest = std::isnan(f.lowest) ? v : std::min(f.lowest, v);
        f.highest = std::isnan(f.highest) ? v : std::max(f.highest, v);
      }
    }
    return outcome;
  }

 private:
  const ToleranceStudy& study_;
  WorstCase& result_;
};

void Consider(FigureWorst& f, std::size_t figure, const SampleOutcome& outcome,
              const std::vector<double>& x) {
  const double s = Score(outcome, figure);
  if (std::isnan(s)) return;
  const double current =
      std::isnan(f.worst) ? NAN : (kFigureFields[figure].worst == FigureSense::Highest ? f.worst : -f.worst);
  // Only a strict rise replaces the point, so on a tie the earlier one stays; the first rated
  // point is taken whatever its score.
  if (std::isnan(current) || s > current) {
    f.worst = outcome.figures[figure];
    f.at = x;
  }
}

}  // namespace

std::vector<double> ValuesAt(const ToleranceStudy& study, const std::vector<double>& x) {
  std::vector<double> values(x.size());
  for (std::size_t j = 0; j < x.size(); ++j) {
    const Dimension& d = study.dimensions[j];
    values[j] = x[j] < 0 ? d.centre + x[j] * (d.centre - d.low) : d.centre + x[j] * (d.high - d.centre);
    // Adding the half range to the centre may round slightly off the end, so the ends are set
    // exactly. For low 8, centre 10, high 14, x = -0.5 gives 9 and x = 0.5 gives 12.
    if (x[j] == -1) values[j] = d.low;
    if (x[j] == 1) values[j] = d.high;
  }
  return values;
}

WorstCase FindWorstCase(const ToleranceStudy& study) {
  WorstCase result;
  Evaluator evaluate(study, result);
  const std::size_t k = study.dimensions.size();
  const std::vector<double> centre(k, 0.0);
  result.nominal = evaluate(centre);
  for (std::size_t i = 0; i < kFigureCount; ++i) {
    result.figures[i].nominal = result.nominal.fault ? NAN : result.nominal.figures[i];
    Consider(result.figures[i], i, result.nominal, centre);
  }

  // The swings: one dimension at a time.
  std::vector<SampleOutcome> lows, highs;
  for (std::size_t j = 0; j < k; ++j) {
    std::vector<double> x = centre;
    x[j] = -1;
    lows.push_back(evaluate(x));
    x[j] = 1;
    highs.push_back(evaluate(x));
  }
  for (std::size_t i = 0; i < kFigureCount; ++i) {
    auto& swings = result.figures[i].swings;
    for (std::size_t j = 0; j < k; ++j) {
      const bool rated = !lows[j].fault && !highs[j].fault;
      swings.push_back({j, rated ? highs[j].figures[i] - lows[j].figures[i] : NAN});
    }
    std::stable_sort(swings.begin(), swings.end(), [](const auto& a, const auto& b) {
      // NaN compares false with everything, which would break the strict ordering the sort relies
      // on, so it needs a rule of its own.
      if (std::isnan(a.second) || std::isnan(b.second)) return !std::isnan(a.second) && std::isnan(b.second);
      return portable::abs(a.second) > portable::abs(b.second);
    });
  }

  const auto corner = [&](std::vector<double> x) {
    const SampleOutcome outcome = evaluate(x);
    ++result.corners;
    if (outcome.fault) {
      if (!result.cornerFault) {
        result.cornerFault = outcome.fault;
        result.cornerFaultAt = x;
      }
      ++result.cornersWithoutSolution;
      return outcome;
    }
    return outcome;
  };
  if (k <= kFullCornerDimensions) {
    // Bit j of mask picks dimension j's end: with k = 3, mask 5 is (1, -1, 1). That is at most
    // 2^10 = 1024 corners; k = 0 runs once, on the empty point.
    for (std::uint64_t mask = 0; mask < (std::uint64_t{1} << k); ++mask) {
      std::vector<double> x(k);
      for (std::size_t j = 0; j < k; ++j) x[j] = (mask >> j) & 1 ? 1.0 : -1.0;
      const SampleOutcome outcome = corner(x);
      for (std::size_t i = 0; i < kFigureCount; ++i) Consider(result.figures[i], i, outcome, x);
    }
  } else {
    for (std::size_t i = 0; i < kFigureCount; ++i) {
      std::vector<double> x(k, 1.0);
      for (const auto& [j, swing] : result.figures[i].swings) {
        // Picks the end where the figure gets worse: if its worst is the lowest value, a swing of
        // -0.02 means it falls toward the high end, so x[j] = 1. A NaN swing fails either test and
        // takes the low end.
        const bool up = kFigureFields[i].worst == FigureSense::Highest ? swing >= 0 : swing <= 0;
        x[j] = up ? 1.0 : -1.0;
      }
      Consider(result.figures[i], i, corner(x), x);
    }
  }
  if (k == 0) return result;
  for (std::size_t i = 0; i < kFigureCount; ++i) {
    FigureWorst& f = result.figures[i];
    if (std::isnan(f.worst)) continue;
    const double sense = kFigureFields[i].worst == FigureSense::Highest ? 1 : -1;
    const SearchResult found = LocalSearch(
        [&](const std::vector<double>& x) { return Score(evaluate(x), i); }, f.at, sense * f.worst);
    if (found.score > sense * f.worst) {
      f.worst = sense * found.score;
      f.at = found.x;
    }
    // A dimension the worst does not depend on goes back to its centre, so that the
    // point named holds only what makes it the worst.
    for (std::size_t j = 0; j < k; ++j) {
      if (f.at[j] == 0) continue;
      std::vector<double> x = f.at;
      x[j] = 0;
      // An equal score is enough to recentre. Each trial starts from the point the earlier ones
      // left, so of two dimensions that can stand in for each other, one stays. A fault scores NaN
      // and keeps the old coordinate.
      if (Score(evaluate(x), i) >= sense * f.worst) f.at = x;
    }
    f.corner = std::all_of(f.at.begin(), f.at.end(), [](double c) { return c == -1 || c == 0 || c == 1; });
  }
  return result;
}

}  // namespace sepic
