#include "design/analysis/OperatingPoint.h"

#include <optional>

#include "design/analysis/Coupling.h"
#include "design/analysis/Discontinuous.h"
#include "design/analysis/SourceDrop.h"

namespace sepic {

StageParts::StageParts(const DesignInputs& inputs, const PartsInUse& chosen, const PartData& partData)
    : parts(chosen),
      rippleParts(RippleInductances(chosen, partData.coupled)),
      data(partData),
      losses(inputs, chosen.ESR, partData) {}

OperatingPoint RateOperatingPoint(const DesignInputs& in, const StageParts& stage, double vin,
                                  double continuousDuty, double iout) {
  OperatingPoint point;
  PointRatings& r = point.ratings;
  // The source's resistance takes its drop from the voltage the stage sees.
  const double duty = SourceDuty(in, stage.parts.Rsrc, vin, iout, continuousDuty);
  // Alone each winding's ripple follows its own voltage; coupled, the two steer each other.
  const WindingCurrents alone = SwitchOnRises(in, stage.parts, vin, duty, iout);
  const PartsInUse rippleParts =
      stage.data.coupled ? CoupledRippleParts(stage.parts, *stage.data.coupled, alone.L1, alone.L2)
                         : stage.parts;
  point.rises = SwitchOnRises(in, rippleParts, vin, duty, iout);
  if (stage.data.coupled) {
    const double bend = CouplingBend(in, stage.parts, *stage.data.coupled, duty, point.rises);
    if (!(bend <= kBendLimit)) throw CouplingBeyondRelations(bend);
  }
  r = RatePoint(in, rippleParts, vin, duty, iout);
  // Cin's ESR shares its branch's part of the ripple with the source.
  if (stage.data.ESR_in)
    r.ICin_rms = InputCapacitorCurrent(r.dIL1, duty, in.F, stage.parts, *stage.data.ESR_in);
  point.closing = {r.Iin - point.rises.L1 / 2.0, iout - point.rises.L2 / 2.0};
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
    loss.Ion = r.Isw_pk - (point.rises.L1 + point.rises.L2);
    loss.VswOn = r.Vsw;
    loss.VdStep = r.Vd_rev;
  } else {
    const double period = 1.0 / in.F;
    RateDiscontinuous(r, *state, stage.rippleParts, period, iout);
    CheckRatings(r);
    point.D2 = state->D2;
    point.rises = {state->dIL1, state->dIL2};
    point.closing = {state->IL1_valley, -state->IL1_valley};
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
  loss.voltSecondsL1 = point.continuous ? alone.L1 * stage.parts.L1 : point.rises.L1 * stage.rippleParts.L1;
  loss.voltSecondsL2 = point.continuous ? alone.L2 * stage.parts.L2 : point.rises.L2 * stage.rippleParts.L2;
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
