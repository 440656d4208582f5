#include "design/analysis/OperatingPoint.h"

#include <optional>

#include "design/analysis/Coupling.h"
#include "design/analysis/Discontinuous.h"

namespace sepic {

StageParts::StageParts(const DesignInputs& inputs, const PartsInUse& chosen, const PartData& partData)
    : parts(chosen),
      rippleParts(RippleInductances(chosen, partData.coupled)),
      data(partData),
      losses(inputs, chosen.ESR, partData) {}

OperatingPoint RateOperatingPoint(const DesignInputs& in, const StageParts& stage, double vin, double continuousDuty,
                                  double iout) {
  OperatingPoint point;
  PointRatings& r = point.ratings;
  // Alone each winding's ripple follows its own voltage; coupled, the two steer each other.
  const PointRatings alone = RatePoint(in, stage.parts, vin, continuousDuty, iout);
  r = stage.data.coupled
          ? RatePoint(in, CoupledRippleParts(stage.parts, *stage.data.coupled, alone.dIL1, alone.dIL2), vin,
                      continuousDuty, iout)
          : alone;
  point.continuous = IsContinuous(r, iout);
  LossPoint loss;
  loss.Vout = in.Vout;
  loss.Iout = iout;
  std::optional<DiscontinuousState> state;
  if (!point.continuous) {
    state = SolveDiscontinuous(in, stage.rippleParts, vin, iout, stage.data.Vf0.value_or(in.Vd),
                               stage.data.rd.value_or(0));
    // The drops can leave the solved waveform without an interval at rest just below
    // the critical load: there the continuous figures hold.
    point.continuous = state->D + state->D2 >= 1.0;
  }
  if (point.continuous) {
    loss.fall = 1.0 - r.D;
    loss.Ion = r.Isw_pk - (r.dIL1 + r.dIL2);
    loss.VswOn = r.Vsw;
    loss.VdStep = r.Vd_rev;
  } else {
    const double period = 1.0 / in.F;
    RateDiscontinuous(r, *state, stage.rippleParts, period, iout);
    CheckRatings(r);
    point.D2 = state->D2;
    // The switch closes on no current, on the node's ringing since the diode let go;
    // the diode, already off, steps by what the node falls.
    loss.fall = state->D2;
    loss.Ion = 0;
    const NodeAtTurnOn node = stage.losses.IdleNode(vin, stage.rippleParts.L1, stage.rippleParts.L2, r.Vsw,
                                                    (1.0 - state->D - state->D2) * period);
    loss.VswOn = loss.VdStep = node.voltage;
    loss.ringing = true;
    loss.VswOnMean = node.mean;
    loss.VswOnValley = node.valley;
    loss.VswOnPeak = node.peak;
    loss.diodeRecovers = false;
  }
  loss.rise = r.D;
  // Each winding's volt-seconds while the switch conducts, whatever the coupling.
  loss.voltSecondsL1 = point.continuous ? alone.dIL1 * stage.parts.L1 : r.dIL1 * stage.rippleParts.L1;
  loss.voltSecondsL2 = point.continuous ? alone.dIL2 * stage.parts.L2 : r.dIL2 * stage.rippleParts.L2;
  loss.Ioff = r.Isw_pk;
  loss.VswOff = r.Vsw;
  loss.Isw_rms = r.Isw_rms;
  loss.Id_avg = r.Id_avg;
  loss.Id_rms = r.Id_rms;
  loss.IL1_rms = r.IL1_rms;
  loss.IL2_rms = r.IL2_rms;
  loss.ICin_rms = r.ICin_rms;
  loss.ICp_rms = r.ICp_rms;
  loss.ICout_rms = r.ICout_rms;
  point.losses = stage.losses.At(loss);
  return point;
}

}  // namespace sepic
