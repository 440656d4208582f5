#include "report/RoundToPlaces.h"

#include <cmath>

#include "platform/numeric/Extended.h"
#include "platform/numeric/ExtendedPrecision.h"
#include "platform/numeric/PowersOfTen.h"

namespace sepic {
namespace {

// floor(x * scale + 0.5) * step, with the sum stored as a double (the store is where
// a huge x overflows) and the product formed with the extended step (the extended
// value nearest to 1/scale), not a division.
double RoundScaled(double x, double scale, Extended step) {
  const double shifted = StoreDouble(Extended(x) * Extended(scale) + Extended(0.5), "");
  // The sum is never -0 (x*scale + 0.5 only cancels to +0), so its floor is +0 or
  // at most -1 and the product below is never -0 either.
  const double whole = std::floor(shifted);
  return StoreDouble(Extended(whole) * step, "");
}

}  // namespace

double RoundToPlaces(double x, int places) {
  const ExtendedPrecisionGuard precision;
  if (!std::isfinite(x)) return x;
  switch (places) {
    case 2:
      return RoundScaled(x, 100.0, NearestExtendedPowerOfTen(-2));
    case 4:
      return RoundScaled(x, 10000.0, NearestExtendedPowerOfTen(-4));
    default:  // 0 places, the only other count the report asks for
      return std::floor(StoreDouble(Extended(x) + Extended(0.5), ""));
  }
}

}  // namespace sepic
