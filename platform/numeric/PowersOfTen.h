#pragma once

#include "platform/numeric/Extended.h"

namespace sepic {

// Exact decimal powers for the number conversions, from tables of exact bits
// (platform/numeric/PowersOfTenTables.cpp, written by tools/GeneratePowersOfTen).

// Largest k for which 10^k is inside the extended range (10^4932 < 1.19e4932).
inline constexpr int kMaxExtendedPowerOfTen = 4932;
// Smallest k served by NearestExtendedPowerOfTen (the formatter needs 10^-291 and up).
inline constexpr int kMinExtendedPowerOfTen = -400;

// Smallest k served by SmallestDoubleNotBelowPowerOfTen: 10^-324 is below the
// smallest denormal double 2^-1074 (about 4.94e-324).
inline constexpr int kMinDoublePowerOfTen = -324;
// Largest k served by SmallestDoubleNotBelowPowerOfTen: 10^309 is above the largest double.
inline constexpr int kMaxDoublePowerOfTen = 309;

// The 80-bit extended value nearest to 10^k (ties to even), for
// kMinExtendedPowerOfTen <= k <= kMaxExtendedPowerOfTen. Exact for 0 <= k <= 27.
Extended NearestExtendedPowerOfTen(int k);

// The smallest double that is >= 10^k, for -324 <= k <= 309 (+inf for k = 309).
// Lets a double be compared with an exact power of ten: x >= 10^k <=> x >= this.
double SmallestDoubleNotBelowPowerOfTen(int k);

}  // namespace sepic
