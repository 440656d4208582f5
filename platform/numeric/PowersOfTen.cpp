#include "platform/numeric/PowersOfTen.h"

#include <bit>
#include <cstddef>

#include "platform/numeric/PowersOfTenTables.h"

namespace sepic {

Extended NearestExtendedPowerOfTen(int k) {
  return Extended::FromBits(kExtendedPowersOfTen[static_cast<std::size_t>(k - kMinExtendedPowerOfTen)]);
}

double SmallestDoubleNotBelowPowerOfTen(int k) {
  return std::bit_cast<double>(
      kDoubleCeilingsOfPowersOfTen[static_cast<std::size_t>(k - kMinDoublePowerOfTen)]);
}

}  // namespace sepic
