#pragma once

#include <string>

#include "design/DesignInputs.h"
#include "design/analysis/PartsInUse.h"
#include "design/analysis/Sweep.h"
#include "design/losses/PartData.h"

namespace sepic {

// The simulation's least length and the window its figures are measured over, in
// periods. The run lasts longer where the stage's slowest ringing needs it (SpicePeriods).
inline constexpr int kSpicePeriods = 400;
inline constexpr int kSpiceMeasuredPeriods = 20;
inline constexpr int kSpiceStepsPerPeriod = 200;
// The run covers this many time constants of the Cp-(L1 + L2) resonance's decay (what
// is left of a start 4 % off: 0.07 %), up to kSpiceMostPeriods.
inline constexpr double kSpiceSettlingTimeConstants = 4.0;
inline constexpr int kSpiceMostPeriods = 20000;

// Why no netlist is written for the stage at `point` (not a fault) with `parts`, in
// the console's words, or "" when one is: a negative resistance (the simulator would
// need another value than the analysis used), a source, output, load, frequency or
// part that is not above 0 (no circuit), or discontinuous conduction (the analysis's
// figures, the netlist's expectations, don't hold there).
//   Ex: --RL1 -0.01 -> "RL1 is negative (-0.01 ohm): ..."
std::string SpiceRefusal(const DesignInputs& inputs, const PartsInUse& parts, const SweepPoint& point);

// How many periods the netlist of `point` runs: at least kSpicePeriods, and enough for
// the resonance of Cp with L1 + L2 through the resistances of its loop (its envelope
// falls with the time constant 2 (L1 + L2) / R) to settle before the measured window;
// at most kSpiceMostPeriods, where the loop is nearly lossless.
int SpicePeriods(const DesignInputs& inputs, const PartsInUse& parts, const SweepPoint& point);

// An ngspice netlist (batch mode: `ngspice -b FILE`) of the stage at `point` (its
// source voltage, the report's duty for it, the design's load) with `parts`: a source
// with 1 mohm, Cin, L1 + RL1, a switch of on-resistance Rsw driven at the duty, Cp +
// Rcp, L2 + RL2, a diode of forward drop Vd (a near-ideal junction in series with a
// source), Cout + ESR and a resistive load. Inductor currents and capacitor voltages
// start where the steady state has them as the switch closes, the run lasts
// SpicePeriods, and the figures are measured over the last kSpiceMeasuredPeriods periods
// (the output ripple over the last one, so that what is left of the settling doesn't count). A comment line
// before each .meas line gives the analysis's figure for it:
//   * analysis IL1_pk = 13.917581989620205
//   .meas tran IL1_pk MAX i(L1) FROM=... TO=...
// `point` must not be a fault, and SpiceRefusal must have nothing to say of it. The
// gate's edges are shortened where the on or the off time leaves them no room. In
// discontinuous conduction only the output voltage, the inductors' peaks and ripples
// and, with part data, the groups' losses are stated as expectations.
//
// With part data (`data`), the parts become what their figures say: coupled windings
// (`K L1 L2 k`); a VDMOS switch whose capacitances come from its charges (Cgs from Qgs
// at the plateau, Cgd from Qgd over the switched voltage, Coss as its drain-source
// capacitance, a junction's with M = 0.5 when Qoss gives its charge) and whose threshold
// (Vth when given) and transconductance put the gate at Vplateau at the turn-off
// current, driven from Vdrive through Rdrive + Rg; a diode of drop Vf0 with rd,
// junction capacitance Cj and transit time Qrr over Qrr-at (or over the current it
// carries as the switch turns on); Cin's ESR. Then .meas lines give each part group's averaged v i (switch
// with its gate drive, diode, the inductors' copper, the capacitors' ESR), the power out
// and the efficiency from them, each after the analysis's figure (the cores' losses
// are not simulated and are left out of it).
std::string SpiceNetlist(const DesignInputs& inputs, const PartsInUse& parts, const SweepPoint& point,
                         const PartData& data = {});

// The stage's elements alone, from the source to the load resistor Rload (node out),
// with the steady state's initial conditions at `point`: the switch S1 conducts while
// node `gate` is above 0.5 V (with the switch's charges in `data`, the transistor M1's
// gate is driven from node `drv` through Rdrive + Rg), and nothing drives that node.
std::string SpiceStage(const DesignInputs& inputs, const PartsInUse& parts, const SweepPoint& point,
                       const PartData& data = {});

// A number as the netlists write it: the shortest form that reads back exactly.
std::string SpiceNumber(double value);
// A resistance, raised to 1 micro-ohm where the design has none (ngspice refuses 0 ohm).
std::string SpiceResistance(double ohms);

}  // namespace sepic
