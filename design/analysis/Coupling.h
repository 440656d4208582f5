#pragma once

#include <exception>
#include <optional>

#include "design/DesignInputs.h"
#include "design/analysis/PartsInUse.h"
#include "design/analysis/PointRatings.h"

namespace sepic {

// L1 and L2 as their ripples see them. Wound on one core with coupling k (mutual
// inductance M = k sqrt(L1 L2)) both windings take the same voltage v, so
//   di1/dt = v (L2 - M) / (L1 L2 - M^2),  di2/dt = v (L1 - M) / (L1 L2 - M^2):
// each acts as (L1 L2 - M^2) / (L2 - M) and (L1 L2 - M^2) / (L1 - M). Equal windings
// act as L (1 + k), so the same ripple needs half the inductance as k nears 1; L1's
// ripple vanishes where M reaches L2 (ripple steering). No coupling: the parts as they are.
//   Ex: L1 = L2 = 10 uH, k 0.9 -> both act as 19 uH
PartsInUse RippleInductances(const PartsInUse& parts, std::optional<double> k);

// The same for windings whose voltages differ (the drops in RL1, RL2, Rsw and Rcp make
// L2's a little less than L1's, and coupling magnifies the difference): from the
// ripples each would have alone, `alone1` = v1 D T / L1 and `alone2` = v2 D T / L2, the
// inductances that give the coupled ripples
//   dI1 = (L2 v1 - M v2) D T / (L1 L2 - M^2),  dI2 = (L1 v2 - M v1) D T / (L1 L2 - M^2).
PartsInUse CoupledRippleParts(const PartsInUse& parts, double k, double alone1, double alone2);

// The frequency at which the loop's leakage inductance, L1 + L2 - 2 M, rings with Cp.
//   Ex: L1 = L2 = 10 uH, k 0.98, Cp 1 uF -> 1 / (2 pi sqrt(0.4 uH * 1 uF)) = 252 kHz
double LeakageResonance(const PartsInUse& parts, double k);

// Leakage resonances from half to twice the switching frequency are warned about:
// there the circulating current through Cp can nearly double the peak currents.
inline constexpr double kResonanceBand = 2.0;

// A winding whose coupled ripple is below this share of the one it would have alone
// is steered: its small ripple rests on K and the inductances exactly as built.
inline constexpr double kSteeredShare = 0.1;

// How far the coupled windings' currents bend away from the triangles the ratings take,
// as a share of the larger ripple. Each ripple's drop in its own winding's resistance,
// dIL1 RL1 and dIL2 (RL2 + Rcp), makes the windings' voltages differ over the on-time
// D T, and the coupling magnifies the difference:
//   e1 = D T (L2 d1 + M d2) / (L1 L2 - M^2),  e2 = D T (L1 d2 + M d1) / (L1 L2 - M^2),
// bend = max(e1, e2) / max(dIL1, dIL2), at duty `duty` with the coupled windings'
// `rises` (SwitchOnRises with CoupledRippleParts). Without coupling it is about
// dIL RL / V, a few hundredths; K near 1 sends it to infinity (L1 L2 - M^2 vanishes),
// and a K that rounds it to 0 or below gives infinity.
//   Ex: the window's defaults at Vin_min, K 0.95 -> 0.30; K 0.99 -> 1.6
double CouplingBend(const DesignInputs& inputs, const PartsInUse& parts, double k, double duty,
                    const WindingCurrents& rises);

// The bend beyond which the ratings are refused: up to it ngspice found each winding's
// ripple and peak within 3 %; at 0.6 it found 2.4 to 4.1 %, at 1.6 up to 13 %.
inline constexpr double kBendLimit = 0.5;

// Raised where CouplingBend exceeds kBendLimit (or is not a number): the coupling
// magnifies the windings' own drops so far that triangular currents no longer describe
// them, and no figure of the stage is given. `bend` is the figure found.
class CouplingBeyondRelations : public std::exception {
 public:
  explicit CouplingBeyondRelations(double bend) : bend_(bend) {}
  double bend() const noexcept { return bend_; }
  const char* what() const noexcept override { return "coupled"; }

 private:
  double bend_;
};

}  // namespace sepic
