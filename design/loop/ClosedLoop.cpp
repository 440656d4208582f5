#include "design/loop/ClosedLoop.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include "platform/numeric/PortableMath.h"

namespace sepic {
namespace {

StateSpace Empty(std::size_t n) {
  return {ZeroMatrix(n), std::vector<double>(n, 0.0), std::vector<double>(n, 0.0), 0};
}

// The stage's states in use with the duty as the input, scaled by `perControl`, in a
// system of `size` states.
StateSpace Stage(const AveragedModel& m, std::size_t size, double perControl) {
  StateSpace p = Empty(size);
  for (std::size_t i = 0; i < ActiveStates(m); ++i) {
    for (std::size_t j = 0; j < ActiveStates(m); ++j) p.A(i, j) = m.A[i][j];
    p.C[i] = m.C[i];
    p.B[i] = m.duty.b[i] * perControl;
  }
  return p;
}

}  // namespace

std::complex<double> TransferAt(const StateSpace& sys, std::complex<double> s) {
  // (sI - A) x = B by elimination with partial pivoting.
  const std::size_t n = sys.A.size;
  std::vector<std::complex<double>> m(n * n), x(sys.B.begin(), sys.B.end());
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) m[i * n + j] = (i == j ? s : 0.0) - sys.A(i, j);
  }
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t pivot = k;
    for (std::size_t i = k + 1; i < n; ++i) {
      if (portable::abs(m[i * n + k]) > portable::abs(m[pivot * n + k])) pivot = i;
    }
    for (std::size_t j = 0; j < n; ++j) std::swap(m[k * n + j], m[pivot * n + j]);
    std::swap(x[k], x[pivot]);
    for (std::size_t i = k + 1; i < n; ++i) {
      const std::complex<double> factor = m[i * n + k] / m[k * n + k];
      for (std::size_t j = k; j < n; ++j) m[i * n + j] -= factor * m[k * n + j];
      x[i] -= factor * x[k];
    }
  }
  std::complex<double> y = sys.D;
  for (std::size_t k = n; k-- > 0;) {
    for (std::size_t j = k + 1; j < n; ++j) x[k] -= m[k * n + j] * x[j];
    x[k] /= m[k * n + k];
    y += sys.C[k] * x[k];
  }
  return y;
}

StateSpace VoltageModePlant(const AveragedModel& m, double vramp) {
  StateSpace p = Stage(m, ActiveStates(m), 1 / vramp);
  p.D = m.duty.d / vramp;
  return p;
}

StateSpace CurrentModePlant(const AveragedModel& m, const CurrentLoop& loop) {
  const std::size_t states = ActiveStates(m), duty = states;
  StateSpace p = Stage(m, states + 1, 1);
  const double wn2 = loop.wn * loop.wn, first = 1 / (loop.wn * loop.Qz);
  // Rows of S A and S A^2, and S Bd, S A Bd (S sums iL1 and iL2).
  StateVector sa{}, saa{};
  for (std::size_t j = 0; j < kStateCount; ++j) sa[j] = m.A[0][j] + m.A[1][j];
  for (std::size_t j = 0; j < kStateCount; ++j) {
    for (std::size_t k = 0; k < kStateCount; ++k) saa[j] += sa[k] * m.A[k][j];
  }
  const double sb = m.duty.b[0] + m.duty.b[1];
  double sab = 0;
  for (std::size_t k = 0; k < kStateCount; ++k) sab += sa[k] * m.duty.b[k];
  const double g = loop.Fm * loop.Rsense * sb / wn2;
  for (std::size_t j = 0; j < states; ++j) {
    const double sensed = (j < 2 ? 1.0 : 0.0) + first * sa[j] + saa[j] / wn2;
    p.A(duty, j) = -loop.Fm * (loop.Rsense * sensed + loop.kx[j]) / g;
    p.A(j, duty) = m.duty.b[j];
    p.B[j] = 0;
  }
  p.A(duty, duty) = -(1 + loop.Fm * loop.Rsense * (first * sb + sab / wn2)) / g;
  p.B[duty] = loop.Fm / g;
  p.C[duty] = m.duty.d;
  return p;
}

StateSpace CompensatorStateSpace(const Compensator& c) {
  const bool three = c.type == CompensatorType::TypeIII;
  const bool c2 = c.C2 > 0;
  // States: [u across C2,] v1 across C1, [v3 across C3]; vc = -u.
  const std::size_t n = (c2 ? 2 : 1) + (three ? 1 : 0);
  const std::size_t u = 0, v1 = c2 ? 1 : 0, v3 = n - 1;
  StateSpace k = Empty(n);
  // The input current: vo/R1 (+ (vo - v3)/R3), as a row over the states plus a vo term.
  std::vector<double> in(n, 0.0);
  double inPerVo = 1 / c.R1;
  if (three) {
    inPerVo += 1 / c.R3;
    in[v3] = -1 / c.R3;
    k.A(v3, v3) = -1 / (c.R3 * c.C3);
    k.B[v3] = 1 / (c.R3 * c.C3);
  }
  if (c2) {
    // C2 u' = i_in - (u - v1)/R2,  C1 v1' = (u - v1)/R2.
    for (std::size_t j = 0; j < n; ++j) k.A(u, j) += in[j] / c.C2;
    k.A(u, u) -= 1 / (c.R2 * c.C2);
    k.A(u, v1) += 1 / (c.R2 * c.C2);
    k.B[u] = inPerVo / c.C2;
    k.A(v1, u) += 1 / (c.R2 * c.C1);
    k.A(v1, v1) -= 1 / (c.R2 * c.C1);
    k.C[u] = -1;
  } else {
    // u = v1 + R2 i_in,  C1 v1' = i_in.
    for (std::size_t j = 0; j < n; ++j) {
      k.A(v1, j) += in[j] / c.C1;
      k.C[j] = -c.R2 * in[j];
    }
    k.B[v1] = inPerVo / c.C1;
    k.C[v1] -= 1;
    k.D = -c.R2 * inPerVo;
  }
  return k;
}

SquareMatrix CloseLoop(const StateSpace& p, const StateSpace& k) {
  const std::size_t np = p.A.size, nk = k.A.size;
  SquareMatrix a = ZeroMatrix(np + nk);
  const double share = 1 / (1 - k.D * p.D);
  // xp' = Ap xp + Bp vc, vc = share (Ck xc + Dk Cp xp); xc' = Ak xc + Bk vo, vo = share (Cp xp + Dp Ck xc).
  for (std::size_t i = 0; i < np; ++i) {
    for (std::size_t j = 0; j < np; ++j) a(i, j) = p.A(i, j) + p.B[i] * share * k.D * p.C[j];
    for (std::size_t j = 0; j < nk; ++j) a(i, np + j) = p.B[i] * share * k.C[j];
  }
  for (std::size_t i = 0; i < nk; ++i) {
    for (std::size_t j = 0; j < np; ++j) a(np + i, j) = k.B[i] * share * p.C[j];
    for (std::size_t j = 0; j < nk; ++j) a(np + i, np + j) = k.A(i, j) + k.B[i] * share * p.D * k.C[j];
  }
  return a;
}

ClosedLoopPoles JudgeClosedLoop(const SquareMatrix& closedLoop, double w0) {
  ClosedLoopPoles out;
  SquareMatrix scaled = closedLoop;
  for (double& v : scaled.elements) v /= w0;
  const auto eigenvalues = Eigenvalues(scaled);
  if (!eigenvalues) return out;
  out.stable = true;
  std::vector<std::complex<double>> sorted = *eigenvalues;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](auto a, auto b) { return portable::abs(a) < portable::abs(b); });
  for (std::complex<double> e : sorted) {
    const std::complex<double> s = e * w0;
    out.poles.push_back(s);
    if (s.real() >= 0) {
      out.stable = false;
      ++out.rightHalfPlane;
    }
    const double size = portable::abs(s);
    LeastDampedPole pole{size / (2 * std::numbers::pi), size > 0 ? -s.real() / size : 0, s.real(),
                         portable::abs(s.imag()) / (2 * std::numbers::pi)};
    if (!out.leastDamped || pole.damping < out.leastDamped->damping ||
        (pole.damping == out.leastDamped->damping && pole.f < out.leastDamped->f)) {
      out.leastDamped = pole;
    }
  }
  return out;
}

}  // namespace sepic
