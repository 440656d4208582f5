#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "design/tolerance/Study.h"

namespace sepic {

// The worst case over the tolerance box. Coordinates run from -1 (a dimension's low
// end) through 0 (its centre) to +1 (its high end), each half scaled to its own half
// of the tolerance.

// The local search: from `start`, steps along each axis of 1, 1/2 ... 1/32 of a half
// range, each kept when it raises `score` (NaN is never a rise), each size repeated
// until none rises, within the box. Returns the best point and its score.
//   Ex: score(x) = -(x0 - 0.3)^2 from {1} -> x0 within 1/32 of 0.3 (the worst inside)
struct SearchResult {
  std::vector<double> x;
  double score;
};
template <typename Score>
SearchResult LocalSearch(Score&& score, std::vector<double> start, double startScore);

// The values (multipliers, the ambient) at box coordinates `x`.
std::vector<double> ValuesAt(const ToleranceStudy& study, const std::vector<double>& x);

// One figure's worst: the nominal, the worst found and its coordinates (each -1 or +1
// at a corner, 0 for a dimension the worst does not depend on; `corner` false when one
// lies between), and each dimension's swing: the figure at its high end less the
// figure at its low end, the others at the centre, ranked by size (NaN last).
struct FigureWorst {
  double nominal = NAN;
  double worst = NAN;  // NaN: no point of the box rated it
  std::vector<double> at;
  bool corner = true;
  std::vector<std::pair<std::size_t, double>> swings;  // dimension, swing
  double lowest = NAN, highest = NAN;                  // over every point evaluated: the histogram's range
};

struct WorstCase {
  SampleOutcome nominal;
  std::array<FigureWorst, kFigureCount> figures;
  std::uint64_t evaluations = 0;
  std::uint64_t corners = 0, cornersWithoutSolution = 0;
  std::optional<FloatingPointFault> cornerFault;  // the first corner's with none
  std::vector<double> cornerFaultAt;
};

// Up to kFullCornerDimensions dimensions every corner is evaluated; beyond, each
// figure's corner by the signs of its swings. Then a local search from each figure's
// worst corner.
inline constexpr std::size_t kFullCornerDimensions = 10;
WorstCase FindWorstCase(const ToleranceStudy& study);

}  // namespace sepic

#include "design/tolerance/LocalSearch.inl"
