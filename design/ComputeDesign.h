#pragma once

#include "design/DesignInputs.h"
#include "design/DesignResults.h"

namespace sepic {

// Number of refinement passes of the loss-aware conversion ratios; the report names it.
inline constexpr int kRefinementPasses = 20;

// Computes the complete design. Pure. Each formula is evaluated in checked 80-bit
// extended arithmetic and stored as a double; the first fault, in formula order, ends
// the computation with FloatingPointFault naming the quantity (e.g. "Ai_min").
//   Ex: defaults -> Aa_min 2.287361969..., Cout 3.183114502e-3, Vds 44.16
DesignResults ComputeDesign(const DesignInputs& inputs);

}  // namespace sepic
