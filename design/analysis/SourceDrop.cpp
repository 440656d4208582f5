/*
 * Solves the power balance for the input-to-output current ratio with the source's resistance
 * added to RL1, then turns that ratio into a duty.
 */
#include "design/analysis/SourceDrop.h"

#include <cmath>

#include "design/Feasibility.h"
#include "platform/numeric/FloatingPointFault.h"

namespace sepic {

double SourceRatio(const DesignInputs& in, double rsrc, double vin, double iout) {
  const double A = (in.RL1 + rsrc + in.Rsw) * iout;
  const double B = (vin - in.Rsw * iout) - in.Rcp * iout;
  const double C = in.RL2 * iout + (in.Vout + in.Vd);
  if (!RatioHasSolution(in, vin, iout, rsrc))
    throw FloatingPointFault(FaultKind::Infeasible, kSourceResistanceName);
  // 2 C / (B + sqrt(B^2 - 4 A C)) with B taken out, so that no square overflows.
  const double share = (4.0 * A / B) * (C / B);
  // A share that rounding lifts past 1 would make the root NaN; held at 1, it gives the double
  // root 2 C / B.
  const double ratio = 2.0 * (C / B) / (1.0 + std::sqrt(1.0 - std::fmin(share, 1.0)));
  // Negated so that a NaN is refused too.
  if (!(ratio > 0 && std::isfinite(ratio)))
    throw FloatingPointFault(FaultKind::Infeasible, kSourceResistanceName);
  return ratio;
}

double SourceDuty(const DesignInputs& in, double rsrc, double vin, double iout, double reportDuty) {
  if (rsrc == 0) return reportDuty;
  const double ratio = SourceRatio(in, rsrc, vin, iout);
  // Ex: ratio 0.5 -> duty 1/3.
  return ratio / (1.0 + ratio);
}

}  // namespace sepic
