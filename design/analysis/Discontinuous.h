#pragma once

#include "design/DesignInputs.h"
#include "design/analysis/PartsInUse.h"
#include "design/analysis/PointRatings.h"

namespace sepic {

// The stage below its critical load, in one period: the switch conducts for D, the
// diode for D2, then both inductor currents stay, equal and opposite, circulating
// through Cp. The sum of the inductor currents rises from 0 to Ipk and falls back.
struct DiscontinuousState {
  double D = 0, D2 = 0;
  double Ipk = 0;             // the switch's and the diode's peak current
  double Iin = 0;             // the average input current, Ipk D / 2
  double dIL1 = 0, dIL2 = 0;  // each inductor's rise
  double IL1_valley = 0;      // L1's current while both stay (L2's is its opposite)
};

// The duty that holds Vout at load `iout` and source voltage `vin`, and the waveforms
// with it. Each inductor's voltage while the switch conducts and while the diode does
// counts the drops of the interval's mean currents in RL1, RL2, Rsw, Rcp and the
// diode's Vf0 + rd I (Vd when `vf0` is Vd and `rd` 0), and that of the mean input
// current in the source's Rsrc (Cin takes the ripple); a fixed-point iteration from the
// ideal closed form D = M sqrt(K), M = (Vout + Vd) / Vin, K = 2 Le F / R, settles them.
// `parts` has L1 and L2 as their ripples see them (RippleInductances). Where D + D2
// reaches 1 no time is left for the currents to stay: the stage conducts continuously.
//   Ex: no resistance, Vd 0 -> exactly D = sqrt(2 Le F Iout Vout) / Vin
DiscontinuousState SolveDiscontinuous(const DesignInputs& inputs, const PartsInUse& parts, double vin,
                                      double iout, double vf0, double rd);

// Overwrites the ratings that differ in discontinuous conduction (all but Vin, Vsw,
// Vd_rev and Iout_crit) with those of `state`'s waveforms. The output ripple is the
// charge Cout gains while the diode's current exceeds the load, plus ESR Ipk (a bound).
void RateDiscontinuous(PointRatings& ratings, const DiscontinuousState& state, const PartsInUse& parts,
                       double period, double iout);

}  // namespace sepic
