#include "design/analysis/StageAnalysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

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
      {"default", 0, "IL1_pk", 13.76538},
      {"default", 0, "IL2_rms", 5.040846},
      {"default", 0, "Isw_pk", 19.87462},
      {"default", 0, "Isw_rms", 13.81035},
      {"default", 0, "Id_rms", 9.131398},
      {"default", 0, "ICp_rms", 7.617035},
      {"default", 0, "Vcp_ripple", 0.6},
      {"default", 0, "ICout_rms", 7.640839},
      {"default", 0, "Vout_ripple", 0.004371849},
      {"default", 0, "ICin_rms", 1.344403},
      {"default", 0, "Vsw", 37.44761},
      {"default", 0, "Iout_crit", 1.12663},
      {"lowvoltage", 2, "Iin", 2.33141},
      {"lowvoltage", 2, "IL1_pk", 2.898379},
      {"lowvoltage", 2, "IL2_rms", 1.009772},
      {"lowvoltage", 2, "Isw_pk", 4.141112},
      {"lowvoltage", 2, "Isw_rms", 2.814218},
      {"lowvoltage", 2, "Id_rms", 1.843098},
      {"lowvoltage", 2, "ICp_rms", 1.541856},
      {"lowvoltage", 2, "Vcp_ripple", 0.2119279},
      {"lowvoltage", 2, "ICout_rms", 1.548228},
      {"lowvoltage", 2, "Vout_ripple", 0.003258105},
      {"lowvoltage", 2, "ICin_rms", 0.3273396},
      {"lowvoltage", 2, "Vsw", 17.94846},
      {"lowvoltage", 2, "Iout_crit", 0.2507922},
      {"stepdown", 1, "Iin", 0.6967053},
      {"stepdown", 1, "IL1_pk", 0.8207845},
      {"stepdown", 1, "IL2_rms", 3.02807},
      {"stepdown", 1, "Isw_pk", 4.533261},
      {"stepdown", 1, "Isw_rms", 1.61848},
      {"stepdown", 1, "Id_rms", 3.358486},
      {"stepdown", 1, "ICp_rms", 1.458139},
      {"stepdown", 1, "Vcp_ripple", 0.7161975},
      {"stepdown", 1, "ICout_rms", 1.509777},
      {"stepdown", 1, "Vout_ripple", 0.02585792},  // the diode current dips below the load
      {"stepdown", 1, "ICin_rms", 0.07163719},
      {"stepdown", 1, "Vsw", 29.8564},
      {"stepdown", 1, "Iout_crit", 0.6706591},
      {"wideinput", 0, "Iin", 2.844355},
      {"wideinput", 0, "IL1_pk", 2.941195},
      {"wideinput", 0, "IL2_rms", 2.006413},
      {"wideinput", 0, "Isw_pk", 5.218827},
      {"wideinput", 0, "Isw_rms", 3.715711},
      {"wideinput", 0, "Id_rms", 3.115768},
      {"wideinput", 0, "ICp_rms", 2.388532},
      {"wideinput", 0, "Vcp_ripple", 0.45},
      {"wideinput", 0, "ICout_rms", 2.389144},
      {"wideinput", 0, "Vout_ripple", 0.007031471},
      {"wideinput", 0, "ICin_rms", 0.05591032},
      {"wideinput", 0, "Vsw", 21.60309},
      {"wideinput", 0, "Iout_crit", 0.1587087},
      {"highfrequency", 2, "Iin", 0.4473768},
      {"highfrequency", 2, "IL1_pk", 0.558373},
      {"highfrequency", 2, "IL2_rms", 0.5050914},
      {"highfrequency", 2, "Isw_pk", 1.182277},
      {"highfrequency", 2, "Isw_rms", 0.6576624},
      {"highfrequency", 2, "Id_rms", 0.6952665},
      {"highfrequency", 2, "ICp_rms", 0.4777786},
      {"highfrequency", 2, "Vcp_ripple", 0.1269716},
      {"highfrequency", 2, "ICout_rms", 0.4831103},
      {"highfrequency", 2, "Vout_ripple", 0.006708523},
      {"highfrequency", 2, "ICin_rms", 0.06408371},
      {"highfrequency", 2, "Vsw", 7.964233},
      {"highfrequency", 2, "Iout_crit", 0.1246612},
  };
  std::map<std::string, StageAnalysis> analyses;
  for (const auto& row : rows) {
    auto found = analyses.find(row.design);
    if (found == analyses.end())
      found = analyses.emplace(row.design, AnalyseStage(Design(row.design), {})).first;
    const double actual =
        Rating(found->second.points[static_cast<std::size_t>(row.point)].ratings, row.rating);
    EXPECT_NEAR(actual, row.expected, std::abs(row.expected) * 1e-6)
        << row.design << " " << row.point << " " << row.rating;
  }
}

// With the report's minimum inductances conduction stays continuous down to exactly a
// quarter of the load at Vin_max, lower at the lower source voltages.
// (Without resistances. With them the boundary's own duty and drops move it by under
// 2 %: the lighter load's smaller drops raise it, its shorter duty may lower it.)
TEST(StageAnalysis, MinimumInductancesLeaveContinuousConductionAtAQuarterOfTheLoad) {
  for (const char* name : {"default", "lowvoltage", "stepdown", "wideinput", "highfrequency"}) {
    const StageAnalysis lossy = AnalyseStage(Design(name), {});
    DesignInputs in = Design(name);
    in.RL1 = in.RL2 = in.Rsw = in.Rcp = 0;
    const StageAnalysis a = AnalyseStage(in, {});
    EXPECT_NEAR(a.points[2].ratings.Iout_crit, a.inputs.Iout / 4, a.inputs.Iout * 1e-12) << name;
    EXPECT_LT(a.points[0].ratings.Iout_crit, a.points[2].ratings.Iout_crit) << name;
    EXPECT_NEAR(lossy.points[2].ratings.Iout_crit, a.inputs.Iout / 4, a.inputs.Iout / 4 * 0.02) << name;
    for (const SourcePoint& point : lossy.points) EXPECT_TRUE(point.continuous) << name;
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

DesignInputs Unchanged(DesignInputs in) {
  return in;
}

TEST(StageAnalysis, WarningsNameTheQuantityAndTheLimitCrossed) {
  using K = WarningKind;
  const WarningCase cases[] = {
      // Cp is sized for Gcp of Vin_min, but its own mean voltage is lower by L1's drop.
      {"the default design's Cp", "default", {}, Unchanged, {{K::CpRippleAboveGcp, "Vcp_ripple"}}},
      {"Gcp met with a larger Cp", "default", Choose(2, 30e-6), Unchanged, {}},
      {"a smaller L2 than the minimum",
       "default",
       Choose(1, 10e-6),
       Unchanged,
       {{K::PartBelowMinimum, "L2"}, {K::CpRippleAboveGcp, "Vcp_ripple"}}},
      {"ESR above what dVout leaves",
       "wideinput",
       Choose(5, 0.005),
       Unchanged,
       {{K::EsrAboveBudget, "ESR"}, {K::CpRippleAboveGcp, "Vcp_ripple"}}},
      // The report's Cout scales with the ratio, which is below 1 stepping down.
      // Cp's own mean holds L2's drop too: stepping down its ripple stays within Gcp.
      {"a step-down Cout alone exceeds dVout", "stepdown", {}, Unchanged, {{K::NoEsrBudget, "Vout_ripple"}}},
      {"a duty few controllers reach",
       "wideinput",
       Choose(2, 1e-3),
       [](DesignInputs in) { return in.Vin_min = 1, in.RL1 = in.RL2 = in.Rsw = in.Rcp = 0, in; },
       {{K::DutyAboveLimit, "D"}}},
      {"an inductor small enough to leave continuous conduction",
       "wideinput",
       Choose(0, 5e-6),
       Unchanged,
       {{K::PartBelowMinimum, "L1"}, {K::CpRippleAboveGcp, "Vcp_ripple"}, {K::LoadBelowCritical, "Iout"}}},
      // The default Cin (318 uF) rings with 1.3 nH at 247 kHz, with 1 uH at 8.9 kHz.
      {"a source inductance ringing with Cin near F",
       "default",
       Choose(7, 1.3e-9),
       Unchanged,
       {{K::CpRippleAboveGcp, "Vcp_ripple"}, {K::SourceResonance, "Lsrc"}}},
      {"a source inductance ringing far below F",
       "default",
       Choose(7, 1e-6),
       Unchanged,
       {{K::CpRippleAboveGcp, "Vcp_ripple"}}},
  };
  for (const WarningCase& c : cases) {
    const StageAnalysis a = AnalyseStage(c.adjust(Design(c.design)), c.choice);
    std::vector<std::pair<WarningKind, std::string>> actual;
    for (const AnalysisWarning& w : a.warnings) {
      actual.emplace_back(w.kind, w.quantity);
      // A part or a load falls short of its limit; everything else exceeds it (a
      // resonance is near F from either side).
      const bool below = w.kind == K::PartBelowMinimum || w.kind == K::LoadBelowCritical;
      if (w.kind != K::SourceResonance) {
        EXPECT_EQ(w.value < w.limit, below) << c.why << ": " << w.quantity;
      }
    }
    EXPECT_EQ(actual, c.expected) << c.why;
  }
}

// With every source voltage in discontinuous conduction, the warning quotes the
// highest critical load: the one the load must reach for the relations to hold.
TEST(StageAnalysis, BelowTheCriticalLoadTheWorstSourceVoltageIsQuoted) {
  PartChoice choice;
  choice[0] = choice[1] = 2e-6;  // L1, L2
  const StageAnalysis a = AnalyseStage(Design("wideinput"), choice);
  double highest = 0;
  for (const SourcePoint& point : a.points) {
    EXPECT_FALSE(point.continuous);
    highest = std::max(highest, point.ratings.Iout_crit);
  }
  EXPECT_GT(highest, a.points[0].ratings.Iout_crit);
  const auto warning = std::find_if(a.warnings.begin(), a.warnings.end(), [](const AnalysisWarning& w) {
    return w.kind == WarningKind::LoadBelowCritical;
  });
  ASSERT_NE(warning, a.warnings.end());
  EXPECT_EQ(warning->limit, highest);
}

// Cin's share of L1's ripple against the source's impedance, at its limits; ngspice
// judges the figures between them (tests/cli/spice_agreement.sh).
TEST(StageAnalysis, CinSharesTheRippleWithARealSource) {
  const double ripple = 2.0, frequency = 250e3;
  const double bound = ripple / std::sqrt(12.0);
  const struct {
    const char* what;
    double Rsrc, Lsrc;
    double expected, tolerance;
  } rows[] = {
      {"a stiff source: the bound", 0, 0, bound, 0},
      {"a source far stiffer than Cin takes nearly all", 1e-9, 0, 0, 1e-3},
      {"a source far softer than Cin leaves it all to Cin", 0, 1.0, bound, 1e-6},
      {"a resistive source at Cin's impedance takes part", 1 / (2 * 3.14159265 * frequency * 100e-6), 0, 0.43,
       0.05},
  };
  for (const auto& row : rows) {
    PartsInUse parts;
    parts.Cin = 100e-6;
    parts.Rsrc = row.Rsrc;
    parts.Lsrc = row.Lsrc;
    for (const double duty : {0.3, 0.5, 0.8}) {
      EXPECT_NEAR(InputCapacitorCurrent(ripple, duty, frequency, parts), row.expected, row.tolerance)
          << row.what << " D " << duty;
    }
  }
}

// Cin's ESR in its branch: with a capacitance whose reactance is negligible, a resistive
// source and the ESR divide the ripple as resistors do.
TEST(StageAnalysis, CinsEsrSharesItsBranchWithTheSource) {
  const double ripple = 2.0, frequency = 250e3, bound = ripple / std::sqrt(12.0);
  const struct {
    const char* what;
    double Rsrc, esr, expected;
  } rows[] = {
      {"no ESR: Cin takes all", 0.05, 0, bound},
      {"ESR twice the source: Cin takes a third", 0.05, 0.1, bound / 3},
      {"ESR far above the source: the source takes nearly all", 1e-6, 1.0, bound * 1e-6},
      {"a stiff source: the bound, whatever the ESR", 0, 0.1, bound},
  };
  for (const auto& row : rows) {
    PartsInUse parts;
    parts.Cin = 1.0;
    parts.Rsrc = row.Rsrc;
    EXPECT_NEAR(InputCapacitorCurrent(ripple, 0.4, frequency, parts, row.esr), row.expected, 1e-5 * bound)
        << row.what;
  }
}

// A capacitor's charge swings between its integral's extremes, inside a stretch where
// its current changes sign.
TEST(StageAnalysis, TheChargeSwingsBetweenTheExtremesOfItsIntegral) {
  const struct {
    const char* why;
    std::vector<CurrentStretch> stretches;
    double swing;
  } rows[] = {
      {"down and back up", {{1, -1, -1}, {1, 1, 1}}, 1},
      {"a current through zero turns the charge inside the stretch", {{2, -1, 1}}, 0.5},
      {"turning twice", {{1, 1, -1}, {1, -1, 1}}, 0.5},
      {"Cp in continuous conduction: the on-time's charge", {{0.6, -4, -6}, {0.4, 13, 2}}, 3},
      // to -0.4, up to 0.225 where the current turns, then down to -0.3
      {"a current resting below zero", {{0.2, -1, -3}, {0.3, 5, -1}, {0.5, -1, -1}}, 0.625},
  };
  for (const auto& row : rows) EXPECT_NEAR(ChargeSwing(row.stretches), row.swing, 1e-12) << row.why;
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

// A report's minimum that is no part (a negative Gcp, dVout or F makes Cp, Cout or the
// inductances negative) is refused by name, never rated: the ratings read negative.
TEST(StageAnalysis, AReportsMinimumThatIsNoPartIsRefused) {
  const struct {
    const char* what;
    double DesignInputs::*member;
    double value;
    const char* part;
  } rows[] = {
      {"negative Gcp", &DesignInputs::Gcp, -5, "Cp"},
      {"the most negative Gcp", &DesignInputs::Gcp, -1e308, "Cp"},
      {"negative dVout", &DesignInputs::dVout, -0.01, "Cout"},
      {"negative F", &DesignInputs::F, -250000, "L1"},
  };
  for (const auto& row : rows) {
    DesignInputs in = ParseInputs(DefaultFieldTexts());
    in.*row.member = row.value;
    try {
      AnalyseStage(in, {});
      ADD_FAILURE() << row.what << ": rated";
    } catch (const PartOutOfRange& refusal) {
      EXPECT_STREQ(kPartFields[refusal.part()].name, row.part) << row.what;
      EXPECT_FALSE(refusal.value() > 0) << row.what;
    }
  }
  // Chosen, the part is the user's and the analysis rates it.
  DesignInputs in = ParseInputs(DefaultFieldTexts());
  in.Gcp = -5;
  PartChoice choice;
  choice[2] = 22e-6;  // kPartFields: Cp
  EXPECT_NO_THROW(AnalyseStage(in, choice));
}

}  // namespace
}  // namespace sepic
