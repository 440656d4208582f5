#include "design/loop/AveragedModel.h"

#include <cmath>
#include <utility>
#include "platform/numeric/PortableMath.h"

namespace sepic {
namespace {

// The extra inputs of one interval's equations, beside the states.
struct Drive {
  double Vin = 0, Vd = 0, iz = 0;
};

struct Derivative {
  StateVector dx{};
  double vo = 0;
};

// One interval of the switching period, from the circuit laws. States as kStateCount.
// The held fifth state's rate without a damping branch: ten times the Cp resonance's,
// above the stage's own dynamics and within the polynomials' scale.
double HeldRate(const StageCircuit& c) {
  return 10 / std::sqrt((c.L1 + c.L2) * c.Cp);
}

Derivative Interval(const StageCircuit& c, bool switchOn, const StateVector& x, const Drive& u) {
  const double i1 = x[0], i2 = x[1], vcp = x[2], vc = x[3], vcd = x[kDampingState];
  const bool damped = c.Cd > 0;
  const double diode = switchOn ? 0.0 : i1 + i2;
  // Output node: the diode's current, the load, the injected current and Cout + ESR.
  const double iCout = (c.R * (diode + u.iz) - vc) / (c.R + c.ESR);
  const double vo = vc + c.ESR * iCout;
  Derivative out;
  out.vo = vo;
  // The current from the switch node to the diode's side through Cp (and the branch
  // beside it): iL2 back to the switch while it is on, iL1 on to the diode while off.
  const double through = switchOn ? -i2 : i1;
  // Cp + Rcp and Rd + Cd share it so that both see the same voltage.
  const double iCp = damped ? (vcd - vcp + c.Rd * through) / (c.Rcp + c.Rd) : through;
  const double vAB = vcp + c.Rcp * iCp;
  if (switchOn) {
    // The switch carries both inductor currents.
    const double vA = c.Rsw * (i1 + i2);
    const double vB = vA - vAB;
    out.dx[0] = (u.Vin - c.RL1 * i1 - vA) / c.L1;
    out.dx[1] = (-vB - c.RL2 * i2) / c.L2;
  } else {
    // The diode carries both.
    const double vB = vo + u.Vd;
    const double vA = vB + vAB;
    out.dx[0] = (u.Vin - c.RL1 * i1 - vA) / c.L1;
    out.dx[1] = (-vB - c.RL2 * i2) / c.L2;
  }
  out.dx[2] = iCp / c.Cp;
  out.dx[kDampingState] = damped ? (through - iCp) / c.Cd : -HeldRate(c) * vcd;
  out.dx[3] = iCout / c.Cout;
  return out;
}

struct Affine {
  StateMatrix A{};
  StateVector C{};
  Derivative at0;            // the constant part, with the operating drive
  Derivative perVin, perIz;  // the input columns
};

Affine Linear(const StageCircuit& c, bool on) {
  const Drive none{};
  const Derivative zero = Interval(c, on, {}, none);
  Affine a;
  for (std::size_t j = 0; j < kStateCount; ++j) {
    StateVector unit{};
    unit[j] = 1;
    const Derivative column = Interval(c, on, unit, none);
    for (std::size_t i = 0; i < kStateCount; ++i) a.A[i][j] = column.dx[i] - zero.dx[i];
    a.C[j] = column.vo - zero.vo;
  }
  a.at0 = Interval(c, on, {}, Drive{c.Vin, c.Vd, 0});
  a.perVin = Interval(c, on, {}, Drive{1, 0, 0});
  a.perIz = Interval(c, on, {}, Drive{0, 0, 1});
  return a;
}

StateVector SolveReal(StateMatrix A, StateVector b) {
  for (std::size_t k = 0; k < kStateCount; ++k) {
    std::size_t pivot = k;
    for (std::size_t i = k + 1; i < kStateCount; ++i) {
      if (portable::abs(A[i][k]) > portable::abs(A[pivot][k])) pivot = i;
    }
    std::swap(A[k], A[pivot]);
    std::swap(b[k], b[pivot]);
    for (std::size_t i = k + 1; i < kStateCount; ++i) {
      const double factor = A[i][k] / A[k][k];
      for (std::size_t j = k; j < kStateCount; ++j) A[i][j] -= factor * A[k][j];
      b[i] -= factor * b[k];
    }
  }
  StateVector x{};
  for (std::size_t k = kStateCount; k-- > 0;) {
    double sum = b[k];
    for (std::size_t j = k + 1; j < kStateCount; ++j) sum -= A[k][j] * x[j];
    x[k] = sum / A[k][k];
  }
  return x;
}

double Dot(const StateVector& a, const StateVector& b) {
  double sum = 0;
  for (std::size_t i = 0; i < kStateCount; ++i) sum += a[i] * b[i];
  return sum;
}

StateVector Apply(const StateMatrix& A, const StateVector& x) {
  StateVector y{};
  for (std::size_t i = 0; i < kStateCount; ++i) y[i] = Dot(A[i], x);
  return y;
}

}  // namespace

AveragedModel AverageStage(const StageCircuit& circuit, double duty) {
  const Affine on = Linear(circuit, true);
  const Affine off = Linear(circuit, false);
  const double D = duty;
  AveragedModel m;
  m.D = D;
  m.damped = circuit.Cd > 0;
  m.heldRate = m.damped ? 0 : HeldRate(circuit);
  StateVector b{};
  for (std::size_t i = 0; i < kStateCount; ++i) {
    for (std::size_t j = 0; j < kStateCount; ++j) m.A[i][j] = D * on.A[i][j] + (1 - D) * off.A[i][j];
    m.C[i] = D * on.C[i] + (1 - D) * off.C[i];
    b[i] = -(D * on.at0.dx[i] + (1 - D) * off.at0.dx[i]);
    m.line.b[i] = D * on.perVin.dx[i] + (1 - D) * off.perVin.dx[i];
    m.load.b[i] = D * on.perIz.dx[i] + (1 - D) * off.perIz.dx[i];
  }
  m.X = SolveReal(m.A, b);
  m.Vout = Dot(m.C, m.X) + D * on.at0.vo + (1 - D) * off.at0.vo;
  m.line.d = D * on.perVin.vo + (1 - D) * off.perVin.vo;
  m.load.d = D * on.perIz.vo + (1 - D) * off.perIz.vo;
  // The duty moves the weight from one interval's equations to the other's.
  const StateVector onX = Apply(on.A, m.X), offX = Apply(off.A, m.X);
  for (std::size_t i = 0; i < kStateCount; ++i) {
    m.dxOn[i] = onX[i] + on.at0.dx[i];
    m.dxOff[i] = offX[i] + off.at0.dx[i];
    m.duty.b[i] = m.dxOn[i] - m.dxOff[i];
  }
  m.duty.d = (Dot(on.C, m.X) + on.at0.vo) - (Dot(off.C, m.X) + off.at0.vo);
  m.Aon = on.A;
  m.Aoff = off.A;
  m.bVinOn = on.perVin.dx;
  m.bVinOff = off.perVin.dx;
  return m;
}

ShiftedSolver::ShiftedSolver(const StateMatrix& A, std::complex<double> s) {
  for (std::size_t i = 0; i < kStateCount; ++i) {
    for (std::size_t j = 0; j < kStateCount; ++j) lu_[i][j] = (i == j ? s : 0.0) - A[i][j];
    order_[i] = i;
  }
  // Pivots by |z|^2 and one reciprocal per pivot: the Bode data solves this thousands
  // of times, and a complex division or a hypot per element dominated it.
  for (std::size_t k = 0; k < kStateCount; ++k) {
    std::size_t pivot = k;
    for (std::size_t i = k + 1; i < kStateCount; ++i) {
      if (std::norm(lu_[i][k]) > std::norm(lu_[pivot][k])) pivot = i;
    }
    std::swap(lu_[k], lu_[pivot]);
    std::swap(order_[k], order_[pivot]);
    inverse_[k] = std::conj(lu_[k][k]) / std::norm(lu_[k][k]);
    for (std::size_t i = k + 1; i < kStateCount; ++i) {
      lu_[i][k] *= inverse_[k];  // the multiplier, kept for Solve
      for (std::size_t j = k + 1; j < kStateCount; ++j) lu_[i][j] -= lu_[i][k] * lu_[k][j];
    }
  }
}

ComplexVector ShiftedSolver::Solve(const StateVector& b) const {
  ComplexVector y{};
  for (std::size_t i = 0; i < kStateCount; ++i) {
    y[i] = b[order_[i]];
    for (std::size_t j = 0; j < i; ++j) y[i] -= lu_[i][j] * y[j];
  }
  ComplexVector x{};
  for (std::size_t k = kStateCount; k-- > 0;) {
    std::complex<double> sum = y[k];
    for (std::size_t j = k + 1; j < kStateCount; ++j) sum -= lu_[k][j] * x[j];
    x[k] = sum * inverse_[k];
  }
  return x;
}

ComplexVector SolveShifted(const StateMatrix& A, const StateVector& b, std::complex<double> s) {
  return ShiftedSolver(A, s).Solve(b);
}

std::complex<double> Response(const AveragedModel& m, const ShiftedSolver& solver, const InputColumn& input) {
  const ComplexVector x = solver.Solve(input.b);
  std::complex<double> y = input.d;
  for (std::size_t i = 0; i < kStateCount; ++i) y += m.C[i] * x[i];
  return y;
}

std::complex<double> Response(const AveragedModel& m, const InputColumn& input, std::complex<double> s) {
  return Response(m, ShiftedSolver(m.A, s), input);
}

}  // namespace sepic
