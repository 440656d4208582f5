#pragma once

#include "platform/numeric/PortableMath.h"
#include <optional>
#include <vector>

#include "design/loop/Compensator.h"
#include "design/loop/CurrentMode.h"
#include "design/loop/Eigenvalues.h"

namespace sepic {

// A linear system with one input u and one output y: x' = A x + B u, y = C x + D u.
struct StateSpace {
  SquareMatrix A;
  std::vector<double> B, C;
  double D = 0;
};

// y/u at s: C (sI - A)^-1 B + D.
std::complex<double> TransferAt(const StateSpace& system, std::complex<double> s);

// The plant from the control voltage vc to the output vo.
// Voltage mode: the stage's states in use (ActiveStates), d = vc / Vramp.
// Peak current mode: the stage's states and the duty d itself. Ridley's sampling gain
// He(s) = 1 + s/(wn Qz) + s^2/wn^2 acts on the sensed current i = S x; with
// S x' = S A x + S Bd d the law d = Fm [vc - Rsense He i - kx x] holds d' once, so d
// becomes a fifth state (the F/2 pole pair's place):
//   g d' = Fm vc - Fm [Rsense S (I + A/(wn Qz) + A^2/wn^2) + kx] x - (1 + Fm Rsense S (I/(wn Qz) + A/wn^2)
//   Bd) d
// with g = Fm Rsense S Bd / wn^2 (above 0: the duty raises the current's slope).
//   Ex: TransferAt(PlantStateSpace(m, loop), j w) equals ControlToOutput(m, loop, j w)
StateSpace VoltageModePlant(const AveragedModel& model, double vramp);
StateSpace CurrentModePlant(const AveragedModel& model, const CurrentLoop& loop);

// The error amplifier from vo to vc, inversion included (vc = -Gc vo), from its circuit:
// the states are the capacitors' voltages (C2 across the feedback, C1 in series with
// R2, C3 in series with R3); a C2 of 0 leaves R2 and C1 alone, with a direct term.
//   Ex: TransferAt(CompensatorStateSpace(c), j 2 pi f) equals -CompensatorGain(c, f)
StateSpace CompensatorStateSpace(const Compensator& c);

// The closed loop's state matrix: the plant's states, then the compensator's, the
// output fed back through the compensator. Both direct terms at once are resolved
// (y = (C xp + Dp Cc xc) / (1 - Dc Dp)).
SquareMatrix CloseLoop(const StateSpace& plant, const StateSpace& compensator);

// What the closed loop's poles say. `damping` is the least-damped pole's -Re s / |s|:
// 1 for a real pole on the left, 0 on the axis, below 0 on the right.
struct LeastDampedPole {
  double f = 0;             // |s| / 2 pi, Hz
  double damping = 0;       // zeta
  double sigma = 0;         // Re s, 1/s: the envelope's growth (> 0) or decay (< 0)
  double fOscillation = 0;  // Im s / 2 pi, Hz: what a transient rings at (0 for a real pole)
};

struct ClosedLoopPoles {
  std::vector<std::complex<double>> poles;  // rad/s; a complex pair both ways
  std::optional<bool> stable;               // none: the poles could not be found
  int rightHalfPlane = 0;                   // how many poles (pairs counted twice)
  std::optional<LeastDampedPole> leastDamped;
};

// The poles of `closedLoop` (time in units of 1/w0: states whose rates differ by many
// decades stay well scaled), judged: stable only when every pole's real part is below
// 0. The least-damped pole is the one of least damping; among equals the slowest.
//   Ex: a type II around the ideal 12 V -> 12 V stage -> 6 poles, stable, least damped
//       near the double pole
ClosedLoopPoles JudgeClosedLoop(const SquareMatrix& closedLoop, double w0);  // poles by |s|, lowest first

}  // namespace sepic
