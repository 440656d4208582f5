#pragma once

namespace sepic {

// Exact decimal powers for the number conversions, computed once from big integers.

// Largest k for which 10^k is inside the extended range (10^4932 < 1.19e4932).
inline constexpr int kMaxExtendedPowerOfTen = 4932;
// Smallest k served by NearestExtendedPowerOfTen (the formatter needs 10^-291 and up).
inline constexpr int kMinExtendedPowerOfTen = -400;

// The 80-bit extended value nearest to 10^k (ties to even), for
// kMinExtendedPowerOfTen <= k <= kMaxExtendedPowerOfTen. Exact for 0 <= k <= 27.
long double NearestExtendedPowerOfTen(int k);

// The smallest double that is >= 10^k, for -324 <= k <= 309 (+inf for k = 309).
// Lets a double be compared with an exact power of ten: x >= 10^k <=> x >= this.
double SmallestDoubleNotBelowPowerOfTen(int k);

}  // namespace sepic
