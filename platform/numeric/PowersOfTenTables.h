#pragma once

#include <array>
#include <cstdint>

#include "platform/numeric/PowersOfTen.h"

namespace sepic {

// 10^k = 10^(kPowerOfTenStep q) * 10^r with 0 <= r < kPowerOfTenStep: the table keeps
// the first factor to 128 bits, and the second is 5^r * 2^r, whose odd part fits 64
// bits (5^27 < 2^63), so that one product and one rounding give the nearest extended
// value. A few hundred entries instead of one per power.
inline constexpr int kPowerOfTenStep = 28;
inline constexpr int kMinPowerOfTenStep =
    (kMinExtendedPowerOfTen - (kPowerOfTenStep - 1)) / kPowerOfTenStep;  // rounded down
inline constexpr int kMaxPowerOfTenStep = kMaxExtendedPowerOfTen / kPowerOfTenStep;
static_assert(kMinExtendedPowerOfTen < 0 && kMinPowerOfTenStep * kPowerOfTenStep <= kMinExtendedPowerOfTen);

// 10^(kPowerOfTenStep q) rounded down to 128 significant bits:
// (high * 2^64 + low) * 2^exponent, the top bit of high set; below the exact power by
// less than one unit of low (equal where that is exact).
struct WidePowerOfTen {
  std::uint64_t high;
  std::uint64_t low;
  std::int32_t exponent;
};

// Written by tools/GeneratePowersOfTen; PowersOfTenTest checks every power served against
// the exact computation, so a stale file fails the tests.
extern const std::array<WidePowerOfTen, kMaxPowerOfTenStep - kMinPowerOfTenStep + 1> kSteppedPowersOfTen;
extern const std::array<std::uint64_t, kMaxDoublePowerOfTen - kMinDoublePowerOfTen + 1>
    kDoubleCeilingsOfPowersOfTen;

}  // namespace sepic
