#include "design/analysis/Sweep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "design/analysis/StageAnalysis.h"

namespace sepic {
namespace {

DesignInputs Defaults() {
  return ParseInputs(DefaultFieldTexts());
}

std::vector<SweepPoint> Collect(const DesignInputs& in, const PartsInUse& parts, const SweepPlan& plan) {
  std::vector<SweepPoint> points;
  ForEachSweepPoint(in, parts, plan, [&points](const SweepPoint& point) {
    points.push_back(point);
    return true;
  });
  return points;
}

TEST(SweepAxis, SpacesItsValuesEvenlyAndEndsOnBoth) {
  const SweepAxis axis{0.1, 1.0, 10};
  EXPECT_EQ(axis.At(0), 0.1);
  EXPECT_DOUBLE_EQ(axis.At(1), 0.2);
  EXPECT_EQ(axis.At(9), 1.0);
  EXPECT_EQ((SweepAxis{5, 5, 1}.At(0)), 5);
}

// Every value of an axis, exactly where it must be.
TEST(SweepAxis, EndsExactlyAndNeverOverflows) {
  constexpr double kMax = std::numeric_limits<double>::max();
  const struct {
    const char* why;
    SweepAxis axis;
    std::vector<double> expected;
  } rows[] = {
      {"from + (to - from) * 1 rounds 3e-5 to 2.9999999999999997e-05", {1e-5, 3e-5, 3}, {1e-5, 2e-5, 3e-5}},
      {"to - from overflows", {-1e308, 1e308, 3}, {-1e308, 0, 1e308}},
      {"the whole range of doubles", {-kMax, kMax, 5}, {-kMax, -kMax / 2, 0, kMax / 2, kMax}},
      {"both ends at the largest double", {kMax, kMax, 2}, {kMax, kMax}},
      {"a span of the smallest steps", {0, 4.9406564584124654e-324, 2}, {0, 4.9406564584124654e-324}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    ASSERT_EQ(row.axis.count, row.expected.size());
    EXPECT_EQ(row.axis.At(0), row.expected.front());
    EXPECT_EQ(row.axis.At(row.axis.count - 1), row.expected.back());
    for (std::uint64_t i = 1; i + 1 < row.axis.count; ++i)
      EXPECT_DOUBLE_EQ(row.axis.At(i), row.expected[i]) << i;
  }
  // Many points across a span that overflows: finite, in order, within the ends.
  const SweepAxis wide{-kMax, kMax, 1001};
  for (std::uint64_t i = 1; i < wide.count; ++i) {
    ASSERT_TRUE(std::isfinite(wide.At(i))) << i;
    ASSERT_LE(wide.At(i - 1), wide.At(i)) << i;
  }
  EXPECT_EQ(wide.At(wide.count - 1), kMax);
}

// With no axis: the design's three source voltages, a tenth of the load to all of it.
TEST(Sweep, DefaultPlanVisitsTheThreeSourceVoltagesAndTenLoads) {
  const DesignInputs in = Defaults();
  const StageAnalysis a = AnalyseStage(in, {});
  const std::vector<SweepPoint> points = Collect(in, a.parts, {});
  ASSERT_EQ(points.size(), 30u);
  EXPECT_EQ(points[0].Vin, 12);
  EXPECT_EQ(points[10].Vin, 12.5);
  EXPECT_EQ(points[29].Vin, 13);
  EXPECT_DOUBLE_EQ(points[0].Iout, 0.5);
  EXPECT_EQ(points[9].Iout, 5);
  // At the design's own load each point is the analysis of that source voltage.
  for (std::size_t i = 0; i < 3; ++i) {
    const SweepPoint& full = points[i * 10 + 9];
    ASSERT_FALSE(full.fault);
    for (const RatingField& field : kRatingFields) {
      EXPECT_EQ(full.ratings.*field.member, a.points[i].ratings.*field.member) << field.name;
    }
  }
  EXPECT_EQ(points[29].Aa, a.results.Aa_max);
  // The report's losses with the waveforms' RMS currents: L2's carries its ripple too.
  EXPECT_GT(points[9].Prl2, a.results.Prl2);
  EXPECT_NEAR(points[9].KPD, a.points[0].losses.KPD_total, 1e-12);
}

// One efficiency in every row: across the critical load the sweep's KPD follows
// KPD_total (without part data the same losses) and moves by no more than its
// neighbours do; the report's ripple-free figure in the continuous rows stepped 0.5 pt.
TEST(Sweep, TheEfficiencyHasNoStepWhereTheModeChanges) {
  const DesignInputs in = Defaults();
  const StageAnalysis a = AnalyseStage(in, {});
  SweepPlan plan;
  plan.vin = SweepAxis{12.5, 12.5, 1};
  plan.loadFraction = SweepAxis{0.2, 0.3, 21};
  const std::vector<SweepPoint> points = Collect(in, a.parts, plan);
  ASSERT_FALSE(points.front().continuous);
  ASSERT_TRUE(points.back().continuous);
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_NEAR(points[i].KPD, points[i].losses.KPD_total, 1e-9) << i;
    if (i > 0) {
      EXPECT_LT(std::abs(points[i].KPD - points[i - 1].KPD), 0.05) << i;
    }
  }
}

// Below a quarter of the load at Vin_max the report's inductances run discontinuous.
TEST(Sweep, PointsBelowTheCriticalLoadAreMarked) {
  const DesignInputs in = Defaults();
  const StageAnalysis a = AnalyseStage(in, {});
  SweepPlan plan;
  plan.vin = SweepAxis{13, 13, 1};
  plan.loadFraction = SweepAxis{0.2, 0.3, 3};
  const std::vector<SweepPoint> points = Collect(in, a.parts, plan);
  ASSERT_EQ(points.size(), 3u);
  EXPECT_FALSE(points[0].continuous);
  EXPECT_TRUE(points[2].continuous);
  for (const SweepPoint& point : points) EXPECT_GT(point.ratings.Iout_crit, 1.2);
}

// The visitor can end a sweep early.
TEST(Sweep, StopsWhenTheVisitorSaysSo) {
  const DesignInputs in = Defaults();
  const StageAnalysis a = AnalyseStage(in, {});
  int visits = 0;
  ForEachSweepPoint(in, a.parts, SweepPlan{}, [&visits](const SweepPoint&) { return ++visits < 4; });
  EXPECT_EQ(visits, 4);
}

// A point that faults is kept as that fault, unrated, and the sweep goes on: at 0 V
// the ratio divides by zero; at 1 V the losses leave the defaults no solution.
TEST(Sweep, AFaultingPointIsReportedAndTheNextOneComputed) {
  const struct {
    double vin;
    FaultKind kind;
    const char* at;
  } rows[] = {{0, FaultKind::ZeroDivide, "Ai_min"}, {1, FaultKind::Infeasible, "Aa_min"}};
  const DesignInputs in = Defaults();
  const StageAnalysis a = AnalyseStage(in, {});
  for (const auto& row : rows) {
    SweepPlan plan;
    plan.vin = SweepAxis{row.vin, 12, 2};
    plan.loadFraction = SweepAxis{1, 1, 1};
    const std::vector<SweepPoint> points = Collect(in, a.parts, plan);
    ASSERT_EQ(points.size(), 2u);
    ASSERT_TRUE(points[0].fault) << row.vin;
    EXPECT_EQ(points[0].fault->kind(), row.kind);
    EXPECT_EQ(points[0].fault->quantity(), row.at);
    EXPECT_EQ(points[0].ratings.Isw_rms, 0);
    EXPECT_FALSE(points[1].fault);
    EXPECT_TRUE(points[1].continuous);
  }
}

// The tally tells a sweep that computed nothing (every point a fault) from one where
// some point holds, whatever the visitor does.
TEST(Sweep, TalliesThePointsThatFaulted) {
  const DesignInputs in = Defaults();
  const StageAnalysis a = AnalyseStage(in, {});
  const struct {
    const char* why;
    SweepAxis vin;
    SweepAxis load;
    std::uint64_t visited;
    std::uint64_t faulted;
    bool everyPointFaulted;
  } rows[] = {
      {"0 V faults at every load", {0, 0, 1}, {0.5, 1, 3}, 3, 3, true},
      {"one good source voltage is enough", {0, 12, 2}, {1, 1, 1}, 2, 1, false},
      {"no fault", {12, 13, 2}, {1, 1, 1}, 2, 0, false},
      {"a load too large for a double faults at its own point", {12, 12, 1}, {1, 1e308, 2}, 2, 1, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    const SweepTally tally =
        ForEachSweepPoint(in, a.parts, SweepPlan{row.vin, row.load}, [](const SweepPoint&) { return true; });
    EXPECT_EQ(tally.visited, row.visited);
    EXPECT_EQ(tally.faulted, row.faulted);
    EXPECT_EQ(tally.EveryPointFaulted(), row.everyPointFaulted);
  }
  // A sweep the visitor stopped counts only what it visited.
  const SweepTally stopped =
      ForEachSweepPoint(in, a.parts, SweepPlan{SweepAxis{0, 12, 2}, SweepAxis{1, 1, 1}},
                        [](const SweepPoint&) { return false; });
  EXPECT_EQ(stopped.visited, 1u);
  EXPECT_TRUE(stopped.EveryPointFaulted());
}

}  // namespace
}  // namespace sepic
