#include "design/losses/CoreLoss.h"

#include <cmath>
#include <numbers>
#include "platform/numeric/PortableMath.h"

namespace sepic {

IgseCore PrepareCore(const CoreData& core) {
  const double a = core.alpha;
  // The integral of |cos t|^a over a whole turn, in closed form with the gamma function.
  const double cosineIntegral =
      2.0 * std::sqrt(std::numbers::pi) * portable::tgamma((a + 1.0) / 2.0) / portable::tgamma(a / 2.0 + 1.0);
  const double ki = core.k / (portable::pow(2.0 * std::numbers::pi, a - 1.0) * cosineIntegral *
                              portable::pow(2.0, core.beta - a));
  return {core, ki};
}

double CoreLoss(const IgseCore& c, double voltSeconds, double rise, double fall, double f) {
  const double swing = std::fabs(voltSeconds) / (c.core.N * c.core.Ae);
  if (swing == 0) return 0;
  const double exponent = 1.0 - c.core.alpha;
  const auto share = [exponent](double fraction) {
    return fraction > 0 ? portable::pow(fraction, exponent) : 0.0;
  };
  return c.ki * portable::pow(swing, c.core.beta) * portable::pow(f, c.core.alpha) *
         (share(rise) + share(fall)) * c.core.Ve;
}

}  // namespace sepic
