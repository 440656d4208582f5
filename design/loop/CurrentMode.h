#pragma once

#include "platform/numeric/PortableMath.h"

#include "design/loop/AveragedModel.h"
#include "design/loop/Polynomial.h"

namespace sepic {

// Peak current mode: the switch turns off when Rsense times the switch current (iL1 + iL2)
// plus the compensating ramp Se*t reaches the control voltage vc. The sampled current
// loop follows R. B. Ridley, "A New, Continuous-Time Model for Current-Mode Control",
// IEEE Transactions on Power Electronics, vol. 6, no. 2, pp. 271-280, April 1991:
//   d = Fm [vc - Rsense He(s) (iL1 + iL2) - kx . x - kvin vin]
//   Fm = 1 / ((Sn + Se) T),  He(s) = 1 + s/(wn Qz) + s^2/wn^2,  wn = pi/T,  Qz = -2/pi,
// Sn = Rsense m1, m1 the on-time slope of iL1 + iL2. The feedforward terms come, as in
// that paper, from how the cycle's average departs from its valley: for slopes m1 (up)
// and m2 (down) the average is valley + m1 d T (1 - d/2) - m2 (1 - d)^2 T / 2, so
//   kx . x + kvin vin = Rsense T [D^2/2 m1^ + (1 - D)^2/2 m2^]
// with the slopes' small-signal changes read off the model's interval equations.
struct CurrentModeControl {
  double Rsense = 0;  // ohm
  double Se = 0;      // V/s, the compensating ramp's slope at the comparator
};

struct CurrentLoop {
  double Fm = 0;          // 1/V
  double Sn = 0, Sf = 0;  // V/s, the sensed current's on and off slopes times Rsense
  double wn = 0, Qz = 0;
  StateVector kx{};  // V per state unit
  double kvin = 0;   // V/V
  double Rsense = 0, Se = 0;
};

CurrentLoop CloseCurrentLoop(const AveragedModel& model, const CurrentModeControl& control, double period);

// He(s): the sampling gain's quadratic.
std::complex<double> SamplingGain(const CurrentLoop& loop, std::complex<double> s);

// vo / vc at s with the current loop closed.
std::complex<double> ControlToOutput(const AveragedModel& model, const CurrentLoop& loop,
                                     std::complex<double> s);

// Ridley's quality factor of the half-switching-frequency pole pair,
// 1 / (pi (mc (1 - D) - 0.5)) with mc = 1 + Se/Sn; infinite or negative: the current
// loop oscillates at half the switching frequency.
double HalfFrequencyQ(const CurrentLoop& loop, double duty);

// The denominator of vo/vc in p = s / w0: det(pI - A/w0) + Fm [Rsense He Nsense + Nk],
// the numerators r adj(pI - A/w0) Bd/w0; `scaled` characterises A/w0.
Polynomial CurrentLoopDenominator(const Characteristic& scaled, double w0, const AveragedModel& model,
                                  const CurrentLoop& loop);

}  // namespace sepic
