// SteadyTemperature, a template so that any loss model can be solved (the stage's, and
// the tests' hand-worked ones).
#include <cmath>

namespace sepic {
namespace thermal_detail {
inline constexpr int kScanSteps = 200;  // 2 K steps from 0 °C to the cap: no crossing jumps
inline constexpr int kBisections = 80;
}  // namespace thermal_detail

template <typename Loss>
std::optional<double> SteadyTemperature(double ambient, double theta, Loss&& loss) {
  using namespace thermal_detail;
  const auto excess = [&](double t) { return ambient + theta * loss(t) - t; };  // > 0: hotter than t
  if (!(ambient < kRunawayCap)) return std::nullopt;
  if (!(excess(ambient) > 0)) return ambient;
  const double step = (kRunawayCap - ambient) / kScanSteps;
  double low = ambient;
  for (int k = 1; k <= kScanSteps; ++k) {
    const double high = ambient + k * step;
    const double e = excess(high);
    if (std::isnan(e)) return std::nullopt;
    if (e <= 0) {
      double a = low, b = high;
      for (int i = 0; i < kBisections && b - a > 0; ++i) {
        const double mid = a + (b - a) / 2;
        if (mid <= a || mid >= b) break;
        (excess(mid) > 0 ? a : b) = mid;
      }
      return b;
    }
    low = high;
  }
  return std::nullopt;
}

}  // namespace sepic
