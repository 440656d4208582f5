#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "design/DesignInputs.h"
#include "design/FieldTable.h"
#include "design/losses/CoreLoss.h"
#include "design/losses/IdleRinging.h"
#include "design/losses/PartData.h"

namespace sepic {

// The stage at one operating point as its losses see it (SI units): what the analysis
// works out from the waveforms of either conduction mode.
struct LossPoint {
  double Vout = 0, Iout = 0;
  double rise = 0, fall = 0;                    // fractions of the period the inductor currents rise and fall
  double voltSecondsL1 = 0, voltSecondsL2 = 0;  // across each winding while its current rises
  double Ion = 0, VswOn = 0;                    // the switch's current and voltage as it turns on
  double Ioff = 0, VswOff = 0;                  // ... and as it turns off
  double VdStep = 0;                            // the diode's reverse voltage step as the switch turns on
  bool diodeRecovers = true;                    // the diode still conducts as the switch turns on
  // Light load: the switch closes on the idle interval's ringing (IdleNode); where its
  // phase is unknown, VswOn stands for the mean over the phase and these for the band.
  // The gate's Miller charge follows the node's mean there, VswOnMean.
  bool ringing = false;
  double VswOnMean = 0, VswOnValley = 0, VswOnPeak = 0;
  double Isw_rms = 0, Id_avg = 0, Id_rms = 0, IL1_rms = 0, IL2_rms = 0;
  double ICin_rms = 0, ICp_rms = 0, ICout_rms = 0;
};

// The losses by part and kind, in watts; the total; the efficiency in percent.
struct LossBreakdown {
  double Psw_cond = 0, Psw_on = 0, Psw_off = 0;
  double Psw_off_bound = 0;  // the linear-transition turn-off figure, not in the total
  double Psw_Coss = 0, Pgate = 0;
  double Pd_cond = 0, Pd_Cj = 0, Pd_Qrr = 0;
  double PL1_cu = 0, PL1_core = 0, PL2_cu = 0, PL2_core = 0;
  double PCin = 0, PCp = 0, PCout = 0;
  double P_total = 0;
  // The total with the switch closing at the light-load ringing's valley and at its
  // peak: P_total itself where the phase at turn-on is known.
  double P_total_valley = 0, P_total_peak = 0;
  double KPD_total = 0;
};

// Which part a loss is burnt in; the total and the efficiency stand apart.
// A bound is shown beside the figure it bounds, and counts in no sum.
enum class LossGroup { Switch, Diode, Inductors, Capacitors, Total, Efficiency, Bound };

struct LossField {
  const char* name;
  double LossBreakdown::*member;
  LossGroup group;
};

inline constexpr auto kLossFields = std::to_array<LossField>({
    {"Psw_cond", &LossBreakdown::Psw_cond, LossGroup::Switch},
    {"Psw_on", &LossBreakdown::Psw_on, LossGroup::Switch},
    {"Psw_off", &LossBreakdown::Psw_off, LossGroup::Switch},
    {"Psw_off_bound", &LossBreakdown::Psw_off_bound, LossGroup::Bound},
    {"Psw_Coss", &LossBreakdown::Psw_Coss, LossGroup::Switch},
    {"Pgate", &LossBreakdown::Pgate, LossGroup::Switch},
    {"Pd_cond", &LossBreakdown::Pd_cond, LossGroup::Diode},
    // The diode's charges, burnt in the switch as it turns on against them.
    {"Pd_Cj", &LossBreakdown::Pd_Cj, LossGroup::Switch},
    {"Pd_Qrr", &LossBreakdown::Pd_Qrr, LossGroup::Switch},
    {"PL1_cu", &LossBreakdown::PL1_cu, LossGroup::Inductors},
    {"PL1_core", &LossBreakdown::PL1_core, LossGroup::Inductors},
    {"PL2_cu", &LossBreakdown::PL2_cu, LossGroup::Inductors},
    {"PL2_core", &LossBreakdown::PL2_core, LossGroup::Inductors},
    {"PCin", &LossBreakdown::PCin, LossGroup::Capacitors},
    {"PCp", &LossBreakdown::PCp, LossGroup::Capacitors},
    {"PCout", &LossBreakdown::PCout, LossGroup::Capacitors},
    {"P_total", &LossBreakdown::P_total, LossGroup::Total},
    {"P_total_valley", &LossBreakdown::P_total_valley, LossGroup::Bound},
    {"P_total_peak", &LossBreakdown::P_total_peak, LossGroup::Bound},
    {"KPD_total", &LossBreakdown::KPD_total, LossGroup::Efficiency},
});
inline constexpr std::size_t kLossCount = kLossFields.size();
static_assert(sizeof(LossBreakdown) == kLossCount * sizeof(double), "one row of kLossFields per loss");
static_assert(EveryRowNamed(kLossFields), "a row of kLossFields has no name or no member");
static_assert(EachMemberOnce(kLossFields), "a member of LossBreakdown has two rows in kLossFields");

// The sum of a group's losses.
double GroupLoss(const LossBreakdown& losses, LossGroup group);

// The losses of a stage with the design's resistances (Rsw, RL1, RL2, Rcp), its diode
// drop Vd, Cout's ESR and the part data: what stays the same at every operating point
// is worked out once.
//   switch   Isw_rms^2 Rsw factor; 1/2 V I t F on with t = (Qgs (1 - Vth / Vplateau) + Qgd) /
//            Igate, Igate = (Vdrive - Vplateau) / (Rdrive + Rg) (the share of Qgs above
//            the threshold moves the current, Qgd the voltage); off, the gate's times
//            with Igate = Vplateau / (Rdrive + Rg), while the node's capacitance Q (Coss V
//            + Cj dV, or Qoss + Cj dV) holds the drain (TurnOffEnergy), at most the
//            linear bound 1/2 V (I t_i + max(I t_v - Q, 0)) F, shown as Psw_off_bound; with
//            Crss the voltage's parts of both edges take MillerShape; the
//            node's charge is burnt at turn-on: 1/2 Coss V^2 F, or from Qoss as the
//            charge of a junction (OutputChargeEnergy); Qg Vdrive F, less Qgd's share
//            that the node's voltage at turn-on does not move (light load)
//   diode    Vf0 Id_avg + rd Id_rms^2 (Vd Id_avg without them); 1/2 Cj dV^2 F; Qrr Vr F, Qrr
//            scaled by the current the diode carries as it turns off over Qrr-at when given
//   L1, L2   IL_rms^2 RL; the core by the iGSE (coupled: both windings on L1's core)
//   Cin, Cp, Cout  I_rms^2 ESR
// A loss whose figures are not given is 0; a loss that comes out zero is +0.
class StageLosses {
 public:
  StageLosses(const DesignInputs& inputs, double esrOut, const PartData& data);

  // The losses at `point`, their total and the efficiency Vout Iout / (Vout Iout + total).
  // Throws FloatingPointFault naming the first loss that is not finite (Overflow for an
  // infinite one, Invalid for a NaN).
  //   Ex: Qg 1e308, Vdrive 10 -> FloatingPointFault(Overflow, "Pgate")
  LossBreakdown At(const LossPoint& point) const;

  // The switch node as the switch closes after an idle interval of `idle` seconds at
  // source voltage `vin`, with the windings L1 and L2 (H) and the switched voltage
  // `vsw`: the node's capacitance Coss (Qoss / vsw) + Cj rings against L1 || L2 from
  // Vout + Vf0 above vin, damped by (RL1 L2^2 + (RL2 + Rcp) L1^2) / (L1 + L2)^2.
  NodeAtTurnOn IdleNode(double vin, double L1, double L2, double vsw, double idle) const;

  // The switch's turn-on time and its turn-off time (the current's and the voltage's
  // parts), s, from the gate charges; 0 without them.
  double TurnOnTime() const { return onCurrentTime_ + onVoltageTime_; }
  double TurnOffTime() const { return offCurrentTime_ + offVoltageTime_; }

 private:
  double ClosingLoss(const LossPoint& point, double voltage) const;
  double GateLoss(const LossPoint& point, double voltage) const;

  DesignInputs inputs_;
  double esrOut_;
  PartData data_;
  double rds_;
  double onCurrentTime_ = 0, onVoltageTime_ = 0;    // at turn-on, s
  double offCurrentTime_ = 0, offVoltageTime_ = 0;  // at turn-off, s
  std::optional<IgseCore> coreL1_, coreL2_;
};

}  // namespace sepic
