#pragma once

#include "design/DesignInputs.h"
#include "design/DesignResults.h"

namespace sepic {

// Number of refinement passes of the loss-aware conversion ratios; the report names it.
inline constexpr int kRefinementPasses = 20;

// Computes the complete design. Pure. Each formula is evaluated in checked 80-bit
// extended arithmetic and stored as a double; the first fault, in formula order, ends
// the computation with FloatingPointFault naming the quantity (e.g. "Ai_min"). A
// design that completes without a solution at a source voltage, or with a duty or an
// efficiency outside its range, ends with FaultKind::Infeasible naming the first
// (RequireFeasible): what every edition shows.
//   Ex: defaults -> Aa_min 2.287361969..., Cout 3.183114502e-3, Vds 44.16
//   Ex: defaults with Vin_min 5 -> FloatingPointFault(Infeasible, "Aa_min")
DesignResults ComputeDesign(const DesignInputs& inputs);

// The same formulas without the feasibility rule: the figures as computed, whatever
// they are (Al_min 1.05 and KPD_min -19 % in the example above).
DesignResults ComputeDesignFigures(const DesignInputs& inputs);

// ComputeDesign for inputs whose Vin_min, Vin_typ and Vin_max are the same double (an
// operating point of a sweep): the same results and the same fault, bit for bit, from
// one source voltage's formulas instead of three, since each _typ and _max figure would
// repeat its _min one and could fault only after it. A third of the refinement's cost.
//   Ex: defaults with every Vin 12 -> as ComputeDesign: Aa_typ == Aa_min, Al_max == Al_min
DesignResults ComputeDesignAtOneSource(const DesignInputs& inputs);

}  // namespace sepic
