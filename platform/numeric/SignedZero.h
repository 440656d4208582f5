#pragma once

namespace sepic {

// The part of a plain double figure at or above zero, the same on every compiler:
// x when x > 0, else +0 (a negative x and -0 alike); NaN stays NaN.
//   Ex: AtLeastZero(3) -> 3,  AtLeastZero(-2) -> +0,  AtLeastZero(-0.0) -> +0
// Why not std::max(x, 0.0): by the language that is x for x = -0, but a compiler may
// lower it to a hardware maximum that orders -0 below +0 (clang 14 makes it WebAssembly's
// f64.max), so one expression gave -0 natively and +0 in the web edition. This form is
// that maximum itself (+0 for either zero, NaN through), so no lowering changes it.
inline double AtLeastZero(double x) {
  return x <= 0.0 ? 0.0 : x;
}

// x with a zero as +0, every other value (NaN too) unchanged: for a figure such as a
// loss, whose zero is "0" to an engineer and never "-0" however its factors' signs fell.
//   Ex: PositiveZero(-0.0) -> +0,  PositiveZero(-2) -> -2
// -0 + +0 is +0 when rounding to nearest, and no compiler may drop the addition of +0
// without being told that zeros' signs don't matter.
inline double PositiveZero(double x) {
  return x + 0.0;
}

}  // namespace sepic
