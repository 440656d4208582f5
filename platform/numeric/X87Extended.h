#pragma once

#include <cfloat>
#include <cmath>
#include <compare>
#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/numeric/ExtendedBits.h"

// Whether long double is the x87's 80-bit extended format on this target.
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
#define SEPIC_HAS_X87_LONG_DOUBLE 1
#else
#define SEPIC_HAS_X87_LONG_DOUBLE 0
#endif

#if SEPIC_HAS_X87_LONG_DOUBLE

// The extended arithmetic done by the x87 itself, with the same contract as the
// software arithmetic (platform/numeric/SoftExtended.h). Values stay long double between
// operations; bits cross over only where asked for. The only code that reads long
// double.
namespace sepic::x87 {

using Value = long double;

class Outcome {
 public:
  // Implicit: a plain value is an outcome without a fault.
  Outcome(long double value, std::optional<FaultKind> fault = std::nullopt) : value_(value), fault_(fault) {}
  long double value() const { return value_; }
  std::optional<FaultKind> fault() const { return fault_; }

 private:
  long double value_;
  std::optional<FaultKind> fault_;
};

inline long double FromBits(ExtendedBits x) {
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

inline long double FromDouble(double value) {
  return value;
}
inline long double FromInteger(std::uint64_t value) {
  return static_cast<long double>(value);
}
inline bool IsFinite(long double x) {
  return std::isfinite(x);
}
inline double ToDouble(long double x) {
  return static_cast<double>(x);
}
// The x87's own integer store, in the default rounding mode (ties to even). Written
// out rather than called as llrint, which lives in the maths library: the console
// would load that library on every run for this one instruction.
inline std::uint64_t NearestInteger(long double x) {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
  long long integer;
  __asm__("fistpll %0" : "=m"(integer) : "t"(x) : "st");
  return static_cast<std::uint64_t>(integer);
#else
  return static_cast<std::uint64_t>(std::llrint(x));
#endif
}
inline std::partial_ordering Compare(long double a, long double b) {
  return a <=> b;
}

namespace detail {

inline Outcome Exact(long double value) {
  return {value, std::nullopt};
}

// A result that left the extended range although its operands were finite.
inline Outcome InRange(long double result, long double x, long double y) {
  if (std::isinf(result) && std::isfinite(x) && std::isfinite(y)) return {result, FaultKind::Overflow};
  return Exact(result);
}

// Invalid operations and divisions by zero are answered without running them, so
// that they leave no flag behind in the unit's status word.
inline Outcome Invalid() {
  return {FromBits(kExtendedIndefinite), FaultKind::Invalid};
}
inline Outcome ZeroDivide(long double x, long double y) {
  const bool negative = std::signbit(x) != std::signbit(y);
  return {negative ? -HUGE_VALL : HUGE_VALL, FaultKind::ZeroDivide};
}

}  // namespace detail

inline Outcome Add(long double x, long double y) {
  if (std::isinf(x) && std::isinf(y) && std::signbit(x) != std::signbit(y)) return detail::Invalid();
  return detail::InRange(x + y, x, y);
}

inline Outcome Subtract(long double x, long double y) {
  if (std::isinf(x) && std::isinf(y) && std::signbit(x) == std::signbit(y)) return detail::Invalid();
  return detail::InRange(x - y, x, y);
}

inline Outcome Multiply(long double x, long double y) {
  if ((x == 0 && std::isinf(y)) || (std::isinf(x) && y == 0)) return detail::Invalid();
  return detail::InRange(x * y, x, y);
}

inline Outcome Divide(long double x, long double y) {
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
