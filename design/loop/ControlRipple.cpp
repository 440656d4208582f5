#include "design/loop/ControlRipple.h"

#include <algorithm>
#include <array>
#include <cmath>
#include "platform/numeric/PortableMath.h"
#include <numbers>

namespace sepic {
namespace {

constexpr int kHarmonics = 64;
constexpr int kSamples = 1024;  // a period, for the harmonics and the waveform

}  // namespace

double ControlRipple(const RippleStage& st, const Compensator& c) {
  const double T = 1 / st.F;
  std::array<double, kSamples> diode{};
  for (int n = 0; n < kSamples; ++n) {
    const double t = static_cast<double>(n) / kSamples;  // a fraction of the period
    if (t >= st.D) diode[n] = st.peak - st.drop * (t - st.D) / (1 - st.D);
  }
  // e^(j 2 pi m / N): every harmonic's phase at every sample is one of these.
  std::array<std::complex<double>, kSamples> turn{};
  for (int m = 0; m < kSamples; ++m) {
    const double angle = 2 * std::numbers::pi * m / kSamples;
    turn[m] = {portable::cos(angle), portable::sin(angle)};
  }
  std::array<double, kSamples> vc{};
  for (int k = 1; k <= kHarmonics; ++k) {
    std::complex<double> ik = 0;
    for (int n = 0; n < kSamples; ++n) ik += diode[n] * std::conj(turn[(k * n) % kSamples]);
    ik /= kSamples;
    const std::complex<double> s(0, 2 * std::numbers::pi * k / T);
    const std::complex<double> cap = st.ESR + 1.0 / (s * st.Cout);
    const std::complex<double> vo = ik * cap * st.R / (cap + st.R);
    // Lanczos' sigma factor: the cut-off series rings at a step (the ESR's) without it.
    const double x = std::numbers::pi * k / (kHarmonics + 1);
    const std::complex<double> vck = -CompensatorGain(c, k / T) * vo * (portable::sin(x) / x);
    for (int n = 0; n < kSamples; ++n) vc[n] += 2 * (vck * turn[(k * n) % kSamples]).real();
  }
  const auto [low, high] = std::minmax_element(vc.begin(), vc.end());
  return *high - *low;
}

}  // namespace sepic
