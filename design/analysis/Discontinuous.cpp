#include "design/analysis/Discontinuous.h"

#include <cmath>

namespace sepic {
namespace {

// Passes of the fixed-point iteration: the drops are small beside the voltages, so
// each pass gains several digits; it stops early once the duty stays put.
constexpr int kMaxPasses = 40;
constexpr double kSettled = 1e-15;

// The mean square of a current that is `base` plus a triangle rising by `rise` over a
// share `up` of the period and falling back over `down`, `base` for the rest.
double MeanSquare(double base, double rise, double up, double down) {
  return base * base + base * rise * (up + down) + rise * rise * (up + down) / 3.0;
}

}  // namespace

DiscontinuousState SolveDiscontinuous(const DesignInputs& in, const PartsInUse& parts, double vin,
                                      double iout, double vf0, double rd) {
  const double period = 1.0 / in.F;
  DiscontinuousState s;
  double slopeOn = vin / parts.L1 + vin / parts.L2;
  double slopeOff = (in.Vout + vf0) / parts.L1 + (in.Vout + vf0) / parts.L2;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    // Iout = Ipk D2 / 2 with Ipk = slopeOn D T = slopeOff D2 T.
    const double duty = std::sqrt(2.0 * iout * slopeOff * in.F) / slopeOn;
    const bool settled = std::fabs(duty - s.D) <= kSettled * duty;
    s.D = duty;
    s.Ipk = slopeOn * s.D * period;
    s.D2 = s.Ipk / (slopeOff * period);
    s.Iin = s.Ipk * s.D / 2.0;
    if (settled) break;
    const double vcin = vin - s.Iin * parts.Rsrc;              // Cin's, below the source's drop
    const double vcp = vcin - s.Iin * in.RL1 + iout * in.RL2;  // Cp's mean voltage
    const double drop = vf0 + rd * s.Ipk / 2.0;                // the diode's, at its mean current
    // Each inductor's mean current over either interval: its valley plus half its rise.
    const double dIL1 = pass == 0 ? vin * s.D * period / parts.L1 : s.dIL1;
    const double dIL2 = pass == 0 ? vin * s.D * period / parts.L2 : s.dIL2;
    const double valley1 = s.Iin - dIL1 * (s.D + s.D2) / 2.0;
    const double mean1 = valley1 + dIL1 / 2.0;
    const double mean2 = -valley1 + dIL2 / 2.0;
    const double switchDrop = in.Rsw * s.Ipk / 2.0;
    const double on1 = vcin - in.RL1 * mean1 - switchDrop;
    const double on2 = vcp - (in.Rcp + in.RL2) * mean2 - switchDrop;
    const double off1 = vcp + in.Vout + drop - vcin + (in.Rcp + in.RL1) * mean1;
    const double off2 = in.Vout + drop + in.RL2 * mean2;
    s.dIL1 = on1 * s.D * period / parts.L1;
    s.dIL2 = on2 * s.D * period / parts.L2;
    slopeOn = on1 / parts.L1 + on2 / parts.L2;
    slopeOff = off1 / parts.L1 + off2 / parts.L2;
  }
  s.dIL1 = s.Ipk * (1.0 / parts.L1) / (1.0 / parts.L1 + 1.0 / parts.L2);
  s.dIL2 = s.Ipk - s.dIL1;
  s.IL1_valley = s.Iin - s.dIL1 * (s.D + s.D2) / 2.0;
  return s;
}

void RateDiscontinuous(PointRatings& r, const DiscontinuousState& s, const PartsInUse& parts, double period,
                       double iout) {
  const double valley2 = -s.IL1_valley;
  r.D = s.D;
  r.Iin = s.Iin;
  // Coupled, one winding's current may fall while the switch conducts: its figures take
  // the rise's magnitude. A peak is the current's largest magnitude: the resting one
  // where the current circulates backwards.
  r.dIL1 = std::fabs(s.dIL1);
  r.dIL2 = std::fabs(s.dIL2);
  const double square1 = MeanSquare(s.IL1_valley, s.dIL1, s.D, s.D2);
  const double square2 = MeanSquare(valley2, s.dIL2, s.D, s.D2);
  r.IL1_rms = std::sqrt(square1);
  r.IL1_pk = std::fmax(std::fabs(s.IL1_valley), std::fabs(s.IL1_valley + s.dIL1));
  r.IL2_rms = std::sqrt(square2);
  r.IL2_pk = std::fmax(std::fabs(valley2), std::fabs(valley2 + s.dIL2));
  r.Isw_pk = s.Ipk;
  r.Isw_rms = s.Ipk * std::sqrt(s.D / 3.0);
  r.Id_avg = iout;
  r.Id_pk = s.Ipk;
  r.Id_rms = s.Ipk * std::sqrt(s.D2 / 3.0);
  // Cp carries L2's current while the switch conducts and L1's the rest of the period.
  const double onSquare = valley2 * valley2 + valley2 * s.dIL2 + s.dIL2 * s.dIL2 / 3.0;
  // L1's share is its whole mean square less its part while the switch conducts.
  const double l1OnSquare = s.IL1_valley * s.IL1_valley + s.IL1_valley * s.dIL1 + s.dIL1 * s.dIL1 / 3.0;
  r.ICp_rms = std::sqrt(s.D * onSquare + square1 - s.D * l1OnSquare);
  // Cp gives L2's current while the switch conducts, then takes L1's, which rests at
  // its valley once the diode is off: a current that changes sign within the period.
  const CurrentStretch cpCurrent[] = {{s.D * period, -valley2, -(valley2 + s.dIL2)},
                                      {s.D2 * period, s.IL1_valley + s.dIL1, s.IL1_valley},
                                      {(1.0 - s.D - s.D2) * period, s.IL1_valley, s.IL1_valley}};
  r.Vcp_ripple = ChargeSwing(cpCurrent) / parts.Cp;
  r.ICout_rms = std::sqrt(std::fmax(r.Id_rms * r.Id_rms - iout * iout, 0.0));
  const double above = s.Ipk > iout ? (s.Ipk - iout) * (s.Ipk - iout) * s.D2 * period / (2.0 * s.Ipk) : 0.0;
  r.Vout_ripple = above / parts.Cout + parts.ESR * s.Ipk;
  r.ICin_rms = std::sqrt(std::fmax(square1 - s.Iin * s.Iin, 0.0));
}

}  // namespace sepic
