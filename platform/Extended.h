#pragma once

#include <cmath>
#include <limits>
#include <optional>

#include "platform/FloatingPointFault.h"

namespace sepic {

// long double is the x87 80-bit extended format on our targets: 64-bit significand.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended format");

// An 80-bit extended value under checked arithmetic: + - * / behave as on an x87
// with invalid operation, division by zero and overflow unmasked, without traps.
//
// A faulting operation does not throw; it yields a value that carries the fault, and
// every later operation passes the first fault on. When both operands carry one, the
// left operand's wins, so a formula reports the fault a left-to-right evaluation
// meets first, whatever order the compiler evaluates the operands in. The fault
// surfaces when the value is stored (StoreDouble) or inspected (fault()).
//
// Faults, exactly:
//   finite non-zero / +-0                      -> ZeroDivide  (inf / 0 is inf, no fault)
//   0/0, inf/inf, 0*inf, inf-inf, inf + -inf   -> Invalid
//   a finite-operand result beyond the range   -> Overflow
// Quiet NaN operands propagate silently; underflow, denormals and inexact results
// never fault. No global floating-point state is read or left behind.
class Extended {
 public:
  constexpr Extended(double value) : value_(value) {}  // NOLINT: doubles enter formulas freely
  static constexpr Extended Exact(long double value) { return Extended(value, std::nullopt); }
  static constexpr Extended Faulted(FaultKind kind) { return Extended(0.0L, kind); }

  constexpr long double value() const { return value_; }
  constexpr std::optional<FaultKind> fault() const { return fault_; }

  friend Extended operator+(Extended a, Extended b) { return Combine(a, b, &Sum); }
  friend Extended operator-(Extended a, Extended b) { return Combine(a, b, &Difference); }
  friend Extended operator*(Extended a, Extended b) { return Combine(a, b, &Product); }
  friend Extended operator/(Extended a, Extended b) { return Combine(a, b, &Quotient); }

 private:
  constexpr Extended(long double value, std::optional<FaultKind> fault) : value_(value), fault_(fault) {}

  // The first fault, left operand first, passes on; otherwise the operation runs.
  static Extended Combine(Extended a, Extended b, Extended (*operation)(long double, long double)) {
    if (a.fault_) return a;
    if (b.fault_) return b;
    return operation(a.value_, b.value_);
  }

  static bool AnyNan(long double x, long double y) { return std::isnan(x) || std::isnan(y); }

  // A result that left the extended range although its operands were finite.
  static Extended InRange(long double result, long double x, long double y) {
    if (std::isinf(result) && std::isfinite(x) && std::isfinite(y)) return Faulted(FaultKind::Overflow);
    return Exact(result);
  }

  static Extended Sum(long double x, long double y) {
    if (std::isinf(x) && std::isinf(y) && std::signbit(x) != std::signbit(y)) {
      return Faulted(FaultKind::Invalid);
    }
    return InRange(x + y, x, y);
  }

  static Extended Difference(long double x, long double y) { return Sum(x, -y); }

  static Extended Product(long double x, long double y) {
    if ((x == 0 && std::isinf(y)) || (std::isinf(x) && y == 0)) return Faulted(FaultKind::Invalid);
    return InRange(x * y, x, y);
  }

  static Extended Quotient(long double x, long double y) {
    if (AnyNan(x, y)) return Exact(x / y);
    if (y == 0) {
      if (x == 0) return Faulted(FaultKind::Invalid);
      return std::isinf(x) ? Exact(x / y) : Faulted(FaultKind::ZeroDivide);
    }
    if (std::isinf(x) && std::isinf(y)) return Faulted(FaultKind::Invalid);
    return InRange(x / y, x, y);
  }

  long double value_;
  std::optional<FaultKind> fault_;
};

// Throws the fault a stored value meets; out of line, as it is the rare path.
[[noreturn]] void ThrowFault(FaultKind kind, const char* quantity);

// Rounds to the nearest double as the x87 store does. Throws FloatingPointFault
// naming `quantity` when the value carries a fault, or when it is finite but its
// rounded result exceeds the largest double (a value that rounds to the largest
// double is fine).
inline double StoreDouble(Extended x, const char* quantity) {
  if (x.fault()) ThrowFault(*x.fault(), quantity);
  const long double v = x.value();
  const double stored = static_cast<double>(v);
  if (std::isinf(stored) && std::isfinite(v)) ThrowFault(FaultKind::Overflow, quantity);
  return stored;
}

}  // namespace sepic
