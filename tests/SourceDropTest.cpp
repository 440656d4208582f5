#include "design/analysis/SourceDrop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "design/ComputeDesign.h"
#include "design/analysis/StageAnalysis.h"
#include "design/analysis/Sweep.h"
#include "tests/ExpectFault.h"

namespace sepic {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

DesignInputs Defaults() {
  return ParseInputs(DefaultFieldTexts());
}

// 9 .. 15 V -> 12 V at 1 A: a load a source of an ohm can still feed.
DesignInputs Light() {
  DesignInputs in = Defaults();
  in.Vin_min = 9, in.Vin_typ = 12, in.Vin_max = 15, in.Vout = 12, in.Iout = 1, in.F = 200e3;
  return in;
}

PartChoice WithSource(double rsrc) {
  PartChoice choice;
  choice[6] = rsrc;  // kPartFields: Rsrc
  return choice;
}

// Where the source's resistance ends the solutions at `vin`: B B = 4 A C.
double LimitingResistance(const DesignInputs& in, double vin) {
  const double B = (vin - in.Rsw * in.Iout) - in.Rcp * in.Iout;
  const double C = in.RL2 * in.Iout + (in.Vout + in.Vd);
  return B * B / (4.0 * C * in.Iout) - in.RL1 - in.Rsw;
}

// The ratio holds the power balance with the source's drop, and is its smaller root (the
// one that leaves the stage a positive voltage across L1 while the switch conducts).
TEST(SourceDrop, TheRatioHoldsThePowerBalanceWithTheSourcesDrop) {
  const struct {
    const char* design;
    DesignInputs in;
    double vin, rsrc;
  } rows[] = {
      {"defaults, 0.1 ohm", Defaults(), 12, 0.1},
      {"light, 1 ohm", Light(), 9, 1},
      {"light, just inside the limit", Light(), 9, LimitingResistance(Light(), 9) * (1 - 1e-9)},
  };
  for (const auto& row : rows) {
    const DesignInputs& in = row.in;
    const double a = SourceRatio(in, row.rsrc, row.vin, in.Iout);
    const double stage = row.vin - a * in.Iout * row.rsrc;  // what Cin holds
    const double left = a * (stage - (in.RL1 + in.Rsw) * a * in.Iout - in.Rsw * in.Iout);
    const double right = (a * in.Rcp + in.RL2) * in.Iout + in.Vout + in.Vd;
    EXPECT_NEAR(left, right, 1e-9 * right) << row.design;
    const double A = (in.RL1 + row.rsrc + in.Rsw) * in.Iout,
                 B = (row.vin - in.Rsw * in.Iout) - in.Rcp * in.Iout;
    EXPECT_LE(a, B / (2 * A) * (1 + 1e-12)) << row.design;
  }
}

// A vanishing source gives the report's own ratio; past the limit, or with a source
// that isn't a number, no point has a solution and Rsrc is named.
TEST(SourceDrop, TheEdgesOfTheSourcesResistance) {
  const DesignInputs in = Defaults();
  const double report = ComputeDesign(in).Aa_min;
  for (const double tiny : {1e-300, 5e-324}) {
    EXPECT_NEAR(SourceRatio(in, tiny, in.Vin_min, in.Iout), report, 1e-13 * report) << tiny;
  }
  EXPECT_EQ(SourceDuty(in, 0, in.Vin_min, in.Iout, 0.123), 0.123);  // no source: the report's, bit for bit
  const double limit = LimitingResistance(in, in.Vin_min);
  EXPECT_NO_THROW(SourceRatio(in, limit * 0.999, in.Vin_min, in.Iout));
  for (const double beyond : {limit * 1.001, 1.0, 1e308, kInf, kNaN}) {
    EXPECT_FAULT_AT(SourceRatio(in, beyond, in.Vin_min, in.Iout), FaultKind::Infeasible, "Rsrc") << beyond;
  }
  EXPECT_FAULT_AT(SourceRatio(in, 0.1, kNaN, in.Iout), FaultKind::Infeasible, "Rsrc");
  EXPECT_FAULT_AT(SourceRatio(in, 0.1, 0, in.Iout), FaultKind::Infeasible, "Rsrc");
}

// The analysis: Rsrc 0 is the stiff source bit for bit; with a source the duty rises to
// make up its drop, and a point with no solution ends the analysis at Rsrc.
TEST(SourceDrop, TheAnalysisFollowsTheSourcesDrop) {
  const DesignInputs in = Light();
  const StageAnalysis stiff = AnalyseStage(in, {});
  const StageAnalysis zero = AnalyseStage(in, WithSource(0));
  for (std::size_t i = 0; i < stiff.points.size(); ++i) {
    EXPECT_EQ(std::memcmp(&stiff.points[i].ratings, &zero.points[i].ratings, sizeof(PointRatings)), 0) << i;
  }
  const StageAnalysis soft = AnalyseStage(in, WithSource(1));
  for (std::size_t i = 0; i < soft.points.size(); ++i) {
    const PointRatings& r = soft.points[i].ratings;
    EXPECT_GT(r.D, stiff.points[i].ratings.D) << i;
    const double a = SourceRatio(in, 1, r.Vin, in.Iout);
    EXPECT_NEAR(r.D, a / (1 + a), 1e-15) << i;
    EXPECT_NEAR(r.Iin, a * in.Iout, 1e-12) << i;
  }
  EXPECT_FAULT_AT(AnalyseStage(Defaults(), WithSource(1)), FaultKind::Infeasible, "Rsrc");
}

// A sweep's points follow the source too: where the drop leaves no solution the point
// keeps that fault and the next load is computed; the efficiency is the stage's own.
TEST(SourceDrop, ASweepShowsWhereTheSourceEndsTheSolutions) {
  const DesignInputs in = Light();
  PartsInUse parts = AnalyseStage(in, {}).parts;
  parts.Rsrc = 1.3;
  SweepPlan plan;
  plan.vin = SweepAxis{9, 9, 1};
  plan.loadFraction = SweepAxis{0.5, 2, 4};
  std::vector<SweepPoint> points;
  ForEachSweepPoint(in, parts, plan, [&points](const SweepPoint& p) { return points.push_back(p), true; });
  ASSERT_EQ(points.size(), 4u);
  for (const SweepPoint& p : points) {
    const bool beyond = p.Iout > 1.0;  // 1.3 ohm ends the solutions at 9 V near 1.25 A
    ASSERT_EQ(p.fault.has_value(), beyond) << p.Iout;
    if (beyond) {
      EXPECT_EQ(p.fault->kind(), FaultKind::Infeasible);
      EXPECT_EQ(p.fault->quantity(), "Rsrc");
      continue;
    }
    if (!p.continuous) continue;
    EXPECT_EQ(p.Aa, SourceRatio(in, 1.3, 9, p.Iout));
    // The report's losses with the point's currents: without part data, KPD_total's.
    EXPECT_NEAR(p.KPD, p.losses.KPD_total, 1e-9) << p.Iout;
  }
}

}  // namespace
}  // namespace sepic
