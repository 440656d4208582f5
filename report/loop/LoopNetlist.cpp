#include "report/loop/LoopNetlist.h"

#include <algorithm>
#include <cmath>

#include "design/analysis/Sweep.h"
#include "platform/numeric/FloatingPointFault.h"
#include "report/analysis/SpiceNetlist.h"

namespace sepic {
namespace {

// A number of the netlist; one that is not finite is a fault naming `quantity`, never
// "inf" in a line the simulator would stop at.
std::string N(double value, const char* quantity = "netlist") {
  if (std::isinf(value)) throw FloatingPointFault(FaultKind::Overflow, quantity);
  if (std::isnan(value)) throw FloatingPointFault(FaultKind::Invalid, quantity);
  return SpiceNumber(value);
}

// The open-loop gain of the ideal error amplifier: far above the compensator's gains.
constexpr double kAmplifierGain = 1e5;
// The load switch's on-resistance and the edges of the ramp and the load step, as
// fractions of the period.
constexpr double kStepSwitchOn = 1e-6;
constexpr double kEdge = 1e-3;
// The comparator's gain, V per modulator span: sharp next to the ramp, smooth enough
// to step through.
constexpr double kComparatorGain = 1e4;
// Current mode: the clock's pulse (the least on-time) and the latch's rate, per period.
constexpr double kClockWidth = 0.01;
constexpr double kLatchRate = 300;
constexpr double kMostDuty = 0.97;
constexpr double kDutyHeadroom = 0.15;
// The difference mode's band: above the loop's slowest dynamics, below the switching
// ripple (fractions of F).
constexpr double kDifferenceHighPass = 1e-3;
constexpr double kDifferenceLowPass = 0.05;  // twice: the ripple at F 400 times down
constexpr double kRipplePeriods = 3;         // where the control voltage's ripple is read
constexpr double kRingPeriods = 4;           // where its frequency is read: two rises among them

std::string Title(const LoopDesign& d, const char* what) {
  return "* SEPIC " + std::string(what) + " at Vin = " + N(d.Vin) + " V, duty " + N(d.D) + ", load " +
         N(d.Iout) + " A, " + N(d.inputs.F) + " Hz (sepic-cli spice)\n";
}

// The ramp the control voltage meets over a period: Vramp, or in current mode the
// sensed current's and the compensating ramp's rise, 1/Fm.
double ModulatorSpan(const LoopDesign& d) {
  return d.options.mode == ControlMode::Voltage ? d.vramp : 1 / d.currentLoop.Fm;
}

// The control voltage at the steady state of `point`.
double SteadyControl(const LoopDesign& d, const SweepPoint& point) {
  const double D = point.ratings.D;
  if (d.options.mode == ControlMode::Voltage) return D * d.vramp;
  return d.control.Rsense * point.ratings.Isw_pk + d.control.Se * D / d.inputs.F;
}

void Compensation(std::string& out, const LoopDesign& d, double vc) {
  const Compensator& c = d.compensator;
  const double vref = d.options.vref;
  // The snapped divider holds the output a little off the design's Vout, where the stage
  // starts: that difference's current starts in R2 (C1 holds R2's drop), not as a step
  // of the amplifier's output across C2.
  const double imbalance = (d.inputs.Vout - vref) / c.R1 - vref / c.Rb;
  out += "* feedback divider, error amplifier (inverting, reference on +) and its network\n";
  out += "Vref ref 0 DC " + N(vref) + "\n";
  out += "R1 out inv " + N(c.R1) + "\n";
  out += "Rb inv 0 " + N(c.Rb) + "\n";
  if (c.type == CompensatorType::TypeIII) {
    out += "R3 out c3n " + N(c.R3) + "\n";
    out += "C3 c3n inv " + N(c.C3) + " IC=" + N(d.inputs.Vout - vref, "C3") + "\n";
  }
  out += "R2 inv c1n " + N(c.R2) + "\n";
  out += "C1 c1n vc " + N(c.C1) + " IC=" + N(vref - c.R2 * imbalance - vc, "C1") + "\n";
  out += "C2 inv vc " + N(c.C2) + " IC=" + N(vref - vc, "C2") + "\n";
  out += "Eamp vc 0 ref inv " + N(kAmplifierGain) + "\n";
}

void Modulator(std::string& out, const LoopDesign& d) {
  const double period = 1 / d.inputs.F;
  if (d.options.mode == ControlMode::Current) {
    // A latch q (a 1 nF node charged and discharged at rate/period): the clock sets it,
    // the sensed switch current plus the compensating ramp reaching ctl resets it.
    const double span = ModulatorSpan(d);
    out +=
        "* peak current mode: the clock turns the switch on, Rsense i(switch) + Se t reaching ctl turns it "
        "off\n";
    out += "Vclk clk 0 PULSE(0 1 0 " + N(period * kEdge) + " " + N(period * kEdge) + " " +
           N(period * kClockWidth) + " " + N(period) + ")\n";
    out += "Vse seramp 0 PULSE(0 " + N(d.control.Se * period * (1 - kEdge)) + " 0 " +
           N(period * (1 - kEdge)) + " " + N(period * kEdge) + " 0 " + N(period) + ")\n";
    // The largest duty a controller gives: the latch resets there whatever the current.
    const double maxDuty = std::min(kMostDuty, d.D + kDutyHeadroom);
    out += "Vtmr tmr 0 PULSE(0 1 0 " + N(period * (1 - kEdge)) + " " + N(period * kEdge) + " 0 " + N(period) +
           ")\n";
    out += "Breset reset 0 V=0.5*(1+tanh(" + N(kComparatorGain / span) + "*max(" + N(d.control.Rsense) +
           "*i(Vsw_i)+v(seramp)-v(ctl)," + N(span) + "*(v(tmr)-" + N(maxDuty) + "))))\n";
    out += "Cq q 0 1e-9 IC=1\n";
    out += "Bq 0 q I=" + N(1e-9 * kLatchRate / period) + "*(v(clk)*(1-v(q))-(1-v(clk))*v(reset)*v(q))\n";
    out += "Bgate gate 0 V=v(q)\n";
    return;
  }
  out += "* PWM: the switch conducts from the period's start until the ramp reaches ctl\n";
  out += "Vramp ramp 0 PULSE(0 " + N(d.vramp) + " 0 " + N(period * (1 - kEdge)) + " " + N(period * kEdge) +
         " 0 " + N(period) + ")\n";
  out += "Bgate gate 0 V=0.5*(1+tanh(" + N(kComparatorGain / ModulatorSpan(d)) + "*(v(ctl)-v(ramp))))\n";
}

// The Rd-Cd branch across Cp and Rcp, from node `a` to node `b`, Cd starting at `vcd`.
std::string DampingBranchLines(const char* a, const char* b, const LoopDesign& d, double vcd) {
  return "* the damping branch across Cp\nRd " + std::string(a) + " dmp " + N(d.damping->Rd) + "\nCd dmp " +
         b + " " + N(d.damping->Cd) + " IC=" + N(vcd) + "\n";
}

// The difference mode iL1 - iL2 (Cp ringing with the inductors), which the output hardly
// shows: its swing in two windows before the step (the envelope's growth between them),
// just after the step and at the end (a loop that holds it: no larger than after the
// step), and where it crosses its mean once filtered (its frequency, over the last
// periods: by then a growing mode stands far above the switching ripple).
void DifferenceMode(std::string& out, const LoopDesign& d, double settle, double stop, double window) {
  const double F = d.inputs.F;
  out += "* iL1 - iL2 from the ammeters (iL1 = switch + Cp, iL2 = diode - Cp), and the same band-passed\n";
  out += "Bdm dm 0 V=i(Vsw_i)+2*i(Vcp_i)-i(Vd_i)\n";
  out += "Cdmh dm dmh 1\nRdmh dmh 0 " + N(1 / (2 * 3.141592653589793 * F * kDifferenceHighPass)) + "\n";
  const double lowPass = 1 / (2 * 3.141592653589793 * F * kDifferenceLowPass);
  out += "Rdml dmh dml 1\nCdml dml 0 " + N(lowPass) + "\n";
  out += "Edmb dmb 0 dml 0 1\nRdmf dmb dmf 1\nCdmf dmf 0 " + N(lowPass) + "\n";
  const struct {
    const char* name;
    double from, to;
  } windows[] = {{"dm_a_pp", settle - 2 * window, settle - window},
                 {"dm_b_pp", settle - window, settle},
                 {"dm_after_pp", settle, settle + window},
                 {"dm_late_pp", stop - window, stop}};
  for (const auto& w : windows) {
    out += ".meas tran " + std::string(w.name) + " PP v(dm) FROM=" + N(w.from) + " TO=" + N(w.to) + "\n";
  }
  // The last few periods of the ring the model expects (or the last window).
  const auto& least = d.closedLoop.leastDamped;
  const double ring = least && least->fOscillation > 0 ? kRingPeriods / least->fOscillation : window;
  for (const char* rise : {"1", "3"}) {
    out += ".meas tran dm_rise" + std::string(rise) + " WHEN v(dmf)=0 RISE=" + rise +
           " FROM=" + N(stop - std::min(ring, stop - settle)) + "\n";
  }
}

}  // namespace

std::string AveragedNetlist(const LoopDesign& d) {
  const DesignInputs& in = d.inputs;
  const PartsInUse& p = d.parts;
  // While the diode conducts the output sits above its average by the ESR's share of
  // the diode current's jump.
  const double esrShare = p.ESR * d.R / (d.R + p.ESR);
  const std::string isum = "(i(Vl1_i)+i(Vl2_i))";
  std::string out = Title(d, "averaged model (continuous conduction)");
  out += "* run: ngspice -b FILE; v(out) per unit of AC on the duty is Gvd\n";
  out += "Vsrc in 0 DC " + N(d.Vin) + "\n";
  out += "Vduty duty 0 DC " + N(d.D) + " AC 1\n";
  out += "Vl1_i in l1a 0\n";
  out += "L1 l1a l1r " + N(p.L1) + "\n";
  out += "RL1 l1r a " + SpiceResistance(in.RL1) + "\n";
  out += "* the averaged switch: its voltage while on, and while off the loop through Cp and the diode\n";
  out += "Bsw a 0 V=v(duty)*" + N(in.Rsw) + "*" + isum + "+(1-v(duty))*(v(a,cpm)+" + N(in.Rcp) +
         "*i(Vl1_i)+" + N(in.Vd) + "+v(out)+" + N(esrShare) + "*v(duty)*" + isum + ")\n";
  out += "Cp a cpm " + N(p.Cp) + "\n";
  out += "Rcp cpm b " + SpiceResistance(in.Rcp) + "\n";
  if (d.damping) out += DampingBranchLines("a", "b", d, d.model.X[kDampingState]);
  out += "L2 0 l2r " + N(p.L2) + "\n";
  out += "RL2 l2r l2b " + SpiceResistance(in.RL2) + "\n";
  out += "Vl2_i l2b b 0\n";
  out += "* the averaged diode: the inductors' current while off\n";
  out += "Bd b out I=(1-v(duty))*" + isum + "\n";
  out += "Cout out cob " + N(p.Cout) + "\n";
  out += "Resr cob 0 " + SpiceResistance(p.ESR) + "\n";
  out += "Rload out 0 " + N(d.R) + "\n";
  out += ".op\n";
  out += ".ac dec " + N(d.options.pointsPerDecade) + " " + N(in.F / 1000) + " " + N(in.F / 2) + "\n";
  out += ".print ac vdb(out) vp(out)\n";
  out += ".end\n";
  return out;
}

std::string SwitchingLoopNetlist(const LoopDesign& d, std::optional<double> injectHz) {
  const DesignInputs& in = d.inputs;
  const double period = 1 / in.F;
  const double fc = d.margins.fc.value_or(d.targetFc);
  const double settle = std::max(kLoopSettlePeriods * period, kLoopSettleCrossovers / fc);
  const SweepPoint point = EvaluateSweepPoint(in, d.parts, d.Vin, injectHz ? d.Iout : d.Iout / 2);
  std::string out =
      Title(d, injectHz ? "closed loop with a sine injected into the duty" : "closed loop, load step");
  out += "* run: ngspice -b FILE\n";
  out += SpiceStage(in, d.parts, point);
  if (d.damping) out += DampingBranchLines("cpa", "x", d, d.model.X[kDampingState]);
  Compensation(out, d, SteadyControl(d, point));
  Modulator(out, d);
  const double step = period / kLoopStepsPerPeriod;
  if (injectHz) {
    const double f = *injectHz;
    // Whole periods of the injection, and at least as long as the settling.
    const double cycles = std::max(2.0, std::ceil(settle * f));
    const double from = settle, to = settle + cycles / f;
    out += "Vinj ctl vc SIN(0 " + N(kInjectionFraction * ModulatorSpan(d)) + " " + N(f) + ")\n";
    out += "* the signals times sin and cos of the injection, integrated over whole periods\n";
    const struct {
      const char* name;
      std::string signal;
    } probes[] = {{"o", "(v(out)-" + N(in.Vout) + ")"}, {"g", "v(gate)"}, {"x", "v(vc)"}, {"y", "v(ctl)"}};
    for (const auto& probe : probes) {
      for (const char* part : {"s", "c"}) {
        const std::string node = std::string(probe.name) + "_" + part;
        out += "B" + node + " " + node + " 0 V=" + probe.signal + "*" + (part[0] == 's' ? "sin" : "cos") +
               "(" + N(2 * 3.141592653589793 * f) + "*time)\n";
      }
    }
    out += ".tran " + N(step, "tstep") + " " + N(to, "tstop") + " 0 " + N(step, "tstep") + " UIC\n";
    for (const auto& probe : probes) {
      for (const char* part : {"s", "c"}) {
        const std::string node = std::string(probe.name) + "_" + part;
        out += ".meas tran " + node + " INTEG v(" + node + ") FROM=" + N(from) + " TO=" + N(to) + "\n";
      }
    }
  } else {
    const double stop = 2 * settle;
    out += "Vinj ctl vc 0\n";
    out += "* the load step: a second 2R switched in across the output\n";
    out += "Rstep out stepn " + N(2 * d.R) + "\n";
    out += "Sstep stepn 0 stepctl 0 loadswitch\n";
    out += ".model loadswitch SW(RON=" + N(kStepSwitchOn) + " ROFF=1e9 VT=0.5 VH=0)\n";
    out += "Vstepctl stepctl 0 PULSE(0 1 " + N(settle) + " " + N(period * kEdge) + " " + N(period * kEdge) +
           " " + N(stop) + " " + N(2 * stop) + ")\n";
    out += ".tran " + N(step, "tstep") + " " + N(stop, "tstop") + " 0 " + N(step, "tstep") + " UIC\n";
    const double window = std::max(20 * period, 0.1 * settle);
    out += ".meas tran before_avg AVG v(out) FROM=" + N(settle - window) + " TO=" + N(settle) + "\n";
    out += ".meas tran before_pp PP v(out) FROM=" + N(settle - window) + " TO=" + N(settle) + "\n";
    out += ".meas tran after_min MIN v(out) FROM=" + N(settle) + " TO=" + N(stop) + "\n";
    out += ".meas tran after_max MAX v(out) FROM=" + N(settle) + " TO=" + N(stop) + "\n";
    out += ".meas tran end_avg AVG v(out) FROM=" + N(stop - window) + " TO=" + N(stop) + "\n";
    out += ".meas tran end_pp PP v(out) FROM=" + N(stop - window) + " TO=" + N(stop) + "\n";
    // The control voltage's switching ripple: over the last few periods, not the slower ringing.
    out +=
        ".meas tran vc_end_pp PP v(vc) FROM=" + N(stop - kRipplePeriods * period) + " TO=" + N(stop) + "\n";
    DifferenceMode(out, d, settle, stop, window);
  }
  out += ".end\n";
  return out;
}

}  // namespace sepic
