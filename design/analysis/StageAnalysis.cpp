#include "design/analysis/StageAnalysis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "design/ComputeDesign.h"
#include "design/analysis/Coupling.h"
#include "design/analysis/OperatingPoint.h"

namespace sepic {
namespace {

// The worst candidate so far, by how far its value exceeds its limit.
struct Worst {
  std::optional<AnalysisWarning> warning;
  double excess = 0;

  // `below`: the value should be above its limit, so the worst is the furthest under it.
  void Offer(WarningKind kind, const char* quantity, double value, double limit, Unit unit,
             bool below = false) {
    const double ratio = below ? limit / value : value / limit;
    if (!warning || ratio > excess) {
      warning = AnalysisWarning{kind, quantity, value, limit, unit};
      excess = ratio;
    }
  }
};

void WarnPartsBelowMinimum(const StageAnalysis& a, const PartsInUse& rippleParts, const PartChoice& choice,
                           std::vector<AnalysisWarning>& out) {
  for (std::size_t i = 0; i < kPartCount; ++i) {
    const PartField& field = kPartFields[i];
    if (!field.minimum || !choice[i]) continue;
    const double minimum = a.results.*field.minimum;
    const double inUse = rippleParts.*field.member;  // the chosen value, or a coupled winding's effective one
    if (inUse < minimum) {
      out.push_back({WarningKind::PartBelowMinimum, field.name, inUse, minimum, field.unit});
    }
  }
}

// The largest ESR that keeps the output ripple within dVout at every source voltage
// where the relations hold; a warning when the ESR in use exceeds it or when the
// capacitance alone leaves none. The ripple grows with ESR; bisection finds the limit.
void BudgetEsr(StageAnalysis& a) {
  const double period = 1.0 / a.inputs.F;
  const auto worstRipple = [&a, period](double esr) {
    std::optional<double> worst;
    for (const SourcePoint& point : a.points) {
      if (!point.continuous) continue;
      const PointRatings& r = point.ratings;
      const double ripple =
          OutputRipple(a.inputs.Iout, r.D, period, point.rises.L1 + point.rises.L2, a.parts.Cout, esr);
      worst = worst ? std::max(*worst, ripple) : ripple;
    }
    return worst;
  };
  const std::optional<double> capacitive = worstRipple(0);
  if (!capacitive) return;
  const double dVout = a.inputs.dVout;
  if (!(*capacitive < dVout)) {
    a.warnings.push_back({WarningKind::NoEsrBudget, "Vout_ripple", *capacitive, dVout, Unit::Volt});
    return;
  }
  double within = 0;
  double beyond = 1.0;
  while (*worstRipple(beyond) <= dVout && beyond < 1e300) beyond *= 2;
  for (int step = 0; step < 200 && within < beyond; ++step) {
    const double middle = within + (beyond - within) / 2;
    if (middle <= within || middle >= beyond) break;
    (*worstRipple(middle) <= dVout ? within : beyond) = middle;
  }
  a.ESR_max = within;
  if (a.parts.ESR > within)
    a.warnings.push_back({WarningKind::EsrAboveBudget, "ESR", a.parts.ESR, within, Unit::Ohm});
}

// The source's inductance and Cin ring at 1 / (2 pi sqrt(Lsrc Cin)); near F the
// switching drives that resonance and Cin's current is far from either estimate.
void WarnSourceResonance(StageAnalysis& a) {
  if (!(a.parts.Lsrc > 0)) return;
  const double resonance = 1.0 / (2.0 * std::numbers::pi * std::sqrt(a.parts.Lsrc * a.parts.Cin));
  const double F = a.inputs.F;
  if (resonance >= F / kResonanceNear && resonance <= F * kResonanceNear) {
    a.warnings.push_back({WarningKind::SourceResonance, "Lsrc", resonance, F, Unit::Hertz});
  }
}

// A switching edge longer than the whole period: the switch never finishes turning on
// (or off), and the switching losses computed for it are far beyond the stage's.
void WarnSwitchingTimes(StageAnalysis& a, const StageLosses& losses) {
  const double period = 1.0 / a.inputs.F;
  const struct {
    const char* name;
    double time;
  } edges[] = {{"t_on", losses.TurnOnTime()}, {"t_off", losses.TurnOffTime()}};
  for (const auto& edge : edges) {
    if (edge.time > period) {
      a.warnings.push_back({WarningKind::SwitchingBeyondPeriod, edge.name, edge.time, period, Unit::Second});
      return;
    }
  }
}

}  // namespace

StageAnalysis AnalyseStage(const DesignInputs& inputs, const PartChoice& choice, const PartData& data) {
  return AnalyseStage(inputs, ComputeDesign(inputs), choice, data);
}

StageAnalysis AnalyseStage(const DesignInputs& inputs, const DesignResults& results, const PartChoice& choice,
                           const PartData& data) {
  StageAnalysis a;
  a.inputs = inputs;
  a.results = results;
  a.parts = ResolveParts(a.results, choice);
  a.data = data;
  const StageParts stage(inputs, a.parts, data);
  const double vins[] = {inputs.Vin_min, inputs.Vin_typ, inputs.Vin_max};
  const double duties[] = {a.results.Al_min, a.results.Al_typ, a.results.Al_max};
  for (std::size_t i = 0; i < a.points.size(); ++i) {
    const OperatingPoint rated = RateOperatingPoint(inputs, stage, vins[i], duties[i], inputs.Iout);
    a.points[i].ratings = rated.ratings;
    a.points[i].continuous = rated.continuous;
    a.points[i].rises = rated.rises;
    a.points[i].losses = rated.losses;
  }

  WarnPartsBelowMinimum(a, stage.rippleParts, choice, a.warnings);
  BudgetEsr(a);
  Worst cpRipple, duty, load, steering;
  for (const SourcePoint& point : a.points) {
    const PointRatings& r = point.ratings;
    if (data.coupled && point.continuous) {
      // Each winding's ripple against the one it would have alone, at the same duty.
      const WindingCurrents alone = SwitchOnRises(inputs, a.parts, r.Vin, r.D, inputs.Iout);
      const double coupled[] = {r.dIL1, r.dIL2};
      const double own[] = {std::fabs(alone.L1), std::fabs(alone.L2)};
      const char* names[] = {"dIL1", "dIL2"};
      for (int w = 0; w < 2; ++w) {
        const double steered = kSteeredShare * own[w];
        if (coupled[w] < steered)
          steering.Offer(WarningKind::RippleSteering, names[w], coupled[w], steered, Unit::Ampere, true);
      }
    }
    if (!point.continuous) {
      load.Offer(WarningKind::LoadBelowCritical, "Iout", inputs.Iout, r.Iout_crit, Unit::Ampere, true);
    }
    if (r.D > kDutyLimit) duty.Offer(WarningKind::DutyAboveLimit, "D", r.D, kDutyLimit, Unit::None);
    // Gcp is the ripple allowed on Cp's own mean voltage.
    const double allowed =
        inputs.Gcp / 100.0 * CouplingCapacitorMean(inputs, a.parts, r.Vin, r.Iin, inputs.Iout);
    if (point.continuous && r.Vcp_ripple > allowed) {
      cpRipple.Offer(WarningKind::CpRippleAboveGcp, "Vcp_ripple", r.Vcp_ripple, allowed, Unit::Volt);
    }
  }
  for (const Worst* worst : {&cpRipple, &duty, &load, &steering}) {
    if (worst->warning) a.warnings.push_back(*worst->warning);
  }
  WarnSourceResonance(a);
  WarnSwitchingTimes(a, stage.losses);
  if (data.coupled) {
    const double ringing = LeakageResonance(a.parts, *data.coupled);
    const double f = inputs.F;
    if (ringing > f / kResonanceBand && ringing < f * kResonanceBand) {
      a.warnings.push_back({WarningKind::LeakageResonance, "F_res", ringing, f, Unit::Hertz});
    }
  }
  return a;
}

}  // namespace sepic
