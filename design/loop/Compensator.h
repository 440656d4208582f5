#pragma once

#include "platform/numeric/PortableMath.h"

namespace sepic {

// Error amplifiers around an ideal operational amplifier, inverting, with the reference
// on its other input. R1 runs from the output to the inverting input (the divider's
// upper resistor), Rb from there to ground (the lower one: it sets the output voltage
// and takes no part in the loop). Feedback: R2 in series with C1, and C2 across both.
// Type III adds R3 in series with C3 across R1.
enum class CompensatorType { TypeII = 2, TypeIII = 3 };

struct Compensator {
  CompensatorType type = CompensatorType::TypeII;
  double R1 = 0, Rb = 0, R2 = 0, C1 = 0, C2 = 0;
  double R3 = 0, C3 = 0;  // Type III only
};

// The amplifier's gain from the output voltage to the control voltage with the sign of
// the inversion left out (Zf / Zin): the loop gain is T = Gp Gc, and the phase margin
// 180 deg + arg T at the crossover.
// A C2 of 0 is left out.
//   Ex: Type II, R1 10k, R2 10k, C1 10 nF, C2 0 -> Gc(j*2pi*1591.5 Hz) = 1 - j
std::complex<double> CompensatorGain(const Compensator& c, double frequency);

// The poles and zeros a synthesis places: an integrator with unity gain at `wi`
// (rad/s), zeros and poles in rad/s (the second ones Type III only).
struct CompensatorShape {
  CompensatorType type = CompensatorType::TypeII;
  double wz = 0, wp = 0;    // the zero and pole of R2, C1, C2
  double wz2 = 0, wp2 = 0;  // the zero and pole of R1, R3, C3
};

// The k-factor placement: for a phase boost `boostDegrees` at the crossover `fc`,
// Type II puts its zero at fc/k and its pole at fc*k, k = tan(boost/2 + 45 deg) (boost
// below 90 deg); Type III doubles them at fc/sqrt(k) and fc*sqrt(k),
// k = tan^2(boost/4 + 45 deg) (boost below 180 deg). Boosts outside are clamped a
// degree inside.
//   Ex: Type II, fc 1 kHz, boost 53.13 deg -> zero 333 Hz, pole 3 kHz (k = 3)
CompensatorShape PlaceCompensator(CompensatorType type, double fc, double boostDegrees);

// The component values that give `shape` the gain `gainAtFc` (|Gc| at fc) with R1 as
// given, and Rb setting `vout` from `vref`: exact values, not yet snapped.
Compensator SizeCompensator(const CompensatorShape& shape, double fc, double gainAtFc, double R1, double vref,
                            double vout);

// The values snapped to IEC 60063: R1 and Rb to E96, R2 and R3 to E24, the capacitors
// to E12.
Compensator SnapCompensator(const Compensator& exact);

// The boost each type can give at most, in degrees (less a degree, as clamped above).
double MaximumBoost(CompensatorType type);

}  // namespace sepic
