#pragma once

#include "design/loop/LoopDesign.h"

namespace sepic {

// Holds every figure the loop's outputs print (the table, the JSON, the Bode data's
// design and both netlists) to what the stage can have: each finite, the operating
// point's load and the compensator's parts above 0. Throws FloatingPointFault naming
// the first figure that isn't: Overflow for an infinite one, Invalid for a NaN, a
// negative or a zero part. A margin or warning the loop doesn't reach (none, "—") is
// no figure.
//   Ex: --vramp 1e308 -> R2 infinite -> FloatingPointFault(Overflow, "R2")
//       the window's defaults -> nothing thrown
void CheckLoopFigures(const LoopDesign& design);

}  // namespace sepic
