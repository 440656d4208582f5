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

  friend Extended operator+(Extended a, Extended b);
  friend Extended operator-(Extended a, Extended b);
  friend Extended operator*(Extended a, Extended b);
  friend Extended operator/(Extended a, Extended b);

 private:
  constexpr Extended(long double value, std::optional<FaultKind> fault) : value_(value), fault_(fault) {}

  long double value_;
  std::optional<FaultKind> fault_;
};

// Rounds to the nearest double as the x87 store does. Throws FloatingPointFault
// naming `quantity` when the value carries a fault, or when it is finite but its
// rounded result exceeds the largest double (a value that rounds to the largest
// double is fine).
double StoreDouble(Extended x, const char* quantity);

}  // namespace sepic
