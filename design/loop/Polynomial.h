#pragma once

#include "platform/numeric/PortableMath.h"
#include <vector>

#include "design/loop/AveragedModel.h"

namespace sepic {

// A polynomial with real coefficients, lowest power first: {c0, c1, c2} is c0 + c1 s + c2 s^2.
using Polynomial = std::vector<double>;

Polynomial Add(const Polynomial& a, const Polynomial& b);
Polynomial Multiply(const Polynomial& a, const Polynomial& b);
Polynomial Scale(const Polynomial& a, double factor);

// The coefficients of det(sI - A) and of the numerators r adj(sI - A) b, by the
// Faddeev-LeVerrier recursion (exact in a few operations for a 4x4 matrix).
struct Characteristic {
  Polynomial denominator;                         // det(sI - A), monic, degree kStateCount
  std::array<StateMatrix, kStateCount> adjugate;  // adj(sI - A) = sum M[k] s^(n-1-k)
};
Characteristic Characterise(const StateMatrix& A);

// r adj(sI - A) b as a polynomial.
Polynomial Numerator(const Characteristic& c, const StateVector& r, const StateVector& b);

// p / (s - root), the remainder dropped: for a root p is known to have. Leading
// coefficients below 1e-12 of the largest are dropped first, as Roots does.
//   Ex: DivideByRoot({-2, 1, 1}, 1) -> {2, 1}   (s^2 + s - 2 = (s - 1)(s + 2))
Polynomial DivideByRoot(Polynomial p, double root);

// The roots of `p`, after dropping leading coefficients below 1e-12 of the largest
// (what rounding leaves of a cancelled power). Durand-Kerner iteration from spread
// starting points, then Newton steps on each root. Complex roots of a real polynomial
// come in conjugate pairs; a root whose imaginary part is below 1e-9 of its size is
// made real.
//   Ex: {6, -5, 1} -> {2, 3}   {1, 0, 1} -> {i, -i}   {5} -> {}
std::vector<std::complex<double>> Roots(Polynomial p);

}  // namespace sepic
