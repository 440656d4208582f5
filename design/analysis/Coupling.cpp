#include "design/analysis/Coupling.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace sepic {

PartsInUse RippleInductances(const PartsInUse& parts, std::optional<double> k) {
  if (!k) return parts;
  const double mutual = *k * std::sqrt(parts.L1 * parts.L2);
  const double determinant = parts.L1 * parts.L2 - mutual * mutual;
  PartsInUse effective = parts;
  effective.L1 = determinant / (parts.L2 - mutual);
  effective.L2 = determinant / (parts.L1 - mutual);
  return effective;
}

PartsInUse CoupledRippleParts(const PartsInUse& parts, double k, double alone1, double alone2) {
  const double mutual = k * std::sqrt(parts.L1 * parts.L2);
  const double determinant = parts.L1 * parts.L2 - mutual * mutual;
  const double voltSeconds1 = alone1 * parts.L1;
  const double voltSeconds2 = alone2 * parts.L2;
  PartsInUse effective = parts;
  effective.L1 = voltSeconds1 * determinant / (parts.L2 * voltSeconds1 - mutual * voltSeconds2);
  effective.L2 = voltSeconds2 * determinant / (parts.L1 * voltSeconds2 - mutual * voltSeconds1);
  return effective;
}

double CouplingBend(const DesignInputs& in, const PartsInUse& parts, double k, double duty,
                    const WindingCurrents& rises) {
  const double mutual = k * std::sqrt(parts.L1 * parts.L2);
  const double determinant = parts.L1 * parts.L2 - mutual * mutual;
  if (!(determinant > 0)) return std::numeric_limits<double>::infinity();  // K rounds to 1
  const double ripple1 = std::fabs(rises.L1), ripple2 = std::fabs(rises.L2);
  const double drop1 = ripple1 * in.RL1;
  const double drop2 = ripple2 * (in.RL2 + in.Rcp);
  const double onTime = duty / in.F;
  const double bend1 = onTime * (parts.L2 * drop1 + mutual * drop2) / determinant;
  const double bend2 = onTime * (parts.L1 * drop2 + mutual * drop1) / determinant;
  return std::max(bend1, bend2) / std::max(ripple1, ripple2);
}

double LeakageResonance(const PartsInUse& parts, double k) {
  const double leakage = parts.L1 + parts.L2 - 2.0 * k * std::sqrt(parts.L1 * parts.L2);
  return 1.0 / (2.0 * std::numbers::pi * std::sqrt(leakage * parts.Cp));
}

}  // namespace sepic
