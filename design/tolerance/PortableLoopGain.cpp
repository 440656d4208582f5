/*
 * Evaluates the loop at s = jw: it builds the complex system for the averaged states, reduces it
 * to triangular form, substitutes back, and combines the states into the output. That response
 * over the ramp is then multiplied by the compensator's impedance ratio. Values stay in the local
 * complex type until the return.
 */
#include "design/tolerance/PortableLoopGain.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include "platform/numeric/PortableMath.h"

namespace sepic {
namespace {

struct Cx {
  double re = 0, im = 0;
};

Cx Add(Cx a, Cx b) {
  return {a.re + b.re, a.im + b.im};
}
Cx Sub(Cx a, Cx b) {
  return {a.re - b.re, a.im - b.im};
}
Cx Mul(Cx a, Cx b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
// The squared magnitude ranks pivots as the magnitude would, without a square root.
double Norm(Cx a) {
  return a.re * a.re + a.im * a.im;
}
// Smith's division: the smaller part of the divisor scaled by the larger.
Cx Div(Cx a, Cx b) {
  if (portable::abs(b.re) >= portable::abs(b.im)) {
    const double r = b.im / b.re, d = b.re + b.im * r;
    return {(a.re + a.im * r) / d, (a.im - a.re * r) / d};
  }
  // Here |r| is below 1, and the divisor is never squared. For (1 + 2j) / (3 + 4j), r = 0.75 and d
  // = 6.25, giving 0.44 + 0.08j.
  const double r = b.re / b.im, d = b.re * r + b.im;
  return {(a.re * r + a.im) / d, (a.im * r - a.re) / d};
}
Cx Parallel(Cx a, Cx b) {
  return Div(Mul(a, b), Add(a, b));
}

}  // namespace

std::complex<double> PortableLoopGain(const AveragedModel& model, double vramp, const Compensator& c,
                                      double frequency) {
  const double w = 2 * std::numbers::pi * frequency;
  // (sI - A) x = Bd.
  std::array<std::array<Cx, kStateCount>, kStateCount> m{};
  std::array<Cx, kStateCount> x{};
  for (std::size_t i = 0; i < kStateCount; ++i) {
    // A is real, so w enters only on the diagonal, as the imaginary part.
    for (std::size_t j = 0; j < kStateCount; ++j) m[i][j] = {-model.A[i][j], i == j ? w : 0.0};
    x[i] = {model.duty.b[i], 0};
  }
  for (std::size_t k = 0; k < kStateCount; ++k) {
    std::size_t pivot = k;
    for (std::size_t i = k + 1; i < kStateCount; ++i) {
      if (Norm(m[i][k]) > Norm(m[pivot][k])) pivot = i;
    }
    std::swap(m[k], m[pivot]);
    // The right-hand side moves with its row; the unknowns keep their order, so nothing is swapped
    // back afterwards.
    std::swap(x[k], x[pivot]);
    for (std::size_t i = k + 1; i < kStateCount; ++i) {
      const Cx factor = Div(m[i][k], m[k][k]);
      for (std::size_t j = k; j < kStateCount; ++j) m[i][j] = Sub(m[i][j], Mul(factor, m[k][j]));
      x[i] = Sub(x[i], Mul(factor, x[k]));
    }
  }
  // The test comes before the decrement, so the unsigned index runs from the last row to 0 without
  // wrapping.
  for (std::size_t k = kStateCount; k-- > 0;) {
    for (std::size_t j = k + 1; j < kStateCount; ++j) x[k] = Sub(x[k], Mul(m[k][j], x[j]));
    x[k] = Div(x[k], m[k][k]);
  }
  Cx plant{model.duty.d, 0};
  for (std::size_t i = 0; i < kStateCount; ++i) plant = Add(plant, Mul({model.C[i], 0}, x[i]));
  plant = {plant.re / vramp, plant.im / vramp};

  // Divides by w and C, so both must be nonzero; C2 is checked before use, and C3 is read only for
  // Type III.
  const auto capacitor = [&](double C) { return Cx{0, -1 / (w * C)}; };  // 1 / (j w C)
  Cx feedback = Add({c.R2, 0}, capacitor(c.C1));
  if (c.C2 > 0) feedback = Parallel(feedback, capacitor(c.C2));
  Cx input{c.R1, 0};
  if (c.type == CompensatorType::TypeIII) input = Parallel({c.R1, 0}, Add({c.R3, 0}, capacitor(c.C3)));
  const Cx loop = Mul(plant, Div(feedback, input));
  return {loop.re, loop.im};
}

}  // namespace sepic
