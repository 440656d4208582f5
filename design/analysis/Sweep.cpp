#include "design/analysis/Sweep.h"

#include "design/ComputeDesign.h"

namespace sepic {

SweepPoint EvaluateSweepPoint(const DesignInputs& inputs, const PartsInUse& parts, double vin, double iout) {
  SweepPoint point;
  point.Vin = vin;
  point.Iout = iout;
  DesignInputs at = inputs;
  at.Vin_min = at.Vin_typ = at.Vin_max = vin;
  at.Iout = iout;
  try {
    const DesignResults r = ComputeDesign(at);
    point.ratings = RatePoint(inputs, parts, vin, r.Al_min, iout);
    point.continuous = IsContinuous(point.ratings, iout);
    point.Aa = r.Aa_min;
    point.Pcp = r.Pcp;
    point.Psw = r.Psw;
    point.Prl1 = r.Prl1;
    point.Prl2 = r.Prl2;
    point.Pd1 = r.Pd1;
    point.KPD = r.KPD_min;
  } catch (const FloatingPointFault& fault) {
    point.fault = fault;
  }
  return point;
}

}  // namespace sepic
