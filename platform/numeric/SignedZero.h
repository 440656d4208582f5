#pragma once

namespace sepic {

// The part of a plain double figure at or above zero, the same on every compiler:
// x when x > 0, else +0 (a negative x and -0 alike); NaN stays NaN.
//   Ex: AtLeastZero(3) -> 3,  AtLeastZero(-2) -> +0,  AtLeastZero(-0.0) -> +0
// Why not std::max(x, 0.0): by the language that is x for x = -0, but a compiler may
// lower it to a hardware maximum that orders -0 below +0 (clang 14 makes it WebAssembly's
// f64.max), so one expression gave -0 natively and +0 in the web edition. This form is
// that maximum itself (+0 for either zero, NaN through), so no lowering changes it.
inline double AtLeastZero(double x) { return x <= 0.0 ? 0.0 : x; }

}  // namespace sepic
