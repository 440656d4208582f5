#pragma once

#include <bit>
#include <compare>
#include <cstdint>

#include "platform/numeric/ExtendedBits.h"

// The 80-bit extended arithmetic of the x87 in portable C++: round to nearest, ties
// to even; denormals, infinities and quiet NaNs; every result bit for bit what the
// x87 gives with all exceptions masked, and the fault it would raise.
namespace sepic::soft {

// Values are held as their bits.
using Value = ExtendedBits;
using Outcome = ExtendedOutcome;

constexpr ExtendedBits FromBits(ExtendedBits x) {
  return x;
}
constexpr ExtendedBits ToBits(ExtendedBits x) {
  return x;
}
constexpr bool IsFinite(ExtendedBits x) {
  return (x.signExponent & kExtendedExponentMask) != kExtendedExponentMask;
}

ExtendedOutcome Add(ExtendedBits a, ExtendedBits b);
ExtendedOutcome Subtract(ExtendedBits a, ExtendedBits b);
ExtendedOutcome Multiply(ExtendedBits a, ExtendedBits b);
ExtendedOutcome Divide(ExtendedBits a, ExtendedBits b);

// Rounds to the nearest double as the x87 store does (denormal results rounded in
// place, +-inf past the largest double).
double ToDouble(ExtendedBits x);

// The nearest integer, ties to even, for a finite x with 0 <= x < 2^63.
std::uint64_t NearestInteger(ExtendedBits x);

// IEEE comparison: NaN is unordered, -0 equals +0.
std::partial_ordering Compare(ExtendedBits a, ExtendedBits b);

// Exact: every double and every 64-bit integer is an extended value. A NaN keeps its
// sign and payload and comes out quiet, as the x87 load leaves it.
constexpr ExtendedBits FromDouble(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const auto sign = static_cast<std::uint16_t>((bits >> 63) != 0 ? kExtendedSignBit : 0);
  const auto field = static_cast<int>((bits >> 52) & 0x7ff);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (field == 0x7ff) {
    if (fraction == 0) return {static_cast<std::uint16_t>(sign | kExtendedExponentMask), kExtendedIntegerBit};
    return {static_cast<std::uint16_t>(sign | kExtendedExponentMask),
            kExtendedIntegerBit | kExtendedQuietBit | (fraction << 11)};
  }
  if (field == 0) {
    if (fraction == 0) return {sign, 0};
    // fraction * 2^-1074, normalised: 2^-1074 = 2^(exponent - bias - 63) at exponent 15372.
    const int shift = std::countl_zero(fraction);
    return {static_cast<std::uint16_t>(sign | (15372 - shift)), fraction << shift};
  }
  return {static_cast<std::uint16_t>(sign | (field - 1023 + kExtendedExponentBias)),
          kExtendedIntegerBit | (fraction << 11)};
}

constexpr ExtendedBits FromInteger(std::uint64_t value) {
  if (value == 0) return {0, 0};
  const int shift = std::countl_zero(value);
  return {static_cast<std::uint16_t>(kExtendedExponentBias + 63 - shift), value << shift};
}

// 64 x 64 -> 128 and 128 / 64 without a 128-bit integer type; what the arithmetic
// uses where the compiler has none. Exposed so that they are tested everywhere.
struct Words128 {
  std::uint64_t high;
  std::uint64_t low;
  friend constexpr bool operator==(Words128, Words128) = default;
};
Words128 PortableMultiply(std::uint64_t a, std::uint64_t b);
// a * b: the compiler's 128-bit product where it has one, else PortableMultiply.
Words128 Multiply64(std::uint64_t a, std::uint64_t b);
// Quotient and remainder of n / d for n.high < d, so that the quotient fits 64 bits.
struct QuotientRemainder {
  std::uint64_t quotient;
  std::uint64_t remainder;
};
QuotientRemainder PortableDivide(Words128 n, std::uint64_t d);

}  // namespace sepic::soft
