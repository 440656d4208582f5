#include "platform/Extended.h"

namespace sepic {
namespace {

bool AnyNan(long double a, long double b) { return std::isnan(a) || std::isnan(b); }

// A result that left the extended range although its operands were finite.
Extended CheckRange(long double result, long double a, long double b) {
  if (std::isinf(result) && std::isfinite(a) && std::isfinite(b)) {
    return Extended::Faulted(FaultKind::Overflow);
  }
  return Extended::Exact(result);
}

Extended Sum(long double a, long double b) {
  if (AnyNan(a, b)) return Extended::Exact(a + b);
  if (std::isinf(a) && std::isinf(b) && std::signbit(a) != std::signbit(b)) {
    return Extended::Faulted(FaultKind::Invalid);
  }
  return CheckRange(a + b, a, b);
}

}  // namespace

Extended operator+(Extended a, Extended b) {
  if (a.fault_) return a;
  if (b.fault_) return b;
  return Sum(a.value_, b.value_);
}

Extended operator-(Extended a, Extended b) {
  if (a.fault_) return a;
  if (b.fault_) return b;
  return Sum(a.value_, -b.value_);
}

Extended operator*(Extended a, Extended b) {
  if (a.fault_) return a;
  if (b.fault_) return b;
  const long double x = a.value_;
  const long double y = b.value_;
  if (AnyNan(x, y)) return Extended::Exact(x * y);
  if ((x == 0 && std::isinf(y)) || (std::isinf(x) && y == 0)) return Extended::Faulted(FaultKind::Invalid);
  return CheckRange(x * y, x, y);
}

Extended operator/(Extended a, Extended b) {
  if (a.fault_) return a;
  if (b.fault_) return b;
  const long double x = a.value_;
  const long double y = b.value_;
  if (AnyNan(x, y)) return Extended::Exact(x / y);
  if (y == 0) {
    if (x == 0) return Extended::Faulted(FaultKind::Invalid);
    if (std::isinf(x)) return Extended::Exact(x / y);
    return Extended::Faulted(FaultKind::ZeroDivide);
  }
  if (std::isinf(x) && std::isinf(y)) return Extended::Faulted(FaultKind::Invalid);
  return CheckRange(x / y, x, y);
}

double StoreDouble(Extended x, const char* quantity) {
  if (x.fault()) throw FloatingPointFault(*x.fault(), quantity);
  const long double v = x.value();
  const double stored = static_cast<double>(v);
  if (std::isinf(stored) && std::isfinite(v)) throw FloatingPointFault(FaultKind::Overflow, quantity);
  return stored;
}

}  // namespace sepic
