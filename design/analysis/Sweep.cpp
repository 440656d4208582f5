#include "design/analysis/Sweep.h"

#include "design/ComputeDesign.h"
#include "design/analysis/SourceDrop.h"

namespace sepic {
namespace {

// The report's losses from the point's waveforms, in either conduction mode: each
// resistance's loss with its RMS current, ripple included, and the efficiency with them.
// One meaning in every row, so that nothing steps where the mode changes (the report's
// own figures leave the ripple out, which discontinuous conduction can't).
void ConductionFigures(const DesignInputs& in, SweepPoint& point) {
  const PointRatings& r = point.ratings;
  point.Pcp = r.ICp_rms * r.ICp_rms * in.Rcp;
  point.Psw = r.Isw_rms * r.Isw_rms * in.Rsw;
  point.Prl1 = r.IL1_rms * r.IL1_rms * in.RL1;
  point.Prl2 = r.IL2_rms * r.IL2_rms * in.RL2;
  point.Pd1 = in.Vd * point.Iout;
  const double output = in.Vout * point.Iout;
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
    // With a source resistance the ratio is the one that holds the power balance with
    // the source's drop (SourceRatio); the losses follow the currents either way.
    point.Aa = !point.continuous       ? point.ratings.Iin / iout
               : stage.parts.Rsrc != 0 ? SourceRatio(inputs, stage.parts.Rsrc, vin, iout)
                                       : r.Aa_min;
    ConductionFigures(inputs, point);
  } catch (const FloatingPointFault& fault) {
    point.fault = fault;
  }
  return point;
}

SweepPoint EvaluateSweepPoint(const DesignInputs& inputs, const PartsInUse& parts, double vin, double iout) {
  return EvaluateSweepPoint(inputs, StageParts(inputs, parts, {}), vin, iout);
}

}  // namespace sepic
