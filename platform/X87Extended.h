#pragma once

#include <cfloat>
#include <cmath>
#include <compare>
#include <cstdint>
#include <cstring>

#include "platform/ExtendedBits.h"

// Whether long double is the x87's 80-bit extended format on this target.
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
#define SEPIC_HAS_X87_LONG_DOUBLE 1
#else
#define SEPIC_HAS_X87_LONG_DOUBLE 0
#endif

#if SEPIC_HAS_X87_LONG_DOUBLE

// The extended arithmetic done by the x87 itself, on the same bits as the software
// arithmetic. The only code that reads long double.
namespace sepic::x87 {

inline long double ToLongDouble(ExtendedBits x) {
  long double value = 0;
  std::memcpy(&value, &x.significand, sizeof x.significand);
  std::memcpy(reinterpret_cast<unsigned char*>(&value) + sizeof x.significand, &x.signExponent,
              sizeof x.signExponent);
  return value;
}

inline ExtendedBits ToBits(long double value) {
  ExtendedBits x{};
  std::memcpy(&x.significand, &value, sizeof x.significand);
  std::memcpy(&x.signExponent, reinterpret_cast<const unsigned char*>(&value) + sizeof x.significand,
              sizeof x.signExponent);
  return x;
}

inline ExtendedBits FromDouble(double value) { return ToBits(value); }
inline ExtendedBits FromInteger(std::uint64_t value) { return ToBits(static_cast<long double>(value)); }
inline double ToDouble(ExtendedBits x) { return static_cast<double>(ToLongDouble(x)); }
inline std::uint64_t NearestInteger(ExtendedBits x) {
  return static_cast<std::uint64_t>(std::llrint(ToLongDouble(x)));  // ties to even by default
}
inline std::partial_ordering Compare(ExtendedBits a, ExtendedBits b) {
  return ToLongDouble(a) <=> ToLongDouble(b);
}

namespace detail {

inline ExtendedOutcome Exact(long double value) { return {ToBits(value), std::nullopt}; }

// A result that left the extended range although its operands were finite.
inline ExtendedOutcome InRange(long double result, long double x, long double y) {
  if (std::isinf(result) && std::isfinite(x) && std::isfinite(y)) return {ToBits(result), FaultKind::Overflow};
  return Exact(result);
}

// Invalid operations and divisions by zero are answered without running them, so
// that they leave no flag behind in the unit's status word.
inline ExtendedOutcome Invalid() { return {kExtendedIndefinite, FaultKind::Invalid}; }
inline ExtendedOutcome ZeroDivide(long double x, long double y) {
  const bool negative = std::signbit(x) != std::signbit(y);
  return {ExtendedBits{static_cast<std::uint16_t>((negative ? kExtendedSignBit : 0) | kExtendedExponentMask),
                       kExtendedIntegerBit},
          FaultKind::ZeroDivide};
}

}  // namespace detail

inline ExtendedOutcome Add(ExtendedBits a, ExtendedBits b) {
  const long double x = ToLongDouble(a);
  const long double y = ToLongDouble(b);
  if (std::isinf(x) && std::isinf(y) && std::signbit(x) != std::signbit(y)) return detail::Invalid();
  return detail::InRange(x + y, x, y);
}

inline ExtendedOutcome Subtract(ExtendedBits a, ExtendedBits b) {
  const long double x = ToLongDouble(a);
  const long double y = ToLongDouble(b);
  if (std::isinf(x) && std::isinf(y) && std::signbit(x) == std::signbit(y)) return detail::Invalid();
  return detail::InRange(x - y, x, y);
}

inline ExtendedOutcome Multiply(ExtendedBits a, ExtendedBits b) {
  const long double x = ToLongDouble(a);
  const long double y = ToLongDouble(b);
  if ((x == 0 && std::isinf(y)) || (std::isinf(x) && y == 0)) return detail::Invalid();
  return detail::InRange(x * y, x, y);
}

inline ExtendedOutcome Divide(ExtendedBits a, ExtendedBits b) {
  const long double x = ToLongDouble(a);
  const long double y = ToLongDouble(b);
  if (std::isnan(x) || std::isnan(y)) return detail::Exact(x / y);
  if (y == 0) {
    if (x == 0) return detail::Invalid();
    if (!std::isinf(x)) return detail::ZeroDivide(x, y);
    return detail::Exact(x / y);
  }
  if (std::isinf(x) && std::isinf(y)) return detail::Invalid();
  return detail::InRange(x / y, x, y);
}

}  // namespace sepic::x87

#endif
