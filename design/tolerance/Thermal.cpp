/*
 * Scales Rds from its 25 °C reference, linearly or as a power of absolute temperature computed as
 * exp(n log ratio), by the coefficient's size.
 */
#include "design/tolerance/Thermal.h"

#include "design/tolerance/Random.h"

namespace sepic {

double RdsScale(double coefficient, double temperature) {
  if (coefficient < kRdsExponentFrom) return 1 + coefficient * (temperature - kReferenceTemperature);
  const double ratio = (temperature + kKelvinAtZero) / (kReferenceTemperature + kKelvinAtZero);
  return PortableExp(coefficient * PortableLog(ratio));
}

}  // namespace sepic
