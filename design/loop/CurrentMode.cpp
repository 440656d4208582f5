#include "design/loop/CurrentMode.h"

#include <numbers>

namespace sepic {

CurrentLoop CloseCurrentLoop(const AveragedModel& m, const CurrentModeControl& control, double period) {
  CurrentLoop loop;
  loop.Rsense = control.Rsense;
  loop.Se = control.Se;
  const double m1 = m.dxOn[0] + m.dxOn[1];
  const double m2 = -(m.dxOff[0] + m.dxOff[1]);
  loop.Sn = control.Rsense * m1;
  loop.Sf = control.Rsense * m2;
  loop.Fm = 1 / ((loop.Sn + control.Se) * period);
  loop.wn = std::numbers::pi / period;
  loop.Qz = -2 / std::numbers::pi;
  const double up = control.Rsense * period * m.D * m.D / 2;
  const double down = control.Rsense * period * (1 - m.D) * (1 - m.D) / 2;
  for (std::size_t j = 0; j < kStateCount; ++j) {
    loop.kx[j] = up * (m.Aon[0][j] + m.Aon[1][j]) - down * (m.Aoff[0][j] + m.Aoff[1][j]);
  }
  loop.kvin = up * (m.bVinOn[0] + m.bVinOn[1]) - down * (m.bVinOff[0] + m.bVinOff[1]);
  return loop;
}

std::complex<double> SamplingGain(const CurrentLoop& loop, std::complex<double> s) {
  return 1.0 + s / (loop.wn * loop.Qz) + s * s / (loop.wn * loop.wn);
}

std::complex<double> ControlToOutput(const AveragedModel& m, const CurrentLoop& loop,
                                     std::complex<double> s) {
  const ComplexVector x = SolveShifted(m.A, m.duty.b, s);  // states per unit duty
  std::complex<double> vo = m.duty.d, fed = 0;
  for (std::size_t i = 0; i < kStateCount; ++i) {
    vo += m.C[i] * x[i];
    fed += loop.kx[i] * x[i];
  }
  fed += loop.Rsense * SamplingGain(loop, s) * (x[0] + x[1]);
  return loop.Fm * vo / (1.0 + loop.Fm * fed);
}

double HalfFrequencyQ(const CurrentLoop& loop, double duty) {
  const double mc = 1 + loop.Se / loop.Sn;
  return 1 / (std::numbers::pi * (mc * (1 - duty) - 0.5));
}

Polynomial CurrentLoopDenominator(const Characteristic& ch, double w0, const AveragedModel& m,
                                  const CurrentLoop& loop) {
  const StateVector sense{1, 1, 0, 0};
  StateVector b = m.duty.b;
  for (double& v : b) v /= w0;
  const double r = w0 / loop.wn;
  const Polynomial he{1, r / loop.Qz, r * r};
  const Polynomial fed =
      Add(Scale(Multiply(he, Numerator(ch, sense, b)), loop.Rsense), Numerator(ch, loop.kx, b));
  return Add(ch.denominator, Scale(fed, loop.Fm));
}

}  // namespace sepic
