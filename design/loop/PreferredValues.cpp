#include "design/loop/PreferredValues.h"

#include <array>
#include <cmath>
#include <span>
#include "platform/numeric/PortableMath.h"

namespace sepic {
namespace {

// The standard's tables, mantissas of one decade. The older series are not the rounded
// powers of the 24th root of ten (2.7, 3.0, 3.3 ...), so they are written out.
constexpr std::array<int, 12> kE12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<int, 24> kE24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                   33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr std::array<int, 96> kE96{
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143, 147, 150, 154, 158,
    162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210, 215, 221, 226, 232, 237, 243, 249, 255,
    261, 267, 274, 280, 287, 294, 301, 309, 316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412,
    422, 432, 442, 453, 464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

std::span<const int> Table(PreferredSeries series, double& scale) {
  switch (series) {
    case PreferredSeries::E12:
      scale = 10;
      return kE12;
    case PreferredSeries::E24:
      scale = 10;
      return kE24;
    case PreferredSeries::E96:
      scale = 100;
      return kE96;
  }
  scale = 10;
  return kE12;
}

}  // namespace

double NearestPreferred(double value, PreferredSeries series) {
  if (!(value > 0) || !std::isfinite(value)) return value;
  double scale = 1;
  const std::span<const int> table = Table(series, scale);
  const double decade = portable::pow(10.0, std::floor(portable::log10(value)));
  double best = value, bestDistance = INFINITY;
  // The decade's values and the next decade's first, which may be the nearest.
  for (int shift = 0; shift < 2; ++shift) {
    for (int mantissa : table) {
      const double candidate = mantissa * decade * (shift ? 10 : 1) / scale;
      const double distance = portable::abs(portable::log(candidate / value));
      if (distance < bestDistance) {
        bestDistance = distance;
        best = candidate;
      }
    }
  }
  return best;
}

}  // namespace sepic
