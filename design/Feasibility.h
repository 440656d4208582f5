#pragma once

#include <array>

#include "design/DesignInputs.h"
#include "design/DesignResults.h"

namespace sepic {

// Whether the losses leave the loss-aware ratio a a solution at source voltage `vin`.
// The refinement solves
//   a (Vin - (RL1 + Rsw) a Iout - Rsw Iout) = (a Rcp + RL2) Iout + (Vout + Vd),
// the quadratic A a^2 - B a + C = 0 with
//   A = (RL1 + Rsw) Iout,  B = (Vin - Rsw Iout) - Rcp Iout,  C = RL2 Iout + (Vout + Vd),
// which has a positive real root only when B > 0 and B B >= (4 A) C. Evaluated in
// extended precision with nothing stored to a double; it raises no fault, and a NaN
// anywhere fails it. Without it the passes jump about and land anywhere.
//   Ex: the window's defaults at 12 V -> true; at 5 V -> false (B 4.9, B B 24.0 < 4 A C 30.8)
bool RatioHasSolution(const DesignInputs& inputs, double vin);

// The same at load `iout` with a source of resistance `sourceResistance` before the
// stage: its drop is Iin's, as RL1's is, so A = ((RL1 + sourceResistance) + Rsw) iout.
// With a source resistance of 0 it is RatioHasSolution(inputs with Iout = iout, vin).
//   Ex: the window's defaults at 12 V, 5 A, 1 ohm -> false
bool RatioHasSolution(const DesignInputs& inputs, double vin, double iout, double sourceResistance);

// The figures of a solution's design must keep, once its ratios are refined: each duty
// strictly between 0 and 1, each efficiency above 0 and at most 100 percent (with
// kEfficiencyRounding to spare, so that a lossless design's rounding passes).
struct FeasibilityRule {
  const char* name;
  double DesignResults::*member;
  double above;    // the value must be greater than this
  double atMost;   // and at most this
  bool upperOpen;  // the value must also be below atMost, not equal to it
};

// A lossless design's efficiency is 100 to within its roundings: 100.00000000000001.
inline constexpr double kEfficiencyRounding = 1e-9;

// The rules in the order they are checked after the solutions: the first that fails is
// the one named.
inline constexpr auto kFeasibilityRules = std::to_array<FeasibilityRule>({
    {"Al_min", &DesignResults::Al_min, 0.0, 1.0, true},
    {"Al_typ", &DesignResults::Al_typ, 0.0, 1.0, true},
    {"Al_max", &DesignResults::Al_max, 0.0, 1.0, true},
    {"KPD_min", &DesignResults::KPD_min, 0.0, 100.0 + kEfficiencyRounding, false},
    {"KPD_typ", &DesignResults::KPD_typ, 0.0, 100.0 + kEfficiencyRounding, false},
    {"KPD_max", &DesignResults::KPD_max, 0.0, 100.0 + kEfficiencyRounding, false},
});

// The source voltages whose solution is tested, in order, with the ratio each names.
struct SolutionRule {
  const char* name;
  double DesignInputs::*vin;
};
inline constexpr auto kSolutionRules = std::to_array<SolutionRule>({
    {"Aa_min", &DesignInputs::Vin_min},
    {"Aa_typ", &DesignInputs::Vin_typ},
    {"Aa_max", &DesignInputs::Vin_max},
});

// The name of the first rule the design breaks, or nullptr when it keeps them all: the
// solution at Vin_min, Vin_typ, Vin_max (Aa_min ...), then kFeasibilityRules in order.
//   Ex: the window's defaults with Vin_min 5 -> "Aa_min"; the window's defaults -> nullptr
const char* FirstInfeasible(const DesignInputs& inputs, const DesignResults& results);

// The figures' rules alone (kFeasibilityRules), for results whose solutions are known.
//   Ex: Al_min 1.05, KPD_min -19 -> "Al_min"
const char* FirstFigureInfeasible(const DesignResults& results);

// Throws FloatingPointFault(FaultKind::Infeasible, name) for the first rule broken.
void RequireFeasible(const DesignInputs& inputs, const DesignResults& results);

}  // namespace sepic
