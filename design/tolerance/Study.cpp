/*
 * Draws the samples of a tolerance study and works out what each comes to. DrawSample or
 * CentreValues gives a value per dimension; EvaluateSample applies these to a copy of the nominal
 * stage, rates it at three source voltages and keeps the worst ratings, losses and temperatures.
 * Heat supplies the temperatures and the loss they add, SampleLoop the loop's figures at the
 * lowest voltage, and HoldToLimits compares the finished figures with the limits. The study is
 * read but not changed, and a draw depends on nothing but the study, seed and index.
 */
#include "design/tolerance/Study.h"

#include <algorithm>
#include <cmath>

#include "design/analysis/OperatingPoint.h"
#include "design/analysis/Sweep.h"
#include "design/tolerance/PortableLoopGain.h"
#include "design/tolerance/Random.h"
#include "design/tolerance/SampleMargins.h"
#include "design/tolerance/Thermal.h"

namespace sepic {
namespace {

// The loop's margins are sought from F/1000 to F/2, as the loop designer seeks them.
constexpr double kLoopLowest = 1e-3, kLoopHighest = 0.5;

// A NaN gives way to a number, so figures can start as NaN and take the first value rated; it
// remains only if both are NaN.
double Worse(FigureSense sense, double a, double b) {
  if (std::isnan(a)) return b;
  if (std::isnan(b)) return a;
  return sense == FigureSense::Highest ? std::max(a, b) : std::min(a, b);
}

// The temperatures at one source voltage, the loss their rise adds, and which parts
// have no steady temperature (a runaway).
struct PointHeat {
  // By part: switch, diode, L1, L2, the numbers Heat passes to solve. NaN where there is no theta
  // or no steady temperature.
  std::array<double, kTemperatureNames.size()> T{NAN, NAN, NAN, NAN};
  std::array<bool, kTemperatureNames.size()> ranAway{};
  double addedLoss = 0;
  bool runaway = false;
};

// Each part is solved alone, from its own loss, so one part's heat does not warm another.
PointHeat Heat(const ThermalModel& model, double ambient, const SweepPoint& point) {
  PointHeat heat;
  const LossBreakdown& l = point.losses;
  const double idAvg = point.ratings.Id_avg;
  const double switchLoss = GroupLoss(l, LossGroup::Switch);
  const double diodeLoss = GroupLoss(l, LossGroup::Diode);
  const auto copper = [](double t) { return kCopperPerKelvin * (t - kReferenceTemperature); };
  // `rise`: the loss at a temperature less the loss at the reference.
  const auto solve = [&](std::size_t which, const std::optional<double>& theta, double base, auto rise) {
    if (!theta) return;
    // No coefficient, however steep, makes a part give heat back.
    const std::optional<double> t =
        SteadyTemperature(ambient, *theta, [&](double at) { return std::max(0.0, base + rise(at)); });
    if (!t) {
      heat.runaway = heat.ranAway[which] = true;
      return;
    }
    heat.T[which] = *t;
    // Just the change from base, which can be negative. Ex: base 2 W, rise -0.5 W -> -0.5 W
    heat.addedLoss += std::max(0.0, base + rise(*t)) - base;
  };
  // Only the conduction loss follows Rds. Ex: 0.5 W at a scale of 1.4 rises by 0.2 W
  solve(0, model.thetaSw, switchLoss,
        [&](double t) { return model.rdsTc ? l.Psw_cond * (RdsScale(*model.rdsTc, t) - 1) : 0.0; });
  // Ex: -0.002 V/K, 50 K above the reference, 2 A -> -0.2 W
  solve(1, model.thetaD, diodeLoss,
        [&](double t) { return model.vfTc ? *model.vfTc * (t - kReferenceTemperature) * idAvg : 0.0; });
  solve(2, model.thetaL1, l.PL1_cu + l.PL1_core, [&](double t) { return l.PL1_cu * copper(t); });
  solve(3, model.thetaL2, l.PL2_cu + l.PL2_core, [&](double t) { return l.PL2_cu * copper(t); });
  return heat;
}

StageCircuit LoopCircuit(const NominalStage& s, double vin) {
  StageCircuit c;
  c.L1 = s.parts.L1;
  c.L2 = s.parts.L2;
  c.Cp = s.parts.Cp;
  c.Cout = s.parts.Cout;
  c.ESR = s.parts.ESR;
  c.RL1 = s.inputs.RL1;
  c.RL2 = s.inputs.RL2;
  c.Rsw = s.inputs.Rsw;
  c.Rcp = s.inputs.Rcp;
  c.Vd = s.inputs.Vd;
  // The load as a resistance. Ex: 12 V at 2 A -> 6 ohm
  c.R = s.inputs.Vout / s.inputs.Iout;
  c.Vin = vin;
  return c;
}

// The loop figures of a sample, in kLoopFigureNames order; NaN for one not rated.
using LoopFigures = std::array<double, kLoopFigureNames.size()>;

// The nominal compensator around the sample's plant (voltage mode, as designed): its
// margins, and the least damping of the closed loop's poles (the stage's states and the
// compensator's), which decides whether it is stable. Not rated out of continuous
// conduction or without a finite model; the damping not rated when the poles are not
// found.
LoopFigures SampleLoop(const LoopDesign& design, const NominalStage& s, const SweepPoint& point) {
  LoopFigures out{NAN, NAN, NAN, NAN};
  if (!point.continuous) return out;
  const AveragedModel model = AverageStage(LoopCircuit(s, point.Vin), point.ratings.D);
  if (!std::isfinite(model.Vout)) return out;
  const auto loopGain = [&](double f) {
    return PortableLoopGain(model, design.vramp, design.compensator, f);
  };
  const LoopMargins margins = SampleMargins(loopGain, s.inputs.F * kLoopLowest, s.inputs.F * kLoopHighest);
  out[0] = margins.fc.value_or(NAN);
  out[1] = margins.pm.value_or(NAN);
  out[2] = margins.gm.value_or(NAN);
  const SquareMatrix closed =
      CloseLoop(VoltageModePlant(model, design.vramp), CompensatorStateSpace(design.compensator));
  const ClosedLoopPoles poles = JudgeClosedLoop(closed, 2 * 3.141592653589793 * s.inputs.F);
  if (poles.leastDamped) out[3] = poles.leastDamped->damping;
  return out;
}

void HoldToLimits(const ToleranceStudy& study, SampleOutcome& out) {
  for (std::size_t i = 0; i < kLimitCount; ++i) {
    const LimitField& limit = kLimitFields[i];
    if (!study.limits[i]) continue;
    const double value = out.figures[limit.figure];
    if (std::isnan(value)) {
      out.broken[i] = limit.unratedBreaks;
    } else {
      const double bound = *study.limits[i];
      const bool beyond = limit.bounds == FigureSense::Highest ? value > bound : value < bound;
      // Meeting the bound exactly breaks only a strict limit. Ex: at most 5, value 5 -> held, or
      // broken if strict
      out.broken[i] = beyond || (limit.strict && value == bound);
    }
  }
}

}  // namespace

SampleOutcome EvaluateSample(const ToleranceStudy& study, const std::vector<double>& values) {
  SampleOutcome out;
  out.figures.fill(NAN);
  NominalStage s = study.nominal;
  double ambient = study.ambient;
  for (std::size_t j = 0; j < study.dimensions.size(); ++j) {
    const Dimension& d = study.dimensions[j];
    if (!d.target) {
      ambient = values[j];
    } else if (const std::optional<double> nominal = TargetValue(study.nominal, *d.target)) {
      // From the study's nominal, not from s, so the result does not build on what earlier
      // dimensions set.
      SetTargetValue(s, *d.target, *nominal * values[j]);
    }
  }
  // Remembered apart from the figures because Worse would let a number from another voltage hide
  // the NaN.
  std::array<bool, kTemperatureNames.size()> ranAway{};
  try {
    const StageParts stage(s.inputs, s.parts, s.data);
    const double voltages[] = {s.inputs.Vin_min, s.inputs.Vin_typ, s.inputs.Vin_max};
    for (std::size_t p = 0; p < 3; ++p) {
      const SweepPoint point = EvaluateSweepPoint(s.inputs, stage, voltages[p], s.inputs.Iout);
      if (point.fault) {
        // The limits are not reached, so broken stays all false: look at fault before reading it.
        // The figures may already hold values from an earlier voltage.
        out.fault = point.fault;
        return out;
      }
      LossBreakdown losses = point.losses;
      const bool heated =
          study.thermal.thetaSw || study.thermal.thetaD || study.thermal.thetaL1 || study.thermal.thetaL2;
      if (heated) {
        const PointHeat heat = Heat(study.thermal, ambient, point);
        out.runaway = out.runaway || heat.runaway;
        for (std::size_t t = 0; t < heat.T.size(); ++t) {
          ranAway[t] = ranAway[t] || heat.ranAway[t];
          // The figures run in order: the ratings without the first, the losses, the temperatures.
          double& figure = out.figures[kRatingCount - 1 + kLossCount + t];
          figure = Worse(FigureSense::Highest, figure, heat.T[t]);
        }
        // Has to come before the losses are copied into the figures below. Ex: 19 W delivered,
        // 0.75 W of loss plus 0.25 W added -> 95 %
        losses.P_total += heat.addedLoss;
        const double delivered = s.inputs.Vout * s.inputs.Iout;
        losses.KPD_total = 100 * delivered / (delivered + losses.P_total);
      }
      std::size_t n = 0;
      // Starts at 1 to leave out the first rating; n runs on into the losses, so the two loops
      // must stay in this order.
      for (std::size_t r = 1; r < kRatingCount; ++r, ++n) {
        out.figures[n] = Worse(FigureSense::Highest, out.figures[n], point.ratings.*kRatingFields[r].member);
      }
      for (std::size_t l = 0; l < kLossCount; ++l, ++n) {
        out.figures[n] = Worse(kFigureFields[n].worst, out.figures[n], losses.*kLossFields[l].member);
      }
      // Vin_min, where the nominal loop was designed; the four loop figures sit together from fc
      // on.
      if (p == 0 && study.loop) {
        const LoopFigures loop = SampleLoop(*study.loop, s, point);
        std::copy(loop.begin(), loop.end(), out.figures.begin() + FigureIndex("fc"));
      }
    }
  } catch (const FloatingPointFault& fault) {
    out.fault = fault;
    return out;
  }
  // A temperature that ran away at any source voltage has no worst to give, nor has
  // the loss it would have added.
  for (std::size_t t = 0; t < kTemperatureNames.size(); ++t) {
    if (ranAway[t]) out.figures[kRatingCount - 1 + kLossCount + t] = NAN;
  }
  if (out.runaway) {
    out.figures[FigureIndex("P_total")] = NAN;
    out.figures[FigureIndex("KPD_total")] = NAN;
  }
  // Last, so that the limits see the NaN of a runaway instead of a number.
  HoldToLimits(study, out);
  return out;
}

std::vector<double> DrawSample(const ToleranceStudy& study, std::uint64_t seed, std::uint64_t index) {
  std::vector<double> values(study.dimensions.size());
  for (std::size_t j = 0; j < values.size(); ++j) {
    const Dimension& d = study.dimensions[j];
    // The position j selects the bits, so samples can be drawn in any order and come out the same.
    const std::uint64_t bits = SampleBits(seed, index, j);
    switch (study.distribution) {
      case Distribution::Corner:
        values[j] = (bits >> 63) ? d.high : d.low;
        break;
      case Distribution::Uniform:
        values[j] = d.low + UnitInterval(bits) * (d.high - d.low);
        break;
      case Distribution::Normal: {
        // z lies in -1 .. 1, and each side is scaled by its own width. Ex: 0.9, 1, 1.2 -> z = -0.5
        // gives 0.95, z = 0.5 gives 1.1
        const double z = TruncatedNormal(UnitInterval(bits)) / 3;
        values[j] = z < 0 ? d.centre + z * (d.centre - d.low) : d.centre + z * (d.high - d.centre);
        break;
      }
    }
  }
  return values;
}

// With BuildStudy's dimensions the multipliers come out as 1 and an ambient range as its midpoint.
std::vector<double> CentreValues(const ToleranceStudy& study) {
  std::vector<double> values;
  for (const Dimension& d : study.dimensions) values.push_back(d.centre);
  return values;
}

}  // namespace sepic
