#pragma once

#include <cmath>
#include <compare>
#include <cstdint>
#include <optional>

#include "platform/numeric/ExtendedBits.h"
#include "platform/numeric/FloatingPointFault.h"
#include "platform/numeric/SoftExtended.h"
#include "platform/numeric/X87Extended.h"

// The arithmetic behind Extended: the x87 where long double is its format, the
// software one elsewhere or when SEPIC_SOFT_EXTENDED is set. Both give the same bits.
#if SEPIC_HAS_X87_LONG_DOUBLE && !(defined(SEPIC_SOFT_EXTENDED) && SEPIC_SOFT_EXTENDED)
#define SEPIC_EXTENDED_IS_X87 1
namespace sepic {
namespace extended_arithmetic = x87;
}
#else
#define SEPIC_EXTENDED_IS_X87 0
namespace sepic {
namespace extended_arithmetic = soft;
}
#endif

namespace sepic {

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
  // Implicit: doubles enter formulas freely.
  Extended(double value) : state_(extended_arithmetic::FromDouble(value)) {}
  static Extended FromBits(ExtendedBits bits) { return Extended(State(extended_arithmetic::FromBits(bits))); }
  static Extended FromInteger(std::uint64_t value) {
    return Extended(State(extended_arithmetic::FromInteger(value)));
  }
  static Extended Faulted(FaultKind kind) { return Extended(State(Value{}, kind)); }

  ExtendedBits bits() const { return extended_arithmetic::ToBits(state_.value()); }
  std::optional<FaultKind> fault() const { return state_.fault(); }
  bool IsFinite() const { return extended_arithmetic::IsFinite(state_.value()); }

  // The nearest double, as the x87 store rounds; +-inf past the largest double. The
  // fault check is StoreDouble's.
  double RoundToDouble() const { return extended_arithmetic::ToDouble(state_.value()); }
  // The nearest integer, ties to even, for a value with 0 <= value < 2^63.
  std::uint64_t NearestInteger() const { return extended_arithmetic::NearestInteger(state_.value()); }

  friend Extended operator+(Extended a, Extended b) { return Combine(a, b, &extended_arithmetic::Add); }
  friend Extended operator-(Extended a, Extended b) { return Combine(a, b, &extended_arithmetic::Subtract); }
  friend Extended operator*(Extended a, Extended b) { return Combine(a, b, &extended_arithmetic::Multiply); }
  friend Extended operator/(Extended a, Extended b) { return Combine(a, b, &extended_arithmetic::Divide); }

  // IEEE comparison of the values (NaN unordered, -0 == +0); faults play no part.
  friend std::partial_ordering operator<=>(Extended a, Extended b) {
    return extended_arithmetic::Compare(a.state_.value(), b.state_.value());
  }
  friend bool operator==(Extended a, Extended b) { return (a <=> b) == 0; }

 private:
  // The back end's own form of a value (long double for the x87, the bits otherwise)
  // and of a value with its fault.
  using Value = extended_arithmetic::Value;
  using State = extended_arithmetic::Outcome;

  explicit Extended(State state) : state_(state) {}

  // The first fault, left operand first, passes on; otherwise the operation runs.
  static Extended Combine(Extended a, Extended b, State (*operation)(Value, Value)) {
    if (a.fault()) return a;
    if (b.fault()) return b;
    return Extended(operation(a.state_.value(), b.state_.value()));
  }

  State state_;
};

// Throws the fault a stored value meets; out of line, as it is the rare path.
[[noreturn]] void ThrowFault(FaultKind kind, const char* quantity);

// Rounds to the nearest double as the x87 store does. Throws FloatingPointFault
// naming `quantity` when the value carries a fault, or when it is finite but its
// rounded result exceeds the largest double (a value that rounds to the largest
// double is fine).
inline double StoreDouble(Extended x, const char* quantity) {
  if (x.fault()) ThrowFault(*x.fault(), quantity);
  const double stored = x.RoundToDouble();
  if (std::isinf(stored) && x.IsFinite()) ThrowFault(FaultKind::Overflow, quantity);
  return stored;
}

}  // namespace sepic
