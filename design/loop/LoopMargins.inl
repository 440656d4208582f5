// FindMargins, a template so that any loop gain can be judged (here with the designed
// compensator, in the tests with a known one).
#include <algorithm>
#include <cmath>
#include "platform/numeric/PortableMath.h"

namespace sepic {
namespace margins_detail {
// A grid this fine finds every crossing of a fourth-order plant's resonances.
inline constexpr double kPointsPerDecade = 200;
inline constexpr int kBisections = 48;  // 2^-48 of a grid step: far below rounding of fc
}  // namespace margins_detail

template <typename LoopGain>
LoopMargins FindMargins(LoopGain&& T, double from, double to) {
  using namespace margins_detail;
  LoopMargins result;
  const int steps = static_cast<int>(std::ceil(portable::log10(to / from) * kPointsPerDecade));
  const auto at = [&](int k) { return from * portable::pow(to / from, static_cast<double>(k) / steps); };
  // Refines a sign change of g between a and b.
  const auto refine = [&](auto g, double a, double b) {
    const bool low = g(a) > 0;
    for (int i = 0; i < kBisections; ++i) {
      const double mid = std::sqrt(a * b);
      ((g(mid) > 0) == low ? a : b) = mid;
    }
    return std::sqrt(a * b);
  };
  const auto gain = [&](double f) { return portable::log(portable::abs(T(f))); };
  // -T is real and positive where the phase of T is -180 deg (mod 360).
  const auto phase = [&](double f) { return (-T(f)).imag(); };
  double previous = from;
  std::complex<double> before = T(from);  // each grid point's T once
  for (int k = 1; k <= steps; ++k) {
    const double f = at(k);
    const std::complex<double> now = T(f);
    if ((portable::abs(before) > 1) != (portable::abs(now) > 1)) {
      ++result.crossings;
      result.fc = refine(gain, previous, f);
      // Only where the gain falls through 0 dB is 180 deg + arg T a margin; where it
      // rises out of a dip the phase there decides nothing.
      if (portable::abs(before) > 1) {
        const double pm = portable::arg(-T(*result.fc)) * 180 / 3.141592653589793;
        result.pm = result.pm ? std::min(*result.pm, pm) : pm;
      }
      result.fgm.reset();  // the gain margin counts above the last crossing
      result.gm.reset();
    }
    if (result.fc && !result.fgm && f > *result.fc && ((-before).imag() > 0) != ((-now).imag() > 0) &&
        (-now).real() > 0) {
      result.fgm = refine(phase, previous, f);
      result.gm = -20 * portable::log10(portable::abs(T(*result.fgm)));
    }
    previous = f;
    before = now;
  }
  return result;
}

}  // namespace sepic
