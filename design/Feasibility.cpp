#include "design/Feasibility.h"

#include "platform/numeric/Extended.h"
#include "platform/numeric/ExtendedPrecision.h"
#include "platform/numeric/FloatingPointFault.h"

namespace sepic {

bool RatioHasSolution(const DesignInputs& in, double vin, double iout, double sourceResistance) {
  using X = Extended;
  const ExtendedPrecisionGuard precision;
  // RL1 + 0 is RL1 to the bit (and -0 + 0 is +0, the same product): no source, the rule.
  const X a = ((X(in.RL1) + sourceResistance) + in.Rsw) * iout;
  const X b = (X(vin) - X(in.Rsw) * iout) - X(in.Rcp) * iout;
  const X c = X(in.RL2) * iout + (X(in.Vout) + in.Vd);
  // Written so that a NaN fails: every comparison with one is false.
  return b > X(0.0) && b * b >= (X(4.0) * a) * c;
}

bool RatioHasSolution(const DesignInputs& in, double vin) {
  return RatioHasSolution(in, vin, in.Iout, 0.0);
}

const char* FirstFigureInfeasible(const DesignResults& results) {
  for (const FeasibilityRule& rule : kFeasibilityRules) {
    const double value = results.*rule.member;
    // Written so that a NaN breaks the rule.
    const bool inside = value > rule.above && (rule.upperOpen ? value < rule.atMost : value <= rule.atMost);
    if (!inside) return rule.name;
  }
  return nullptr;
}

const char* FirstInfeasible(const DesignInputs& inputs, const DesignResults& results) {
  for (const SolutionRule& rule : kSolutionRules) {
    if (!RatioHasSolution(inputs, inputs.*rule.vin)) return rule.name;
  }
  return FirstFigureInfeasible(results);
}

void RequireFeasible(const DesignInputs& inputs, const DesignResults& results) {
  if (const char* broken = FirstInfeasible(inputs, results))
    throw FloatingPointFault(FaultKind::Infeasible, broken);
}

}  // namespace sepic
