#pragma once

#include "design/loop/Compensator.h"

namespace sepic {

// The switching ripple the error amplifier passes onto the control voltage. The diode
// carries iL1 + iL2 while the switch is off: from `peak` falling by `drop` over (1 - D)T,
// nothing while it is on. Its harmonics k F (k = 1 .. 64) flow into Cout + ESR beside the
// load R, and the amplifier gives the control voltage -Gc(k F) times the output's; the
// waveform rebuilt over a period (Lanczos' sigma factors: no ringing at the ESR's step)
// gives the peak-to-peak.
//   Ex: D 0.5, peak 4 A, no drop, 100 uF + 0 ohm, R 12 ohm, Gc 1 flat -> the output's
//       triangle, 4 A D (1 - D) T / Cout = 40 mV at 250 kHz (39.4 mV: the corners rounded)
struct RippleStage {
  double F = 0, D = 0;
  double peak = 0, drop = 0;  // A
  double Cout = 0, ESR = 0, R = 0;
};
double ControlRipple(const RippleStage& stage, const Compensator& compensator);

}  // namespace sepic
