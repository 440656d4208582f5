#pragma once

#include <cmath>
#include "platform/numeric/PortableMath.h"

#include "design/loop/LoopDesign.h"
#include "design/tolerance/Random.h"

namespace sepic {

// The margins of loop gain `T` from `from` to `to` Hz, as FindMargins defines them (the
// crossover the last 0 dB crossing, the least phase margin at any crossing where the
// gain falls, the gain margin at the first -180 degree crossing above it), on a grid a
// fifth as dense:
// 40 points a decade still see every crossing of the stage's fourth-order plant with
// a fixed compensator, and a sample of a Monte Carlo run pays for 110 responses
// instead of 540. Each crossing refined by bisection to 2^-40 of its grid step. Only
// arithmetic, square roots and the portable functions of Random.h: the same bits on
// every edition, as the samples' other figures.
//   Ex: the nominal loop -> FindMargins' fc, pm and gm within 1e-9 relative
template <typename LoopGain>
LoopMargins SampleMargins(LoopGain&& T, double from, double to) {
  constexpr double kPointsPerDecade = 40;
  constexpr int kBisections = 40;
  LoopMargins result;
  constexpr double kLn10 = 2.302585092994046;
  const double span = PortableLog(to / from);
  const int steps = static_cast<int>(std::ceil(span / kLn10 * kPointsPerDecade));
  const double ratio = PortableExp(span / steps);
  // |T|^2 against 1 rather than |T|: no library rounding decides a crossing.
  const auto squared = [](std::complex<double> z) { return z.real() * z.real() + z.imag() * z.imag(); };
  const auto refine = [&](auto g, double a, double b) {
    const bool low = g(a) > 0;
    for (int i = 0; i < kBisections; ++i) {
      const double mid = std::sqrt(a * b);
      ((g(mid) > 0) == low ? a : b) = mid;
    }
    return std::sqrt(a * b);
  };
  const auto gain = [&](double f) { return squared(T(f)) - 1; };
  const auto phase = [&](double f) { return (-T(f)).imag(); };
  double previous = from;
  std::complex<double> before = T(from);
  for (int k = 1; k <= steps; ++k) {
    const double f = k == steps ? to : previous * ratio;
    const std::complex<double> now = T(f);
    if ((squared(before) > 1) != (squared(now) > 1)) {
      ++result.crossings;
      result.fc = refine(gain, previous, f);
      // Only where the gain falls through 0 dB is 180 deg + arg T a margin.
      if (squared(before) > 1) {
        const std::complex<double> t = -T(*result.fc);
        const double pm = PortableAtan2(t.imag(), t.real()) * 180 / 3.141592653589793;
        result.pm = result.pm ? std::min(*result.pm, pm) : pm;
      }
      result.fgm.reset();
      result.gm.reset();
    }
    if (result.fc && !result.fgm && f > *result.fc && ((-before).imag() > 0) != ((-now).imag() > 0) &&
        (-now).real() > 0) {
      result.fgm = refine(phase, previous, f);
      result.gm = -10 * PortableLog(squared(T(*result.fgm))) / kLn10;
    }
    previous = f;
    before = now;
  }
  return result;
}

}  // namespace sepic
