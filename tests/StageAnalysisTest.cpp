#include "design/analysis/StageAnalysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "design/ComputeDesign.h"
#include "tests/ExpectFault.h"

namespace sepic {
namespace {

// Designs across the range; the inputs not named are the window's defaults.
DesignInputs Design(const std::string& name) {
  DesignInputs in = ParseInputs(DefaultFieldTexts());
  const auto set = [&in](double vinMin, double vinTyp, double vinMax, double vout, double iout, double f) {
    in.Vin_min = vinMin, in.Vin_typ = vinTyp, in.Vin_max = vinMax, in.Vout = vout, in.Iout = iout, in.F = f;
  };
  if (name == "lowvoltage") set(4.5, 5, 5.5, 12, 1, 500e3);
  if (name == "stepdown") set(18, 24, 32, 5, 3, 150e3);
  if (name == "wideinput") set(9, 12, 36, 12, 2, 200e3);
  if (name == "highfrequency") set(3, 3.6, 4.2, 3.3, 0.5, 1e6);
  return in;
}

double Rating(const PointRatings& ratings, const std::string& name) {
  for (const RatingField& field : kRatingFields) {
    if (name == field.name) return ratings.*field.member;
  }
  ADD_FAILURE() << "no rating " << name;
  return 0;
}

// Worked out apart from the code, from the duties and minimum parts of each design's
// report, to seven digits.
TEST(StageAnalysis, RatingsAtTheReportsDutiesWithItsMinimumParts) {
  const struct {
    const char* design;
    int point;  // 0 Vin_min, 1 Vin_typ, 2 Vin_max
    const char* rating;
    double expected;
  } rows[] = {
        {"default", 0, "Iin", 11.43681},
        {"default", 0, "IL1_pk", 13.91758},
        {"default", 0, "IL2_rms", 5.046747},
        {"default", 0, "Isw_pk", 20.10458},
        {"default", 0, "Isw_rms", 13.82407},
        {"default", 0, "Id_rms", 9.140466},
        {"default", 0, "ICp_rms", 7.624622},
        {"default", 0, "Vcp_ripple", 0.6},
        {"default", 0, "ICout_rms", 7.651674},
        {"default", 0, "Vout_ripple", 0.004371849},
        {"default", 0, "ICin_rms", 1.432274},
        {"default", 0, "Vsw", 37.4},
        {"default", 0, "Iout_crit", 1.115719},
        {"lowvoltage", 2, "Iin", 2.33141},
        {"lowvoltage", 2, "IL1_pk", 2.914263},
        {"lowvoltage", 2, "IL2_rms", 1.010363},
        {"lowvoltage", 2, "Isw_pk", 4.164263},
        {"lowvoltage", 2, "Isw_rms", 2.815794},
        {"lowvoltage", 2, "Id_rms", 1.84413},
        {"lowvoltage", 2, "ICp_rms", 1.542719},
        {"lowvoltage", 2, "Vcp_ripple", 0.2119279},
        {"lowvoltage", 2, "ICout_rms", 1.549456},
        {"lowvoltage", 2, "Vout_ripple", 0.003258105},
        {"lowvoltage", 2, "ICin_rms", 0.3365101},
        {"lowvoltage", 2, "Vsw", 17.9},
        {"lowvoltage", 2, "Iout_crit", 0.25},
        {"stepdown", 1, "Iin", 0.6967053},
        {"stepdown", 1, "IL1_pk", 0.8211568},
        {"stepdown", 1, "IL2_rms", 3.028308},
        {"stepdown", 1, "Isw_pk", 4.536668},
        {"stepdown", 1, "Isw_rms", 1.618591},
        {"stepdown", 1, "Id_rms", 3.358716},
        {"stepdown", 1, "ICp_rms", 1.458241},
        {"stepdown", 1, "Vcp_ripple", 0.7161975},
        {"stepdown", 1, "ICout_rms", 1.510289},
        {"stepdown", 1, "Vout_ripple", 0.02586762},  // the diode current dips below the load
        {"stepdown", 1, "ICin_rms", 0.07185215},
        {"stepdown", 1, "Vsw", 29.4},
        {"stepdown", 1, "Iout_crit", 0.6816579},
        {"wideinput", 0, "Iin", 2.844355},
        {"wideinput", 0, "IL1_pk", 2.94329},
        {"wideinput", 0, "IL2_rms", 2.006724},
        {"wideinput", 0, "Isw_pk", 5.227577},
        {"wideinput", 0, "Isw_rms", 3.715886},
        {"wideinput", 0, "Id_rms", 3.115914},
        {"wideinput", 0, "ICp_rms", 2.388697},
        {"wideinput", 0, "Vcp_ripple", 0.45},
        {"wideinput", 0, "ICout_rms", 2.389335},
        {"wideinput", 0, "Vout_ripple", 0.007031471},
        {"wideinput", 0, "ICin_rms", 0.05712039},
        {"wideinput", 0, "Vsw", 21.4},
        {"wideinput", 0, "Iout_crit", 0.158214},
        {"highfrequency", 2, "Iin", 0.4473768},
        {"highfrequency", 2, "IL1_pk", 0.559221},
        {"highfrequency", 2, "IL2_rms", 0.5051815},
        {"highfrequency", 2, "Isw_pk", 1.184221},
        {"highfrequency", 2, "Isw_rms", 0.6577722},
        {"highfrequency", 2, "Id_rms", 0.6953826},
        {"highfrequency", 2, "ICp_rms", 0.4778583},
        {"highfrequency", 2, "Vcp_ripple", 0.1269716},
        {"highfrequency", 2, "ICout_rms", 0.4832773},
        {"highfrequency", 2, "Vout_ripple", 0.006708523},
        {"highfrequency", 2, "ICin_rms", 0.06457328},
        {"highfrequency", 2, "Vsw", 7.9},
        {"highfrequency", 2, "Iout_crit", 0.125},
  };
  std::map<std::string, StageAnalysis> analyses;
  for (const auto& row : rows) {
    auto found = analyses.find(row.design);
    if (found == analyses.end()) found = analyses.emplace(row.design, AnalyseStage(Design(row.design), {})).first;
    const double actual = Rating(found->second.points[static_cast<std::size_t>(row.point)].ratings, row.rating);
    EXPECT_NEAR(actual, row.expected, std::abs(row.expected) * 1e-6) << row.design << " " << row.point << " " << row.rating;
  }
}

// With the report's minimum inductances conduction stays continuous down to exactly a
// quarter of the load at Vin_max, lower at the lower source voltages.
TEST(StageAnalysis, MinimumInductancesLeaveContinuousConductionAtAQuarterOfTheLoad) {
  for (const char* name : {"default", "lowvoltage", "stepdown", "wideinput", "highfrequency"}) {
    const StageAnalysis a = AnalyseStage(Design(name), {});
    EXPECT_NEAR(a.points[2].ratings.Iout_crit, a.inputs.Iout / 4, a.inputs.Iout * 1e-12) << name;
    EXPECT_LT(a.points[0].ratings.Iout_crit, a.points[2].ratings.Iout_crit) << name;
    for (const SourcePoint& point : a.points) EXPECT_TRUE(point.continuous) << name;
  }
}

TEST(StageAnalysis, ThePartsInUseAreTheReportsUnlessChosen) {
  PartChoice choice;
  choice[0] = 22e-6;  // L1
  choice[5] = 0.002;  // ESR
  const StageAnalysis a = AnalyseStage(Design("default"), choice);
  EXPECT_EQ(a.parts.L1, 22e-6);
  EXPECT_EQ(a.parts.L2, a.results.L2);
  EXPECT_EQ(a.parts.Cp, a.results.Cp);
  EXPECT_EQ(a.parts.Cout, a.results.Cout);
  EXPECT_EQ(a.parts.Cin, a.results.Cin);
  EXPECT_EQ(a.parts.ESR, 0.002);
  // A larger L1 lowers its own ripple and nothing of L2's.
  const StageAnalysis defaults = AnalyseStage(Design("default"), {});
  EXPECT_LT(a.points[0].ratings.dIL1, defaults.points[0].ratings.dIL1);
  EXPECT_EQ(a.points[0].ratings.dIL2, defaults.points[0].ratings.dIL2);
}

// The ESR that uses up the rest of dVout at the worst source voltage: more than the sum
// of the capacitive ripple and ESR * Isw_pk allows, since the two peak at different moments.
TEST(StageAnalysis, EsrBudgetIsWhatTheCapacitanceLeavesOfDVout) {
  const StageAnalysis a = AnalyseStage(Design("default"), {});
  ASSERT_TRUE(a.ESR_max);
  EXPECT_GT(*a.ESR_max, (0.01 - 0.004371849) / 20.10458);
  for (const double scale : {1.0, 1.0001}) {
    PartChoice choice;
    choice[5] = *a.ESR_max * scale;
    const StageAnalysis b = AnalyseStage(Design("default"), choice);
    double worst = 0;
    for (const SourcePoint& point : b.points) worst = std::max(worst, point.ratings.Vout_ripple);
    ASSERT_FALSE(b.warnings.empty());
    if (scale == 1.0) {
      EXPECT_NEAR(worst, 0.01, 1e-12);
      EXPECT_EQ(b.warnings.size(), 1u) << "only Cp's";
    } else {
      EXPECT_GT(worst, 0.01);
      EXPECT_EQ(b.warnings.front().quantity, "ESR");
    }
  }
}

struct WarningCase {
  const char* why;
  const char* design;
  PartChoice choice;
  DesignInputs (*adjust)(DesignInputs);
  std::vector<std::pair<WarningKind, std::string>> expected;
};

PartChoice Choose(std::size_t part, double value) {
  PartChoice choice;
  choice[part] = value;
  return choice;
}

DesignInputs Unchanged(DesignInputs in) { return in; }

TEST(StageAnalysis, WarningsNameTheQuantityAndTheLimitCrossed) {
  using K = WarningKind;
  const WarningCase cases[] = {
      // Cp is sized for Gcp of Vin_min, but its own mean voltage is lower by L1's drop.
      {"the default design's Cp", "default", {}, Unchanged, {{K::CpRippleAboveGcp, "Vcp_ripple"}}},
      {"Gcp met with a larger Cp", "default", Choose(2, 30e-6), Unchanged, {}},
      {"a smaller L2 than the minimum", "default", Choose(1, 10e-6), Unchanged,
       {{K::PartBelowMinimum, "L2"}, {K::CpRippleAboveGcp, "Vcp_ripple"}}},
      {"ESR above what dVout leaves", "wideinput", Choose(5, 0.005), Unchanged,
       {{K::EsrAboveBudget, "ESR"}, {K::CpRippleAboveGcp, "Vcp_ripple"}}},
      // The report's Cout scales with the ratio, which is below 1 stepping down.
      {"a step-down Cout alone exceeds dVout", "stepdown", {}, Unchanged,
       {{K::NoEsrBudget, "Vout_ripple"}, {K::CpRippleAboveGcp, "Vcp_ripple"}}},
      {"a duty few controllers reach", "wideinput", Choose(2, 1e-3),
       [](DesignInputs in) { return in.Vin_min = 1, in.RL1 = in.RL2 = in.Rsw = in.Rcp = 0, in; },
       {{K::DutyAboveLimit, "D"}}},
      {"an inductor small enough to leave continuous conduction", "wideinput", Choose(0, 5e-6), Unchanged,
       {{K::PartBelowMinimum, "L1"}, {K::CpRippleAboveGcp, "Vcp_ripple"}, {K::LoadBelowCritical, "Iout"}}},
  };
  for (const WarningCase& c : cases) {
    const StageAnalysis a = AnalyseStage(c.adjust(Design(c.design)), c.choice);
    std::vector<std::pair<WarningKind, std::string>> actual;
    for (const AnalysisWarning& w : a.warnings) {
      actual.emplace_back(w.kind, w.quantity);
      // A part or a load falls short of its limit; everything else exceeds it.
      const bool below = w.kind == K::PartBelowMinimum || w.kind == K::LoadBelowCritical;
      EXPECT_EQ(w.value < w.limit, below) << c.why << ": " << w.quantity;
    }
    EXPECT_EQ(actual, c.expected) << c.why;
  }
}

TEST(StageAnalysis, FaultsNameTheirQuantity) {
  DesignInputs noSource = Design("default");
  noSource.Vin_min = 0;
  EXPECT_FAULT_AT(AnalyseStage(noSource, {}), FaultKind::ZeroDivide, "Ai_min");
  // A capacitance too small to divide by: the ripple has no finite value.
  EXPECT_FAULT_AT(AnalyseStage(Design("default"), Choose(2, 5e-324)), FaultKind::Overflow, "Vcp_ripple");
  // An inductance of zero: an infinite ripple.
  EXPECT_FAULT_AT(AnalyseStage(Design("default"), Choose(1, 0.0)), FaultKind::Overflow, "dIL2");
}

}  // namespace
}  // namespace sepic
