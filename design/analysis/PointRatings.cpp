#include "design/analysis/PointRatings.h"

#include <algorithm>
#include <cmath>
#include "platform/numeric/PortableMath.h"
#include <numbers>
#include <iterator>
#include <limits>

#include "design/analysis/SourceDrop.h"
#include "platform/numeric/FloatingPointFault.h"
#include "platform/numeric/SignedZero.h"

// Both inductor currents are triangles around their averages (Iin through L1, Iout
// through L2); while the switch conducts it carries both, while it is open the diode
// does. Each RMS below is that of a trapezoid: sqrt(duty * (mean^2 + ripple^2 / 12)).

namespace sepic {
namespace {

// The highest value over [0, length] of `at`, a downward parabola in t whose top is at
// `top` (or a line, when `top` is not a number).
template <typename At>
double ParabolaPeak(double length, At at, double top) {
  double peak = std::max(at(0.0), at(length));
  if (top > 0 && top < length) peak = std::max(peak, at(top));
  return peak;
}

}  // namespace

WindingCurrents SwitchOnRises(const DesignInputs& in, const PartsInUse& parts, double vin, double duty,
                              double iout) {
  const double off = 1.0 - duty;
  const double period = 1.0 / in.F;
  const double iin = iout * duty / off;
  const double stepCurrent = iout / off;
  // While the switch conducts, L1 holds the source less the drops in the source, RL1
  // and the switch; L2 holds Cp, whose mean is the source less L1's and the source's
  // drops plus L2's, less the drops in Rcp, RL2 and the switch: L1's voltage less Rcp's.
  const double cinVoltage = vin - iin * parts.Rsrc;
  const double l1On = cinVoltage - iin * in.RL1 - stepCurrent * in.Rsw;
  const double l2On = l1On - iout * in.Rcp;
  return {l1On * duty * period / parts.L1, l2On * duty * period / parts.L2};
}

PointRatings RatePoint(const DesignInputs& in, const PartsInUse& parts, double vin, double duty,
                       double iout) {
  PointRatings r;
  const double off = 1.0 - duty;
  const double period = 1.0 / in.F;
  r.Vin = vin;
  r.D = duty;
  r.Iin = iout * duty / off;
  const double stepCurrent =
      iout / off;  // Iin + Iout: what the switch and diode carry on average while they conduct
  // Each winding's current change while the switch conducts: coupled, one may fall
  // (its ripple runs opposite), so its figures take the magnitude and the switch and
  // the diode carry the signed sum.
  const WindingCurrents rises = SwitchOnRises(in, parts, vin, duty, iout);
  r.dIL1 = std::fabs(rises.L1);
  r.dIL2 = std::fabs(rises.L2);
  const double ripple = rises.L1 + rises.L2;  // of the switch and diode currents
  r.IL1_rms = std::sqrt(r.Iin * r.Iin + r.dIL1 * r.dIL1 / 12.0);
  r.IL1_pk = r.Iin + r.dIL1 / 2.0;
  r.IL2_rms = std::sqrt(iout * iout + r.dIL2 * r.dIL2 / 12.0);
  r.IL2_pk = iout + r.dIL2 / 2.0;
  r.Isw_pk = stepCurrent + ripple / 2.0;
  const double trapezoidSquare = stepCurrent * stepCurrent + ripple * ripple / 12.0;
  r.Isw_rms = std::sqrt(duty * trapezoidSquare);
  r.Id_avg = iout;
  r.Id_pk = r.Isw_pk;
  r.Id_rms = std::sqrt(off * trapezoidSquare);
  // Cp carries L2's current while the switch conducts and L1's while it is open.
  r.ICp_rms = std::sqrt(duty * r.IL2_rms * r.IL2_rms + off * r.IL1_rms * r.IL1_rms);
  // Cp gives L2's current while the switch conducts and takes L1's while it is open;
  // where either changes sign within its phase the charge swings beyond Iout D T.
  const double l2Closing = iout - rises.L2 / 2.0, l1Opening = r.Iin + rises.L1 / 2.0;
  const CurrentStretch cpCurrent[] = {{duty * period, -l2Closing, -(l2Closing + rises.L2)},
                                      {off * period, l1Opening, l1Opening - rises.L1}};
  const bool oneWay = l2Closing > 0 && l2Closing + rises.L2 > 0 && l1Opening > 0 && l1Opening - rises.L1 > 0;
  r.Vcp_ripple = oneWay ? iout * duty * period / parts.Cp : ChargeSwing(cpCurrent) / parts.Cp;
  r.ICout_rms = std::sqrt(iout * iout * duty / off + off * ripple * ripple / 12.0);
  r.Vout_ripple = OutputRipple(iout, duty, period, ripple, parts.Cout, parts.ESR);
  r.ICin_rms = InputCapacitorCurrent(r.dIL1, duty, in.F, parts);
  // Cp's charge is a parabola in each phase; over the period it averages
  // -Iout D T / 2 + T (D^2 dIL2 + (1 - D)^2 dIL1) / 12 below its value as the switch
  // closes, which puts Cp there (at the top of its ripple, unless L1's current turns
  // negative late in the open phase) at:
  const double cpClosing = CouplingCapacitorAtClosing(in, parts, r, rises, iout);
  // Open, the switch sees Cp and L1's current through Rcp over the conducting diode;
  // blocking, the diode sees Cp over the output less the closed switch's and Rcp's
  // drops. Each is a downward parabola in time within its phase (t from its start).
  const double onTime = duty * period, offTime = off * period;
  const double fall1 = rises.L1 / offTime, rise1 = rises.L1 / onTime, rise2 = rises.L2 / onTime;
  const double l1Peak = r.Iin + rises.L1 / 2.0, l2Valley = iout - rises.L2 / 2.0;
  const double switchValley = stepCurrent - ripple / 2.0;
  r.Vsw = ParabolaPeak(
      offTime,
      [&](double t) {
        const double chargeStillToCome = l1Peak * (offTime - t) - fall1 * (offTime * offTime - t * t) / 2.0;
        return cpClosing - chargeStillToCome / parts.Cp + (l1Peak - fall1 * t) * in.Rcp + in.Vout + in.Vd;
      },
      (l1Peak - fall1 * parts.Cp * in.Rcp) / fall1);
  r.Vd_rev = ParabolaPeak(
      onTime,
      [&](double t) {
        return cpClosing - (l2Valley * t + rise2 * t * t / 2.0) / parts.Cp + in.Vout -
               (switchValley + (rise1 + rise2) * t) * in.Rsw - (l2Valley + rise2 * t) * in.Rcp;
      },
      (-l2Valley - parts.Cp * ((rise1 + rise2) * in.Rsw + rise2 * in.Rcp)) / rise2);
  r.Iout_crit = CriticalLoad(in, parts, vin, duty);

  CheckRatings(r);
  return r;
}

namespace {

// Discontinuous conduction begins where the valleys of the two inductor currents sum
// to zero: Iout = (1 - D) (dIL1 + dIL2) / 2 = Vin D (1 - D) / (2 Le F), Le = L1 L2 /
// (L1 + L2), without drops. The drops grow with the load (l1On = Vin - k1 Iout, l2On =
// Vin - k2 Iout), which solves to that figure over 1 + b.
double CriticalLoadAtDuty(const DesignInputs& in, const PartsInUse& parts, double vin, double duty) {
  const double off = 1.0 - duty;
  const double k1 = (parts.Rsrc + in.RL1) * duty / off + in.Rsw / off;
  const double k2 = k1 + in.Rcp;
  const double share = off * duty / in.F / 2.0;
  return share * vin * (1.0 / parts.L1 + 1.0 / parts.L2) / (1.0 + share * (k1 / parts.L1 + k2 / parts.L2));
}

// The duty of continuous conduction at load `iout`, as the operating point takes it
// (SourceRatio, the source beside RL1); NaN where the losses leave that load none.
double DutyAtLoad(const DesignInputs& in, const PartsInUse& parts, double vin, double iout) {
  try {
    const double ratio = SourceRatio(in, parts.Rsrc, vin, iout);
    return ratio / (1.0 + ratio);
  } catch (const FloatingPointFault&) {
    return std::numeric_limits<double>::quiet_NaN();
  }
}

}  // namespace

double CriticalLoad(const DesignInputs& in, const PartsInUse& parts, double vin, double duty) {
  double load = CriticalLoadAtDuty(in, parts, vin, duty);
  for (int pass = 0; pass < kCriticalLoadPasses; ++pass) {
    const double atLoad = DutyAtLoad(in, parts, vin, load);
    if (!std::isfinite(atLoad)) break;  // no solution at that load: the duty given stands
    const double next = CriticalLoadAtDuty(in, parts, vin, atLoad);
    if (next == load) break;
    load = next;
  }
  return load;
}

void CheckRatings(const PointRatings& r) {
  for (const RatingField& field : kRatingFields) {
    const double value = r.*field.member;
    if (!std::isfinite(value)) {
      throw FloatingPointFault(std::isnan(value) ? FaultKind::Invalid : FaultKind::Overflow, field.name);
    }
    // Every rating is a magnitude, a peak, an RMS value or a voltage the stage holds off:
    // below 0 the relations have left the stage (a duty of 1e-8 at a gigavolt source).
    if (value < 0) throw FloatingPointFault(FaultKind::Invalid, field.name);
  }
}

double CouplingCapacitorMean(const DesignInputs& in, const PartsInUse& parts, double vin, double iin,
                             double iout) {
  return vin - iin * (parts.Rsrc + in.RL1) + iout * in.RL2;
}

double CouplingCapacitorAtClosing(const DesignInputs& in, const PartsInUse& parts, const PointRatings& r,
                                  const WindingCurrents& rises, double iout) {
  const double off = 1.0 - r.D;
  return CouplingCapacitorMean(in, parts, r.Vin, r.Iin, iout) + r.Vcp_ripple / 2.0 -
         (r.D * r.D * rises.L2 + off * off * rises.L1) / (12.0 * parts.Cp * in.F);
}

double InputCapacitorCurrent(double rippleL1, double duty, double frequency, const PartsInUse& parts,
                             double esrIn) {
  const double bound = rippleL1 / std::sqrt(12.0);
  if (parts.Rsrc == 0 && parts.Lsrc == 0) return bound;
  // L1's ripple, a triangle rising for D of the period, has at the n-th harmonic the
  // amplitude dIL1 |sin(n pi D)| / (pi^2 n^2 D (1 - D)); its squares' halves sum to
  // dIL1^2 / 12. Cin's branch (Zc = ESR + 1 / (j w Cin)) takes Zs / (Zs + Zc) of each,
  // the source the rest. The harmonics above kSourceHarmonics, a few millionths of the
  // square (1 / n^4), are shared as the last one is: the share has settled there.
  const double pi = std::numbers::pi;
  double square = bound * bound;
  double counted = 0;  // the harmonics' part of the square so far
  double share = 1;
  for (int n = 1; n <= kSourceHarmonics; ++n) {
    const double amplitude =
        rippleL1 * std::fabs(portable::sin(n * pi * duty)) / (pi * pi * n * n * duty * (1.0 - duty));
    const double omega = 2.0 * pi * n * frequency;
    const std::complex<double> source(parts.Rsrc, omega * parts.Lsrc);
    const std::complex<double> capacitor(esrIn, -1.0 / (omega * parts.Cin));
    share = portable::abs(source / (source + capacitor));
    square += amplitude * amplitude / 2.0 * (share * share - 1.0);
    counted += amplitude * amplitude / 2.0;
  }
  square += AtLeastZero(bound * bound - counted) * (share * share - 1.0);
  return std::sqrt(AtLeastZero(square));
}

double ChargeSwing(std::span<const CurrentStretch> stretches) {
  double charge = 0, lowest = 0, highest = 0;
  const auto reach = [&](double value) {
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  };
  for (const CurrentStretch& s : stretches) {
    // The current crosses zero inside the stretch: the charge turns there.
    if ((s.from < 0) != (s.to < 0) && s.from != s.to) {
      const double at = s.length * s.from / (s.from - s.to);
      reach(charge + s.from * at / 2.0);
    }
    charge += (s.from + s.to) * s.length / 2.0;
    reach(charge);
  }
  return highest - lowest;
}

double OutputRipple(double iout, double duty, double period, double switchRipple, double cout, double esr) {
  // Time 0 is the switch closing; Cout's charge is 0 there. While the switch conducts
  // Cout gives the load its current; while it is open it takes what the diode carries
  // beyond the load, a current falling by `switchRipple` from `opening` to `closing`.
  const double onTime = duty * period;
  const double offTime = period - onTime;
  const double onCharge = iout * onTime;
  const double opening = iout / (1.0 - duty) + switchRipple / 2.0 - iout;
  const double closing = opening - switchRipple;
  const double fall = switchRipple / offTime;  // A/s
  const auto voltage = [&](double charge, double current) { return charge / cout + esr * current; };
  double candidates[5] = {
      voltage(0, -iout),            // the switch closes
      voltage(-onCharge, -iout),    // it opens: the charge at its lowest,
      voltage(-onCharge, opening),  //   the current at its highest
      voltage(0, closing),          // the period ends
      voltage(0, closing),          // the open phase's top, below when it lies inside
  };
  // While open the voltage is a downward parabola in time, highest where the falling
  // current's resistive drop falls as fast as the charge rises.
  const double top = fall > 0 ? (opening - esr * fall * cout) / fall : -1.0;
  if (top > 0 && top < offTime) {
    candidates[4] = voltage(-onCharge + opening * top - fall * top * top / 2.0, opening - fall * top);
  }
  const auto [lowest, highest] = std::minmax_element(std::begin(candidates), std::end(candidates));
  return *highest - *lowest;
}

}  // namespace sepic
