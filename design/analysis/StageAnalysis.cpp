#include "design/analysis/StageAnalysis.h"

#include <algorithm>

#include "design/ComputeDesign.h"

namespace sepic {
namespace {

// The worst candidate so far, by how far its value exceeds its limit.
struct Worst {
  std::optional<AnalysisWarning> warning;
  double excess = 0;

  void Offer(WarningKind kind, const char* quantity, double value, double limit) {
    const double ratio = value / limit;
    if (!warning || ratio > excess) {
      warning = AnalysisWarning{kind, quantity, value, limit};
      excess = ratio;
    }
  }
};

void WarnPartsBelowMinimum(const StageAnalysis& a, const PartChoice& choice, std::vector<AnalysisWarning>& out) {
  for (std::size_t i = 0; i < kPartCount; ++i) {
    const PartField& field = kPartFields[i];
    if (!field.minimum || !choice[i]) continue;
    const double minimum = a.results.*field.minimum;
    if (*choice[i] < minimum) out.push_back({WarningKind::PartBelowMinimum, field.name, *choice[i], minimum});
  }
}

// The ESR that keeps the output ripple within dVout at every source voltage where the
// relations hold; a warning when the ESR in use exceeds it or when none is left.
void BudgetEsr(StageAnalysis& a) {
  std::optional<double> budget;
  Worst capacitive;
  for (const SourcePoint& point : a.points) {
    if (!point.continuous) continue;
    const PointRatings& r = point.ratings;
    const double capacitiveRipple = r.Vout_ripple - a.parts.ESR * r.Isw_pk;  // what Cout's capacitance alone gives
    const double pointBudget = (a.inputs.dVout - capacitiveRipple) / r.Isw_pk;
    budget = budget ? std::min(*budget, pointBudget) : pointBudget;
    capacitive.Offer(WarningKind::NoEsrBudget, "Vout_ripple", capacitiveRipple, a.inputs.dVout);
  }
  if (!budget) return;
  if (!(*budget > 0)) {
    a.warnings.push_back(*capacitive.warning);
    return;
  }
  a.ESR_max = *budget;
  if (a.parts.ESR > *budget) a.warnings.push_back({WarningKind::EsrAboveBudget, "ESR", a.parts.ESR, *budget});
}

}  // namespace

StageAnalysis AnalyseStage(const DesignInputs& inputs, const PartChoice& choice) {
  StageAnalysis a;
  a.inputs = inputs;
  a.results = ComputeDesign(inputs);
  a.parts = ResolveParts(a.results, choice);
  const double vins[] = {inputs.Vin_min, inputs.Vin_typ, inputs.Vin_max};
  const double duties[] = {a.results.Al_min, a.results.Al_typ, a.results.Al_max};
  for (std::size_t i = 0; i < a.points.size(); ++i) {
    a.points[i].ratings = RatePoint(inputs, a.parts, vins[i], duties[i], inputs.Iout);
    a.points[i].continuous = IsContinuous(a.points[i].ratings, inputs.Iout);
  }

  WarnPartsBelowMinimum(a, choice, a.warnings);
  BudgetEsr(a);
  Worst cpRipple, duty, load;
  for (const SourcePoint& point : a.points) {
    const PointRatings& r = point.ratings;
    if (!point.continuous) load.Offer(WarningKind::LoadBelowCritical, "Iout", inputs.Iout, r.Iout_crit);
    if (r.D > kDutyLimit) duty.Offer(WarningKind::DutyAboveLimit, "D", r.D, kDutyLimit);
    // Cp holds the source less L1's drop; Gcp is the ripple allowed on that voltage.
    const double allowed = inputs.Gcp / 100.0 * (r.Vin - r.Iin * inputs.RL1);
    if (point.continuous && r.Vcp_ripple > allowed) {
      cpRipple.Offer(WarningKind::CpRippleAboveGcp, "Vcp_ripple", r.Vcp_ripple, allowed);
    }
  }
  for (const Worst* worst : {&cpRipple, &duty, &load}) {
    if (worst->warning) a.warnings.push_back(*worst->warning);
  }
  return a;
}

}  // namespace sepic
