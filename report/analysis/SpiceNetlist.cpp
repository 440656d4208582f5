#include "report/analysis/SpiceNetlist.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "design/losses/SwitchEdges.h"
#include "platform/numeric/SignedZero.h"

namespace sepic {
namespace {

// The source's own resistance, and the least resistance the simulator is given where
// the design has none (it refuses a resistor of 0 ohm).
constexpr double kSourceResistance = 0.001;
constexpr double kLeastResistance = 1e-6;
// The transistor's own Cgd where one beside it holds the charge (the model takes no 0).
constexpr double kLeastCapacitance = 1e-15;
// Off-state resistance of the switch: far above the load, far below an open circuit.
constexpr double kSwitchOffResistance = 1e7;
// Gate edges as a fraction of the period: fast, but not so fast the step size collapses.
constexpr double kGateEdge = 1e-3;

std::string Number(double value) {
  return SpiceNumber(value);
}
std::string Resistance(double ohms) {
  return SpiceResistance(ohms);
}

// Whether the design names a source impedance (else the stiff source of kSourceResistance).
bool SourceGiven(const PartsInUse& parts) {
  return parts.Rsrc > 0 || parts.Lsrc > 0;
}

// The resistance around the Cp-(L1 + L2) loop: both inductors', Cp's, the switch's
// for its share of the period and the source's.
double LoopResistance(const DesignInputs& in, const PartsInUse& parts, double duty) {
  const double source = SourceGiven(parts) ? parts.Rsrc : kSourceResistance;
  return std::max(in.RL1, kLeastResistance) + std::max(in.RL2, kLeastResistance) +
         std::max(in.Rcp, kLeastResistance) + duty * std::max(in.Rsw, kLeastResistance) +
         std::max(source, kLeastResistance);
}

// Whether the part data describe the switch's charges: then it is a transistor driven
// through its gate resistances rather than an ideal switch.
bool RealSwitch(const PartData& data) {
  return data.Qgd || data.Qgs;
}

// The switch as a VDMOS transistor from its charges: Cgs holds Qgs at the plateau, Cgd
// moves Qgd over the switched voltage, the body diode's capacitance makes up Coss. Its
// channel is half of Rds with the gate at Vdrive, and the transconductance KP and
// threshold VTO put the gate at the plateau at the turn-off current:
//   Ioff = KP / 2 (Vplateau - VTO)^2,  Rds / 2 = 1 / (KP (Vdrive - VTO)).
std::string SwitchModel(const DesignInputs& in, const PartData& d, const PointRatings& r) {
  const double rds = in.Rsw * d.Rds_factor.value_or(1.0);
  const double plateau = *d.Vplateau;
  const double drive = *d.Vdrive;
  double threshold = plateau / 2;
  double kp = 0;
  double channel = rds / 2;
  if (d.Vth) {
    // A given threshold fixes the transconductance; the drain's resistance makes up Rds.
    threshold = *d.Vth;
    kp = 2.0 * r.Isw_pk / ((plateau - threshold) * (plateau - threshold));
    channel = std::max(rds - 1.0 / (kp * (drive - threshold)), rds / 100);
  } else {
    for (int pass = 0; pass < 50; ++pass) {
      threshold = std::max(plateau - std::sqrt(r.Isw_pk * rds * (drive - threshold)), plateau / 10);
    }
    kp = 2.0 / (rds * (drive - threshold));
  }
  const double cgd = d.Qgd.value_or(0) / r.Vsw;
  // A Cgd that falls with the voltage stands beside the transistor (NonlinearGateDrain).
  const double knee = d.Crss ? MillerKnee(*d.Qgd, *d.Crss, r.Vsw) : 0.0;
  const bool nonlinear = std::isfinite(knee) && knee > 0;
  const double cgdModel = nonlinear ? kLeastCapacitance : cgd;
  // A given charge is a junction's (M = 0.5, VJ = kOutputJunctionPotential): what Cgd
  // does not hold of it at Vsw.
  std::string body;
  if (d.Qoss) {
    const double phi = kOutputJunctionPotential;
    const double junction =
        AtLeastZero(*d.Qoss - cgd * r.Vsw) / (2.0 * phi * (std::sqrt(1.0 + r.Vsw / phi) - 1.0));
    body = " CJO=" + Number(junction) + " VJ=" + Number(phi) + " M=0.5";
  } else {
    body = " CJO=" + Number(AtLeastZero(d.Coss.value_or(0) - cgd)) + " M=0";
  }
  return ".model power VDMOS(VTO=" + Number(threshold) + " KP=" + Number(kp) + " RD=" + Resistance(channel) +
         " CGDMAX=" + Number(cgdModel) + " CGDMIN=" + Number(cgdModel) +
         " CGS=" + Number(d.Qgs.value_or(0) / plateau) + body + " IS=1e-15)\n";
}

// With Crss, Cgd falls with the drain-to-gate voltage x as the analysis fits it,
// C0 / sqrt(1 + (x / X0)^2), holding Qgd over 0..Vsw (MillerKnee); none where Crss Vsw
// reaches Qgd (the model's constant Cgd holds then).
std::string NonlinearGateDrain(const PartData& d, const PointRatings& r) {
  const double knee = MillerKnee(*d.Qgd, *d.Crss, r.Vsw);
  if (!std::isfinite(knee) || !(knee > 0)) return "";
  const double u = r.Vsw / knee;
  const double c0 = *d.Crss * std::sqrt(1.0 + u * u);
  const std::string x = "(v(swc,gd)/" + Number(knee) + ")";
  return "Cgd swc gd C='" + Number(c0) + "/sqrt(1+" + x + "*" + x + ")'\n";
}

// Each group of parts' averaged v i, the power out and the efficiency, with the
// analysis's figures (the cores are not simulated).
std::string LossMeasures(const DesignInputs& in, double esrOut, const PartData& d, const SweepPoint& point,
                         bool realSwitch, const std::string& window) {
  const LossBreakdown& l = point.losses;
  const double output = in.Vout * point.Iout;
  const double simulated = l.P_total - l.PL1_core - l.PL2_core;
  const std::string gate = realSwitch ? "-v(drv)*i(Vdrive)" : "";
  // A resistor's power as its voltage squared over it (the simulator's expressions
  // take no inductor's current).
  const auto heat = [](const std::string& across, double ohms) {
    return "+(" + across + ")*(" + across + ")/" + Resistance(ohms);
  };
  const struct {
    const char* name;
    std::string probe;
    double expected;
  } measures[] = {
      {"P_switch", "AVG par('v(swc)*i(Vsw_i)" + gate + "')", GroupLoss(l, LossGroup::Switch)},
      {"P_diode", "AVG par('(v(da)-v(out))*i(Vd_i)')", GroupLoss(l, LossGroup::Diode)},
      {"P_inductors", "AVG par('0" + heat("v(l1r)-v(sw)", in.RL1) + heat("v(l2r)-v(x)", in.RL2) + "')",
       l.PL1_cu + l.PL2_cu},
      {"P_capacitors",
       "AVG par('0" + heat("v(cpb)-v(x)", in.Rcp) + heat("v(cob)", esrOut) +
           (d.ESR_in ? heat("v(cinr)", *d.ESR_in) : std::string()) + "')",
       GroupLoss(l, LossGroup::Capacitors)},
      {"P_out", "AVG par('v(out)*v(out)/" + Number(in.Vout / point.Iout) + "')", output},
  };
  std::string out;
  for (const auto& measure : measures) {
    out += std::string("* analysis ") + measure.name + " = " + Number(measure.expected) + "\n";
    out += std::string(".meas tran ") + measure.name + " " + measure.probe + window + "\n";
  }
  out += "* analysis KPD_total = " + Number(100.0 * output / (output + simulated)) + "\n";
  // From the parts' losses rather than the power drawn, which also counts what the
  // capacitors still gain or give while they settle.
  out += ".meas tran KPD_total param='100*P_out/(P_out+P_switch+P_diode+P_inductors+P_capacitors)'\n";
  return out;
}

}  // namespace

namespace {

// What a run of light load states: the figures that settle within a period from the
// solved waveform's start (the inductors' currents, Cp's ripple), and the output voltage.
bool SettlesAtLightLoad(std::string_view name) {
  for (const char* settled : {"Vout_avg", "IL1_pk", "IL2_pk", "dIL1", "dIL2", "Vcp_ripple"}) {
    if (name == settled) return true;
  }
  return false;
}

}  // namespace

std::string SpiceNumber(double value) {
  char buffer[32];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string SpiceResistance(double ohms) {
  return SpiceNumber(std::max(ohms, kLeastResistance));
}

std::string SpiceRefusal(const DesignInputs& in, const PartsInUse& parts, const SweepPoint& point) {
  const struct {
    const char* name;
    double value;
  } resistances[] = {{"RL1", in.RL1}, {"RL2", in.RL2},    {"Rsw", in.Rsw},
                     {"Rcp", in.Rcp}, {"ESR", parts.ESR}, {"Rsrc", parts.Rsrc}};
  for (const auto& resistance : resistances) {
    if (resistance.value < 0) {
      return std::string(resistance.name) + " is negative (" + Number(resistance.value) +
             " ohm): a netlist can't hold the resistance the analysis uses";
    }
  }
  const struct {
    const char* name;
    double value;
  } positives[] = {{"Vin", point.Vin}, {"Vout", in.Vout},    {"Iout", point.Iout},
                   {"F", in.F},        {"L1", parts.L1},     {"L2", parts.L2},
                   {"Cp", parts.Cp},   {"Cout", parts.Cout}, {"Cin", parts.Cin}};
  for (const auto& positive : positives) {
    if (!(positive.value > 0)) {
      return std::string(positive.name) + " is " + Number(positive.value) +
             ", not above 0: no circuit to simulate";
    }
  }
  // The load resistor is Vout / Iout: a load too light for a double leaves no resistor.
  if (const double load = in.Vout / point.Iout; !std::isfinite(load)) {
    return "Iout is " + Number(point.Iout) +
           " A: the load Vout / Iout is beyond any resistance a netlist can hold";
  }
  return "";
}

int SpicePeriods(const DesignInputs& in, const PartsInUse& parts, const SweepPoint& point) {
  const double timeConstant = 2.0 * (parts.L1 + parts.L2) / LoopResistance(in, parts, point.ratings.D);
  const double settling = kSpiceSettlingTimeConstants * timeConstant * in.F + kSpiceMeasuredPeriods;
  if (!(settling < kSpiceMostPeriods)) return kSpiceMostPeriods;
  return std::max(kSpicePeriods, static_cast<int>(std::ceil(settling)));
}

std::string SpiceStage(const DesignInputs& in, const PartsInUse& parts, const SweepPoint& point,
                       const PartData& data) {
  const PointRatings& r = point.ratings;
  // In discontinuous conduction the valleys are the currents that circulate while both
  // the switch and the diode are off.
  // Coupled, a winding whose ripple runs opposite is at its top as the switch closes.
  const WindingCurrents& rises = point.rises;
  const double iL1Valley = point.closing.L1;
  const double iL2Valley = point.closing.L2;
  // Cp holds the switch node's mean (the source less L1's drop) less that of L2's end
  // (below ground by L2's drop); as the switch closes it is at the top of its ripple,
  // and so is Cout, which fed the load nothing but charge while the switch was open.
  const double cpVoltage =
      point.continuous ? CouplingCapacitorAtClosing(in, parts, r, rises, point.Iout)
                       : CouplingCapacitorMean(in, parts, r.Vin, r.Iin, point.Iout) + r.Vcp_ripple / 2;
  const double coutVoltage = in.Vout + (r.Vout_ripple - parts.ESR * r.Isw_pk) / 2;
  std::string out = "Vsrc src 0 DC " + Number(r.Vin) + "\n";
  if (parts.Lsrc > 0) {
    out += "Rsrc src sl " + Resistance(parts.Rsrc) + "\n";
    out += "Lsrc sl in " + Number(parts.Lsrc) + " IC=" + Number(r.Iin) + "\n";
  } else {
    out += "Rsrc src in " + Number(SourceGiven(parts) ? parts.Rsrc : kSourceResistance) + "\n";
  }
  out += "Vcin_i in cin 0\n";
  out += "Cin cin " + std::string(data.ESR_in ? "cinr " : "0 ") + Number(parts.Cin) +
         " IC=" + Number(r.Vin - r.Iin * parts.Rsrc) + "\n";
  if (data.ESR_in) out += "Resr_in cinr 0 " + Resistance(*data.ESR_in) + "\n";
  out += "L1 in l1r " + Number(parts.L1) + " IC=" + Number(iL1Valley) + "\n";
  out += "RL1 l1r sw " + Resistance(in.RL1) + "\n";
  out += "* ammeters (0 V sources) for the switch, Cp, the diode and Cout\n";
  out += "Vsw_i sw swc 0\n";
  if (RealSwitch(data)) {
    out += "M1 swc gd 0 power\n";
    out += SwitchModel(in, data, r);
    if (data.Crss) out += NonlinearGateDrain(data, r);
    out += "Rgate drv gd " + Resistance(data.Rdrive.value_or(0) + data.Rg.value_or(0)) + "\n";
  } else {
    out += "S1 swc 0 gate 0 switch\n";
    out += ".model switch SW(RON=" + Resistance(in.Rsw) + " ROFF=" + Number(kSwitchOffResistance) +
           " VT=0.5 VH=0)\n";
  }
  out += "Vcp_i sw cpa 0\n";
  out += "Cp cpa cpb " + Number(parts.Cp) + " IC=" + Number(cpVoltage) + "\n";
  out += "Rcp cpb x " + Resistance(in.Rcp) + "\n";
  out += "L2 0 l2r " + Number(parts.L2) + " IC=" + Number(iL2Valley) + "\n";
  out += "RL2 l2r x " + Resistance(in.RL2) + "\n";
  if (data.coupled) out += "K12 L1 L2 " + Number(*data.coupled) + "\n";
  out += "Vd_i x da 0\n";
  out += "D1 da db junction\n";
  std::string junction = "IS=1e-12 N=0.01";
  if (data.rd) junction += " RS=" + Number(*data.rd);
  if (data.Cj) junction += " CJO=" + Number(*data.Cj) + " M=0";
  // The stored charge is TT times the current: Qrr at the data sheet's current when
  // given, else at the current the switch turns on against.
  const double turnOnCurrent = r.Isw_pk - (rises.L1 + rises.L2);
  if (data.Qrr && data.Qrr_at) junction += " TT=" + Number(*data.Qrr / *data.Qrr_at);
  if (data.Qrr && !data.Qrr_at && point.continuous && turnOnCurrent > 0) {
    junction += " TT=" + Number(*data.Qrr / turnOnCurrent);
  }
  out += ".model junction D(" + junction + ")\n";
  out += "Vdrop db out DC " + Number(data.Vf0.value_or(in.Vd)) + "\n";
  out += "Vcout_i out coa 0\n";
  out += "Cout coa cob " + Number(parts.Cout) + " IC=" + Number(coutVoltage) + "\n";
  out += "Resr cob 0 " + Resistance(parts.ESR) + "\n";
  out += "Rload out 0 " + Number(in.Vout / point.Iout) + "\n";
  return out;
}

std::string SpiceNetlist(const DesignInputs& in, const PartsInUse& parts, const SweepPoint& point,
                         const PartData& data) {
  const PointRatings& r = point.ratings;
  const double period = 1.0 / in.F;
  // Each edge takes at most half the on time and half the off time, so that the pulse
  // keeps a width above 0 and ends within its period.
  const double edge = std::min({period * kGateEdge, r.D * period / 2, (1 - r.D) * period / 2});
  const int periods = SpicePeriods(in, parts, point);
  const double measureFrom = (periods - kSpiceMeasuredPeriods) * period;
  const double stop = periods * period;

  std::string out = "* SEPIC stage at Vin = " + Number(r.Vin) + " V, duty " + Number(r.D) + ", load " +
                    Number(point.Iout) + " A, " + Number(in.F) + " Hz (sepic-cli spice)\n";
  out += "* run: ngspice -b FILE; each .meas result is the analysis's figure of the same name\n";
  out += SpiceStage(in, parts, point, data);
  const std::string pulseTiming = " 0 " + Number(edge) + " " + Number(edge) + " " +
                                  Number(r.D * period - edge) + " " + Number(period) + ")\n";
  if (RealSwitch(data)) {
    out += "Vdrive drv 0 PULSE(0 " + Number(*data.Vdrive) + pulseTiming;
  } else {
    out += "Vgate gate 0 PULSE(0 1" + pulseTiming;
  }
  out += "* the diode's reverse voltage, for its measure\n";
  out += "Bd_rev d_rev 0 V=v(out)-v(x)\n";
  out += "* Cp's voltage, for its ripple's measure\n";
  out += "Bcp_v cp_v 0 V=v(cpa)-v(cpb)\n";
  // The run ends half a gate edge past the last period: a stop on the gate's own
  // breakpoint can leave the simulator a step too small to take.
  out += ".tran " + Number(period / kSpiceStepsPerPeriod) + " " + Number(stop + edge / 2) + " " +
         Number(measureFrom) + " " + Number(period / kSpiceStepsPerPeriod) + " UIC\n";
  // What ngspice measures, and the analysis's figure for it.
  const struct {
    const char* name;
    const char* probe;
    double expected;
    bool lastPeriod;
  } measures[] = {
      {"Vout_avg", "AVG v(out)", in.Vout, false},
      {"Vout_ripple", "PP v(out)", r.Vout_ripple, true},
      {"IL1_pk", "MAX i(L1)", r.IL1_pk, false},
      {"IL2_pk", "MAX i(L2)", r.IL2_pk, false},
      {"Isw_rms", "RMS i(Vsw_i)", r.Isw_rms, false},
      {"Id_rms", "RMS i(Vd_i)", r.Id_rms, false},
      {"ICp_rms", "RMS i(Vcp_i)", r.ICp_rms, false},
      {"ICout_rms", "RMS i(Vcout_i)", r.ICout_rms, false},
      {"dIL1", "PP i(L1)", r.dIL1, true},
      {"dIL2", "PP i(L2)", r.dIL2, true},
      {"Vsw", "MAX v(sw)", r.Vsw, false},
      {"Vd_rev", "MAX v(d_rev)", r.Vd_rev, false},
      {"Vcp_ripple", "PP v(cp_v)", r.Vcp_ripple, true},
      // With a stiff source the analysis gives Cin's current as a bound, not a figure.
      {"ICin_rms", "RMS i(Vcin_i)", r.ICin_rms, false},
  };
  if (!point.continuous) {
    out +=
        "* discontinuous conduction: the run starts on the solved light-load waveform; the\n"
        "* inductors' peaks and ripples and Cp's ripple settle within a period and show a wrong\n"
        "* duty at once, while the output voltage takes far longer than the run to move\n";
  }
  for (const auto& measure : measures) {
    if (!point.continuous && !SettlesAtLightLoad(measure.name)) continue;
    if (measure.probe == std::string_view("RMS i(Vcin_i)") && !SourceGiven(parts)) continue;
    out += std::string("* analysis ") + measure.name + " = " + Number(measure.expected) + "\n";
    out += std::string(".meas tran ") + measure.name + " " + measure.probe +
           " FROM=" + Number(measure.lastPeriod ? stop - period : measureFrom) + " TO=" + Number(stop) + "\n";
  }
  if (AnyPartData(data)) {
    out += LossMeasures(in, parts.ESR, data, point, RealSwitch(data),
                        " FROM=" + Number(measureFrom) + " TO=" + Number(stop));
  }
  out += ".end\n";
  return out;
}

}  // namespace sepic
