#pragma once

namespace sepic {

// The switch node while both the switch and the diode are off in discontinuous
// conduction (SI units): the node's capacitance (Coss with the diode's Cj) rings against
// L1 || L2 about the source voltage, starting at its peak (the diode lets go with no
// current), damped by the resistances of the windings' loop.
struct IdleRinging {
  double rest = 0;         // V, the voltage it rings about (the source's)
  double amplitude = 0;    // V, its first excursion above `rest` (Vout + the diode's drop)
  double inductance = 0;   // H, L1 L2 / (L1 + L2)
  double capacitance = 0;  // F, the node's
  double resistance = 0;   // ohm, the loop's, seen in series with the inductance
  double idle = 0;         // s, from the diode's end of conduction to the switch's closing
};

// The idle interval holds at most this many ringing periods for its phase at turn-on to
// be known: a 5 % error in the interval's length (the drops, Coss moving with the
// voltage) moves the phase by a quarter of a period there.
inline constexpr double kKnownPhasePeriods = 5;

struct NodeAtTurnOn {
  double voltage = 0;           // V, where the switch closes; with the phase unknown, the value whose
                                // square is the mean over the phase (rest^2 + envelope^2 / 2)
  double mean = 0;              // V, its mean over the phase (`rest` when unknown, else `voltage`)
  double valley = 0, peak = 0;  // V, the ringing's envelope then (both `voltage` when known)
  bool phaseKnown = true;
};

// The node's voltage as the switch closes. The ringing
//   v = rest + A e^(-a t) cos(w t),  a = R / (2 L), w = sqrt(1 / (L C) - a^2),
// falls to 0 V where A exceeds `rest` (the switch's body diode clamps it there): the
// inductors' current then returns to 0 over L |i| / rest and the node rings again from
// 0 V, v = rest (1 - e^(-a t) cos(w t)). No capacitance, or no idle time: the node
// where the ringing starts or at `rest`.
//   Ex: rest 12, A 25, L 4.7 uH, C 1 nF, R 0, idle a quarter period -> 12 V (known)
//   Ex: rest 12, A 8, L 4.7 uH, C 1 nF, R 0, idle half a period -> 4 V (known)
NodeAtTurnOn RingingAtTurnOn(const IdleRinging& ringing);

}  // namespace sepic
