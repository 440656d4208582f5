#include "design/analysis/PointRatings.h"

#include <cmath>

#include "platform/FloatingPointFault.h"

// Both inductor currents are triangles around their averages (Iin through L1, Iout
// through L2); while the switch conducts it carries both, while it is open the diode
// does. Each RMS below is that of a trapezoid: sqrt(duty * (mean^2 + ripple^2 / 12)).

namespace sepic {

PointRatings RatePoint(const DesignInputs& in, const PartsInUse& parts, double vin, double duty, double iout) {
  PointRatings r;
  const double off = 1.0 - duty;
  const double period = 1.0 / in.F;
  r.Vin = vin;
  r.D = duty;
  r.Iin = iout * duty / off;
  r.dIL1 = vin * duty * period / parts.L1;
  r.dIL2 = vin * duty * period / parts.L2;
  const double ripple = r.dIL1 + r.dIL2;  // of the switch and diode currents
  const double stepCurrent = iout / off;  // Iin + Iout: what the switch and diode carry on average while they conduct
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
  r.Vcp_ripple = iout * duty * period / parts.Cp;
  r.ICout_rms = std::sqrt(iout * iout * duty / off + off * ripple * ripple / 12.0);
  // Cout gives the load its current while the switch conducts, and takes the diode's
  // excess over the load while it is open; where a large ripple takes the diode's
  // current below the load late in that phase, Cout's charge swings further than the
  // on-phase alone. ESR adds its share of the current's full swing, Isw_pk.
  const double excess = r.Isw_pk - iout;  // Cout's current as the switch opens
  const bool diodeBelowLoad = excess < ripple;
  const double charge = diodeBelowLoad ? excess * excess * off * period / (2.0 * ripple) : iout * duty * period;
  r.Vout_ripple = charge / parts.Cout + parts.ESR * r.Isw_pk;
  r.ICin_rms = r.dIL1 / std::sqrt(12.0);
  r.Vsw = vin + in.Vout + in.Vd;
  r.Vd_rev = vin + in.Vout;
  // Discontinuous conduction begins where the valleys of the two inductor currents
  // sum to zero: Iout = Vin D (1 - D) / (2 Le F), Le = L1 L2 / (L1 + L2).
  r.Iout_crit = vin * duty * off * period * (1.0 / parts.L1 + 1.0 / parts.L2) / 2.0;

  for (const RatingField& field : kRatingFields) {
    const double value = r.*field.member;
    if (!std::isfinite(value)) {
      throw FloatingPointFault(std::isnan(value) ? FaultKind::Invalid : FaultKind::Overflow, field.name);
    }
  }
  return r;
}

}  // namespace sepic
