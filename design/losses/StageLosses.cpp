#include "design/losses/StageLosses.h"

#include <cmath>

#include "design/losses/SwitchEdges.h"
#include "platform/numeric/FloatingPointFault.h"
#include "platform/numeric/SignedZero.h"

namespace sepic {

double GroupLoss(const LossBreakdown& losses, LossGroup group) {
  double sum = 0;
  for (const LossField& field : kLossFields) {
    if (field.group == group) sum += losses.*field.member;
  }
  return sum;
}

StageLosses::StageLosses(const DesignInputs& inputs, double esrOut, const PartData& data)
    : inputs_(inputs), esrOut_(esrOut), data_(data), rds_(inputs.Rsw * data.Rds_factor.value_or(1.0)) {
  if ((data.Qgd || data.Qgs) && data.Vdrive && data.Vplateau) {
    const double resistance = data.Rdrive.value_or(0) + data.Rg.value_or(0);
    // Above the threshold (about half the plateau when not given) the current moves;
    // while the gate sits at the plateau the voltage moves.
    const double threshold = data.Vth.value_or(*data.Vplateau / 2.0);
    const double currentCharge = data.Qgs.value_or(0) * (1.0 - threshold / *data.Vplateau);
    const double voltageCharge = data.Qgd.value_or(0);
    onCurrentTime_ = currentCharge * resistance / (*data.Vdrive - *data.Vplateau);
    onVoltageTime_ = voltageCharge * resistance / (*data.Vdrive - *data.Vplateau);
    offCurrentTime_ = currentCharge * resistance / *data.Vplateau;
    offVoltageTime_ = voltageCharge * resistance / *data.Vplateau;
  }
  if (data.coreL1) coreL1_ = PrepareCore(*data.coreL1);
  if (data.coreL2) coreL2_ = PrepareCore(*data.coreL2);
}

NodeAtTurnOn StageLosses::IdleNode(double vin, double L1, double L2, double vsw, double idle) const {
  IdleRinging ringing;
  ringing.rest = vin;
  ringing.amplitude = inputs_.Vout + data_.Vf0.value_or(inputs_.Vd);
  ringing.inductance = L1 * L2 / (L1 + L2);
  const double coss = data_.Qoss ? *data_.Qoss / vsw : data_.Coss.value_or(0);
  ringing.capacitance = coss + data_.Cj.value_or(0);
  const double sum = L1 + L2;
  ringing.resistance = (inputs_.RL1 * L2 * L2 + (inputs_.RL2 + inputs_.Rcp) * L1 * L1) / (sum * sum);
  ringing.idle = idle;
  return RingingAtTurnOn(ringing);
}

// The driver's loss: Qg at the switched voltage, of which Qgd moves the drain from
// `v` alone (Qgd (1 - v / VswOff) less).
double StageLosses::GateLoss(const LossPoint& p, double v) const {
  const double unmoved = p.VswOff > 0 ? data_.Qgd.value_or(0) * AtLeastZero(1.0 - v / p.VswOff) : 0.0;
  return AtLeastZero(*data_.Qg - unmoved) * *data_.Vdrive * inputs_.F;
}

// What the node's charges burn as the switch closes on it at `v`: Coss's (or Qoss's)
// energy and Cj's step, which moves with the node (the diode's step is `step` at VswOn).
double StageLosses::ClosingLoss(const LossPoint& p, double v) const {
  const double f = inputs_.F;
  double loss = 0;
  if (data_.Coss) loss += 0.5 * *data_.Coss * v * v * f;
  if (data_.Qoss) loss += OutputChargeEnergy(*data_.Qoss, p.VswOff, v) * f;
  const double step = p.VdStep + v - p.VswOn;
  if (data_.Cj) loss += 0.5 * *data_.Cj * step * step * f;
  return loss;
}

LossBreakdown StageLosses::At(const LossPoint& p) const {
  const double f = inputs_.F;
  LossBreakdown l;
  l.Psw_cond = p.Isw_rms * p.Isw_rms * rds_;
  // Crss is given at the switched voltage, where the fit of Cgd's fall is made.
  const double shape = data_.Crss ? MillerShape(*data_.Qgd, *data_.Crss, p.VswOff) : 1.0;
  l.Psw_on = 0.5 * p.VswOn * p.Ion * (onCurrentTime_ + shape * onVoltageTime_) * f;
  const double nodeCharge =
      (data_.Qoss ? *data_.Qoss : data_.Coss.value_or(0) * p.VswOff) + data_.Cj.value_or(0) * p.VdStep;
  const TurnOffEdge edge{p.Ioff, p.VswOff, nodeCharge, offCurrentTime_, offVoltageTime_, shape};
  l.Psw_off = TurnOffEnergy(edge) * f;
  l.Psw_off_bound = TurnOffBound(edge) * f;
  if (data_.Coss) l.Psw_Coss = 0.5 * *data_.Coss * p.VswOn * p.VswOn * f;
  if (data_.Qoss) l.Psw_Coss = OutputChargeEnergy(*data_.Qoss, p.VswOff, p.VswOn) * f;
  if (data_.Qg && data_.Vdrive) l.Pgate = GateLoss(p, p.ringing ? p.VswOnMean : p.VswOff);

  l.Pd_cond =
      data_.Vf0 ? *data_.Vf0 * p.Id_avg + data_.rd.value_or(0) * p.Id_rms * p.Id_rms : inputs_.Vd * p.Id_avg;
  if (data_.Cj) l.Pd_Cj = 0.5 * *data_.Cj * p.VdStep * p.VdStep * f;
  if (data_.Qrr && p.diodeRecovers) {
    // Stored charge follows the current the diode carries as the switch turns on.
    const double scale = data_.Qrr_at ? AtLeastZero(p.Ion) / *data_.Qrr_at : 1.0;
    l.Pd_Qrr = *data_.Qrr * scale * p.VdStep * f;
  }

  l.PL1_cu = p.IL1_rms * p.IL1_rms * inputs_.RL1;
  l.PL2_cu = p.IL2_rms * p.IL2_rms * inputs_.RL2;
  if (coreL1_) l.PL1_core = CoreLoss(*coreL1_, p.voltSecondsL1, p.rise, p.fall, f);
  if (coreL2_) l.PL2_core = CoreLoss(*coreL2_, p.voltSecondsL2, p.rise, p.fall, f);

  l.PCin = p.ICin_rms * p.ICin_rms * data_.ESR_in.value_or(0);
  l.PCp = p.ICp_rms * p.ICp_rms * inputs_.Rcp;
  l.PCout = p.ICout_rms * p.ICout_rms * esrOut_;

  for (const LossField& field : kLossFields) {
    if (field.group == LossGroup::Total || field.group == LossGroup::Efficiency) continue;
    if (field.group == LossGroup::Bound && field.member != &LossBreakdown::Psw_off_bound) continue;
    // A factor of -0 (a charge given as "-0") or a negative one times a zero (a current
    // flowing backwards over an edge of no duration) would make the loss -0.
    l.*field.member = PositiveZero(l.*field.member);
    if (field.group != LossGroup::Bound) l.P_total += l.*field.member;
  }
  l.P_total_valley = l.P_total_peak = l.P_total;
  if (p.ringing) {
    // At either end of the band the node's voltage is the one point of its phase.
    const auto closing = [&](double v, double mean) {
      return ClosingLoss(p, v) + (data_.Qg && data_.Vdrive ? GateLoss(p, mean) : 0.0);
    };
    const double here = closing(p.VswOn, p.VswOnMean);
    l.P_total_valley = l.P_total + closing(p.VswOnValley, p.VswOnValley) - here;
    l.P_total_peak = l.P_total + closing(p.VswOnPeak, p.VswOnPeak) - here;
  }
  const double output = p.Vout * p.Iout;
  l.KPD_total = 100.0 * output / (output + l.P_total);
  for (const LossField& field : kLossFields) {
    const double value = l.*field.member;
    if (std::isinf(value)) throw FloatingPointFault(FaultKind::Overflow, field.name);
    if (std::isnan(value)) throw FloatingPointFault(FaultKind::Invalid, field.name);
  }
  return l;
}

}  // namespace sepic
