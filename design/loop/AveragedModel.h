#pragma once

#include <array>
#include "platform/numeric/PortableMath.h"
#include <cstddef>

namespace sepic {

// The stage's states, in this order: iL1 (into the switch node), iL2 (from ground up
// into the diode's anode), vCp (switch-node side minus diode side), vCout (the
// capacitance alone, without its ESR) and vCd, the damping branch's capacitor (an Rd-Cd
// branch across Cp and Rcp). Without that branch vCd is held apart: x5' = -w_held x5,
// coupled to nothing, so the other four keep their own dynamics; the polynomials
// divide its factor out and the closed loop leaves it out (ActiveStates).
inline constexpr std::size_t kStateCount = 5;
inline constexpr std::size_t kDampingState = 4;
using StateVector = std::array<double, kStateCount>;
using StateMatrix = std::array<StateVector, kStateCount>;
using ComplexVector = std::array<std::complex<double>, kStateCount>;

// The circuit the model is built of: henries, farads, ohms, volts; `R` is the load.
struct StageCircuit {
  double L1 = 0, L2 = 0, Cp = 0, Cout = 0, ESR = 0;
  double RL1 = 0, RL2 = 0, Rsw = 0, Rcp = 0, Vd = 0;
  double R = 0, Vin = 0;
  double Rd = 0, Cd = 0;  // the damping branch across Cp; a Cd of 0: none
};

// One small-signal input: what it adds to x' and to vo per unit.
struct InputColumn {
  StateVector b{};
  double d = 0;
};

// The state-space average of the stage in continuous conduction at duty D (switch on
// for D*T, diode on for (1-D)*T), linearised:
//   x' = A x + Bd d + Bvin vin + Biz iz,   vo = C x + Dd d + Dvin vin + Diz iz
// where iz is a current injected into the output node (for the output impedance).
// The two intervals' equations follow from the circuit laws with every resistance, the
// diode's drop and Cout's ESR; each is affine in the states, and the columns are read
// off by evaluating it at unit vectors. The operating point X solves A X + b = 0.
//   Ex: 12 V -> 12 V ideal stage, D 0.5, R 12 ohm, L1 = L2 = 33 uH, Cp 10 uF, Cout 100 uF:
//       X = {1 A, 1 A, 12 V, 12 V}, Vout 12 V, Gvd(0) = 48
struct AveragedModel {
  double D = 0;
  StateVector X{};  // the operating point
  double Vout = 0;  // the averaged output voltage there
  StateMatrix A{};
  StateVector C{};
  InputColumn duty, line, load;
  // Each interval's A and Vin column, for the current-mode slopes.
  StateMatrix Aon{}, Aoff{};
  StateVector bVinOn{}, bVinOff{};
  StateVector dxOn{}, dxOff{};  // x' in each interval at X
  bool damped = false;          // an Rd-Cd branch across Cp: five states in use
  double heldRate = 0;          // 1/s: without the branch, the held fifth state's rate
};

// How many of the states take part: 5 with a damping branch, 4 without.
inline std::size_t ActiveStates(const AveragedModel& model) {
  return model.damped ? kStateCount : kDampingState;
}

// Throws nothing; a singular A (no load, zero parts) gives non-finite figures, which
// the caller checks.
AveragedModel AverageStage(const StageCircuit& circuit, double duty);

// The response of vo to one input at s: C (sI - A)^-1 b + d.
std::complex<double> Response(const AveragedModel& model, const InputColumn& input, std::complex<double> s);

// (sI - A) factored once (Gaussian elimination with partial pivoting), for several
// right-hand sides at the same s.
class ShiftedSolver {
 public:
  ShiftedSolver(const StateMatrix& A, std::complex<double> s);
  ComplexVector Solve(const StateVector& b) const;  // (sI - A)^-1 b

 private:
  std::array<ComplexVector, kStateCount> lu_{};
  std::array<std::complex<double>, kStateCount> inverse_{};  // of the pivots
  std::array<std::size_t, kStateCount> order_{};             // the rows' order after pivoting
};

// (sI - A)^-1 b.
ComplexVector SolveShifted(const StateMatrix& A, const StateVector& b, std::complex<double> s);

// C x + d for x = (sI - A)^-1 b, with (sI - A) factored.
std::complex<double> Response(const AveragedModel& model, const ShiftedSolver& solver,
                              const InputColumn& input);

}  // namespace sepic
