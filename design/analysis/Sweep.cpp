#include "design/analysis/Sweep.h"

#include "design/ComputeDesign.h"
#include "design/analysis/SourceDrop.h"

namespace sepic {
namespace {

// The report's figures from the waveforms of discontinuous conduction: the ratio of the
// currents, the conduction losses with their RMS currents, the efficiency with them.
void DiscontinuousFigures(const DesignInputs& in, SweepPoint& point) {
  const PointRatings& r = point.ratings;
  point.Aa = r.Iin / point.Iout;
  point.Pcp = r.ICp_rms * r.ICp_rms * in.Rcp;
  point.Psw = r.Isw_rms * r.Isw_rms * in.Rsw;
  point.Prl1 = r.IL1_rms * r.IL1_rms * in.RL1;
  point.Prl2 = r.IL2_rms * r.IL2_rms * in.RL2;
  point.Pd1 = in.Vd * point.Iout;
  const double output = in.Vout * point.Iout;
  point.KPD = 100.0 * output / (output + point.Pcp + point.Psw + point.Prl1 + point.Prl2 + point.Pd1);
}

// The report's figures with the source's resistance: the ratio that holds the power
// balance with the source's drop (SourceRatio), each loss with it, and the stage's own
// efficiency, from the power at Cin (the source's loss is not the stage's).
void SourceFigures(const DesignInputs& in, double rsrc, SweepPoint& point) {
  const double iout = point.Iout;
  const double a = SourceRatio(in, rsrc, point.Vin, iout);
  point.Aa = a;
  point.Pcp = a * in.Rcp * iout * iout;
  point.Psw = (1.0 + a) * a * in.Rsw * iout * iout;
  point.Prl1 = a * a * in.RL1 * iout * iout;
  point.Prl2 = in.RL2 * iout * iout;
  point.Pd1 = in.Vd * iout;
  const double output = in.Vout * iout;
  point.KPD = 100.0 * output / (output + point.Pcp + point.Psw + point.Prl1 + point.Prl2 + point.Pd1);
}

}  // namespace

SweepPoint EvaluateSweepPoint(const DesignInputs& inputs, const StageParts& stage, double vin, double iout) {
  SweepPoint point;
  point.Vin = vin;
  point.Iout = iout;
  DesignInputs at = inputs;
  at.Vin_min = at.Vin_typ = at.Vin_max = vin;
  at.Iout = iout;
  try {
    const DesignResults r = ComputeDesignAtOneSource(at);
    const OperatingPoint rated = RateOperatingPoint(inputs, stage, vin, r.Al_min, iout);
    point.ratings = rated.ratings;
    point.continuous = rated.continuous;
    point.rises = rated.rises;
    point.closing = rated.closing;
    point.losses = rated.losses;
    if (!point.continuous) {
      DiscontinuousFigures(inputs, point);
      return point;
    }
    if (stage.parts.Rsrc != 0) {
      SourceFigures(inputs, stage.parts.Rsrc, point);
      return point;
    }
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

SweepPoint EvaluateSweepPoint(const DesignInputs& inputs, const PartsInUse& parts, double vin, double iout) {
  return EvaluateSweepPoint(inputs, StageParts(inputs, parts, {}), vin, iout);
}

}  // namespace sepic
