#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "design/ComputeDesign.h"
#include "design/analysis/Coupling.h"
#include "design/analysis/StageAnalysis.h"
#include "design/analysis/Sweep.h"
#include "platform/numeric/FloatingPointFault.h"

// Whatever the design, the coupling, the source and the load, no rating is a figure
// the stage can't have: every figure finite, no ripple or current below 0, no peak
// below its mean or its RMS value.

namespace sepic {
namespace {

// The bounds `r` breaks at load `iout`, one line each; empty when it keeps them all.
std::string BrokenBounds(const PointRatings& r, const LossBreakdown& losses, double iout) {
  std::string broken;
  const auto require = [&broken](bool holds, const std::string& what) {
    if (!holds) broken += what + "\n";
  };
  for (const RatingField& field : kRatingFields) {
    const double value = r.*field.member;
    require(std::isfinite(value) && value >= 0, std::string(field.name) + " " + std::to_string(value));
  }
  for (const LossField& field : kLossFields) {
    const double value = losses.*field.member;
    require(std::isfinite(value) && value >= 0, std::string(field.name) + " " + std::to_string(value));
  }
  const struct {
    const char* name;
    double peak, mean, rms;
  } currents[] = {
      {"L1", r.IL1_pk, r.Iin, r.IL1_rms},
      {"L2", r.IL2_pk, iout, r.IL2_rms},
      {"switch", r.Isw_pk, 0, r.Isw_rms},
      {"diode", r.Id_pk, r.Id_avg, r.Id_rms},
  };
  for (const auto& c : currents) {
    // A rounding's worth of slack: a ripple-free current's peak is its RMS value.
    const double slack = 1e-12 * c.peak;
    require(c.peak + slack >= c.mean, std::string(c.name) + " peak below its mean");
    require(c.peak + slack >= c.rms, std::string(c.name) + " peak below its RMS value");
  }
  return broken;
}

TEST(RatingBounds, HoldOnGeneratedDesignsCouplingsSourcesAndLoads) {
  std::mt19937_64 random(34);
  const auto uniform = [&random](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  int pointsChecked = 0, coupledChecked = 0, discontinuousChecked = 0, refusedCoupling = 0;
  for (int design = 0; design < 400; ++design) {
    DesignInputs in = ParseInputs(DefaultFieldTexts());
    in.Vin_min = uniform(3, 48);
    in.Vin_typ = in.Vin_min * uniform(1, 1.5);
    in.Vin_max = in.Vin_typ * uniform(1, 1.5);
    in.Vout = uniform(1.8, 48);
    in.Iout = uniform(0.1, 10);
    in.RL1 = uniform(0, 0.05), in.RL2 = uniform(0, 0.05), in.Rsw = uniform(0, 0.05),
    in.Rcp = uniform(0, 0.02);
    in.Vd = uniform(0, 0.7);
    in.F = uniform(50e3, 2e6);
    DesignResults minimums;
    try {
      minimums = ComputeDesign(in);
    } catch (const FloatingPointFault&) {
      continue;  // no solution: refused before any rating
    }
    PartChoice choice;
    choice[0] = minimums.L1 * uniform(0.3, 3);
    choice[1] = minimums.L2 * uniform(0.3, 3);
    if (uniform(0, 1) < 0.5) choice[6] = uniform(0, 0.3);  // Rsrc
    PartData data;
    // Half the designs coupled, some of them close to 1.
    if (uniform(0, 1) < 0.5) data.coupled = uniform(0, 1) < 0.3 ? uniform(0.95, 0.9999) : uniform(0.01, 0.95);
    const PartsInUse parts = ResolveParts(minimums, choice);
    const StageParts stage(in, parts, data);
    for (const double share : {1.0, uniform(0.3, 1), uniform(0.01, 0.3)}) {
      const double vin = uniform(in.Vin_min, in.Vin_max);
      SweepPoint point;
      try {
        point = EvaluateSweepPoint(in, stage, vin, in.Iout * share);
      } catch (const CouplingBeyondRelations&) {
        ++refusedCoupling;  // the coupling magnifies the drops beyond the triangles: refused, no figure
        continue;
      }
      // No solution is the one fault a sound design may end in.
      if (point.fault) {
        EXPECT_EQ(point.fault->kind(), FaultKind::Infeasible)
            << point.fault->quantity() << " design " << design;
        continue;
      }
      const std::string broken = BrokenBounds(point.ratings, point.losses, point.Iout);
      EXPECT_EQ(broken, "") << "design " << design << " Vin " << vin << " Iout " << point.Iout << " K "
                            << data.coupled.value_or(0) << " Rsrc " << parts.Rsrc;
      ++pointsChecked;
      if (data.coupled) ++coupledChecked;
      if (!point.continuous) ++discontinuousChecked;
    }
  }
  // The table reaches every kind of point.
  EXPECT_GT(pointsChecked, 500);
  EXPECT_GT(coupledChecked, 200);
  EXPECT_GT(discontinuousChecked, 50);
  EXPECT_GT(refusedCoupling, 10);
}

}  // namespace
}  // namespace sepic
