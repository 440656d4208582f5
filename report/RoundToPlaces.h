#pragma once

namespace sepic {

// Rounds to 0, 2 or 4 decimal places by floor(x * 10^n + 0.5) * 10^-n, halves up:
// x*10^n + 0.5 is formed in extended precision and stored as a double, floored, and
// (for 2 and 4 places) multiplied by the extended constant 0.01 or 0.0001.
// Infinities and NaN pass through. Throws FloatingPointFault (Overflow, no quantity)
// when the stored sum exceeds the largest double (|x| above ~1.8e306 at 2 places).
//   Ex: RoundToPlaces(0.125, 2) -> 0.13   RoundToPlaces(-2.5, 0) -> -2
//       RoundToPlaces(1.005, 2) -> 1      (its double lies just below 1.005)
double RoundToPlaces(double x, int places);

}  // namespace sepic
