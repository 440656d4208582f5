#include "design/ComputeDesign.h"
#include "design/Feasibility.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "tests/CaseName.h"
#include "tests/ExpectFault.h"

namespace sepic {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// The window's default texts, as parsed.
DesignInputs Defaults() {
  return ParseInputs(DefaultFieldTexts());
}

// Relative agreement to the ten significant digits the worked example gives.
void ExpectTenDigits(double expected, double actual, const char* name) {
  EXPECT_NEAR(actual, expected, std::abs(expected) * 5e-10) << name;
}

TEST(ComputeDesign, DefaultInputsGiveTheWorkedExample) {
  const DesignResults r = ComputeDesign(Defaults());
  const struct {
    const char* name;
    double DesignResults::*member;
    double expected;
  } rows[] = {
      {"Ai_min", &DesignResults::Ai_min, 2.116666667},
      {"Ai_typ", &DesignResults::Ai_typ, 2.032},
      {"Ai_max", &DesignResults::Ai_max, 1.953846154},
      {"Aa_min", &DesignResults::Aa_min, 2.287361969},
      {"Aa_typ", &DesignResults::Aa_typ, 2.183942000},
      {"Aa_max", &DesignResults::Aa_max, 2.089951056},
      {"Al_min", &DesignResults::Al_min, 0.6958047184},
      {"Al_typ", &DesignResults::Al_typ, 0.6859239270},
      {"Al_max", &DesignResults::Al_max, 0.6763702784},
      {"Cp", &DesignResults::Cp, 2.319349061e-5},
      {"Pcp", &DesignResults::Pcp, 0.5718404923},
      {"Psw", &DesignResults::Psw, 1.879846687},
      {"Prl1", &DesignResults::Prl1, 6.540030973},
      {"Prl2", &DesignResults::Prl2, 1.25},
      {"Pd1", &DesignResults::Pd1, 2},
      {"L1", &DesignResults::L1, 6.731498209e-6},
      {"L2", &DesignResults::L2, 1.406850179e-5},
      {"IL1sat", &DesignResults::IL1sat, 13.91758199},
      {"IL2sat", &DesignResults::IL2sat, 6.25},
      {"Cout", &DesignResults::Cout, 3.183114502e-3},
      {"Cin", &DesignResults::Cin, 3.183114502e-4},
      {"KPD_min", &DesignResults::KPD_min, 91.08017714},
      {"KPD_typ", &DesignResults::KPD_typ, 91.57752359},
      {"KPD_max", &DesignResults::KPD_max, 92.01540473},
      {"Vds", &DesignResults::Vds, 44.16},
      {"Vr", &DesignResults::Vr, 43.7},
  };
  for (const auto& row : rows) ExpectTenDigits(row.expected, r.*row.member, row.name);
}

TEST(ComputeDesign, StoresEachFormulaAsADoubleFromExtendedIntermediates) {
  const DesignResults r = ComputeDesign(Defaults());
  // Exact doubles the extended evaluation must reproduce bit for bit.
  EXPECT_EQ(r.Prl2, 1.25);
  EXPECT_EQ(r.Pd1, 2.0);
  EXPECT_EQ(r.Cout, 3.1831145016289106e-3) << "Cout as the report rounds it from";
  EXPECT_EQ(r.Cp, 2.3193490612733544e-5);
  // 1.15 is the double just below 1.15: the diode's stress lands just below 43.7.
  EXPECT_EQ(r.Vds, 44.16);
  EXPECT_EQ(r.Vr, 43.699999999999996);
}

struct FaultRow {
  const char* what;
  double DesignInputs::*member;
  double value;
  FaultKind kind;
  const char* at;
};

// Test lists show the row, not the bytes of the record.
void PrintTo(const FaultRow& row, std::ostream* out) {
  *out << row.what;
}

class ComputeDesignFaults : public testing::TestWithParam<FaultRow> {};

TEST_P(ComputeDesignFaults, EndsAtTheFirstFaultingFormula) {
  const FaultRow& row = GetParam();
  DesignInputs in = Defaults();
  in.*row.member = row.value;
  EXPECT_FAULT_AT(ComputeDesign(in), row.kind, row.at);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ComputeDesignFaults,
    testing::Values(FaultRow{"Vin_min 0", &DesignInputs::Vin_min, 0, FaultKind::ZeroDivide, "Ai_min"},
                    FaultRow{"Vin_typ 0", &DesignInputs::Vin_typ, 0, FaultKind::ZeroDivide, "Ai_typ"},
                    FaultRow{"Vin_max 0", &DesignInputs::Vin_max, 0, FaultKind::ZeroDivide, "Ai_max"},
                    FaultRow{"Gcp 0", &DesignInputs::Gcp, 0, FaultKind::ZeroDivide, "Cp"},
                    FaultRow{"F 0", &DesignInputs::F, 0, FaultKind::ZeroDivide, "Cp"},
                    FaultRow{"Iout 0", &DesignInputs::Iout, 0, FaultKind::ZeroDivide, "L1"},
                    FaultRow{"dVout 0", &DesignInputs::dVout, 0, FaultKind::ZeroDivide, "Cout"},
                    FaultRow{"Iout 1e300", &DesignInputs::Iout, 1e300, FaultKind::Overflow, "Pcp"},
                    FaultRow{"Vout inf", &DesignInputs::Vout, kInf, FaultKind::Invalid, "Aa_min"}),
    CaseName());

// Designs whose three source voltages are one, across what ends a computation: each
// fault kind at a formula of one source voltage, at one shared by all three, and the
// feasibility rule. The one-source formulas must give ComputeDesign's bits or its fault.
TEST(ComputeDesign, OneSourceVoltageGivesTheFullComputationsResultsAndFault) {
  const struct {
    double vin, iout;
    double DesignInputs::*other;
    double value;
  } rows[] = {
      {12, 5, nullptr, 0},                 // the defaults at Vin_min
      {36, 0.5, nullptr, 0},               // light load
      {1e-3, 5, nullptr, 0},               // infeasible at KPD_min
      {4, 6.5, nullptr, 0},                // infeasible at Al_min
      {0, 5, nullptr, 0},                  // zero division at Ai_min
      {-0.0, 5, nullptr, 0},               //   with a negative zero
      {12, 1e300, nullptr, 0},             // overflow at Pcp
      {12, 4.9e-324, nullptr, 0},          // overflow at L1
      {1e308, 5, nullptr, 0},              // a source near the largest double
      {12, 5, &DesignInputs::Vout, kInf},  // invalid at Aa_min
      {12, 5, &DesignInputs::Rcp, kNan},   // NaN without a fault, then infeasible
      {12, 5, &DesignInputs::RL1, 1},      // unsettled ratios
      {12, 5, &DesignInputs::dVout, 0},    // zero division at Cout
  };
  for (const auto& row : rows) {
    DesignInputs in = Defaults();
    in.Vin_min = in.Vin_typ = in.Vin_max = row.vin;
    in.Iout = row.iout;
    if (row.other) in.*row.other = row.value;
    const std::string name = "Vin " + std::to_string(row.vin) + ", Iout " + std::to_string(row.iout);
    try {
      const DesignResults full = ComputeDesign(in);
      const DesignResults one = ComputeDesignAtOneSource(in);
      for (const ResultField& field : kResultFields) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(one.*field.member),
                  std::bit_cast<std::uint64_t>(full.*field.member))
            << name << ": " << field.name;
      }
    } catch (const FloatingPointFault& fault) {
      EXPECT_FAULT_AT(ComputeDesignAtOneSource(in), fault.kind(), fault.quantity()) << name;
    }
  }
}

TEST(ComputeDesign, ZeroOverZeroIsInvalidWhereTheDividendVanishesToo) {
  DesignInputs in = Defaults();
  in.Vout = 0;
  in.Vd = 0;
  in.RL2 = 0;
  EXPECT_FAULT_AT(ComputeDesign(in), FaultKind::Invalid, "IL2sat");

  in = Defaults();
  in.Vin_min = 0;
  in.Vout = -0.4;
  EXPECT_FAULT_AT(ComputeDesign(in), FaultKind::Invalid, "Ai_min");
}

TEST(ComputeDesign, ZerosThatAreNeverDivisorsRaiseNothing) {
  for (double DesignInputs::*member : {&DesignInputs::Vout, &DesignInputs::RL1, &DesignInputs::RL2,
                                       &DesignInputs::Rsw, &DesignInputs::Rcp, &DesignInputs::Vd}) {
    DesignInputs in = Defaults();
    in.*member = 0;
    EXPECT_NO_THROW(ComputeDesignFigures(in));
  }
}

// An efficiency of 0 is no design: the rule names the first one.
TEST(ComputeDesign, ZeroOutputVoltageGivesZeroEfficiency) {
  DesignInputs in = Defaults();
  in.Vout = 0;
  EXPECT_FAULT_AT(ComputeDesign(in), FaultKind::Infeasible, "KPD_min");
  const DesignResults r = ComputeDesignFigures(in);
  EXPECT_EQ(r.KPD_min, 0);
  EXPECT_EQ(r.KPD_typ, 0);
  EXPECT_EQ(r.KPD_max, 0);
  EXPECT_NEAR(r.Aa_min, 0.0547, 0.00005);
  EXPECT_NEAR(r.IL2sat, 6.25, 1e-12);
}

// Gcp is a percentage: Cp = Iout * Al_min / ((Gcp / 100) * F * Vin_min).
TEST(ComputeDesign, RippleIsAPercentageOfTheCouplingCapacitorVoltage) {
  DesignInputs in = Defaults();
  in.Gcp = 1;  // 5 A * 0.6958047184 / (0.01 * 250000 Hz * 12 V)
  ExpectTenDigits(1.159674531e-4, ComputeDesign(in).Cp, "Cp");
  in.Gcp = 100;  // ripple as large as the voltage itself
  ExpectTenDigits(1.159674531e-6, ComputeDesign(in).Cp, "Cp");
}

TEST(ComputeDesign, UnsettledRatiosKeepTheTwentiethPass) {
  DesignInputs in = Defaults();
  in.RL1 = 1;
  EXPECT_FAULT_AT(ComputeDesign(in), FaultKind::Infeasible, "Aa_min");
  const DesignResults r = ComputeDesignFigures(in);
  EXPECT_NEAR(r.Aa_min, -3.73, 0.005);
  EXPECT_NEAR(r.Aa_typ, 10.67, 0.005);
  EXPECT_NEAR(r.Aa_max, 3.16, 0.005);
  EXPECT_NEAR(r.Al_min * 100, 136.57, 0.005);
  EXPECT_NEAR(r.KPD_min, -55.79, 0.005);
  EXPECT_NEAR(r.Cout * 1e6, -10200, 0.5);
}

TEST(ComputeDesign, InfiniteInputsCompleteWhereTheyMeetNoInvalidOperation) {
  DesignInputs in = Defaults();
  in.dVout = kInf;
  DesignResults r = ComputeDesign(in);
  EXPECT_EQ(r.Cout, 0);
  EXPECT_EQ(r.Cin, 0);

  in = Defaults();
  in.Gcp = kInf;
  r = ComputeDesign(in);
  EXPECT_EQ(r.Cp, 0);
}

TEST(ComputeDesign, NanSpreadsWithoutAFault) {
  DesignInputs in = Defaults();
  in.Rcp = kNan;
  EXPECT_FAULT_AT(ComputeDesign(in), FaultKind::Infeasible, "Aa_min");
  const DesignResults r = ComputeDesignFigures(in);
  for (double v : {r.Ai_min, r.Ai_typ, r.Ai_max, r.Prl2, r.Pd1}) EXPECT_FALSE(std::isnan(v));
  for (double v : {r.Aa_min, r.Aa_typ, r.Aa_max, r.Al_min, r.Al_typ, r.Al_max, r.Cp, r.Pcp, r.Psw, r.Prl1,
                   r.L1, r.L2, r.IL1sat, r.IL2sat, r.Cout, r.Cin, r.KPD_min, r.KPD_typ, r.KPD_max}) {
    EXPECT_TRUE(std::isnan(v));
  }
}

TEST(ComputeDesign, SecondInductorPeakIsAQuarterAboveTheOutputCurrent) {
  for (double iout : {0.001, 1.0, 5.0, 37.5, 1e6}) {
    DesignInputs in = Defaults();
    in.Iout = iout;
    const DesignResults r = ComputeDesignFigures(in);
    EXPECT_NEAR(r.IL2sat, 1.25 * iout, 1.25 * iout * 1e-15) << iout;
  }
}

// Low source voltage, high current: the refined ratios leave the duty or the
// efficiency out of range at one source voltage, and the design is refused there.
TEST(ComputeDesign, LossesThatLeaveNoSolutionAreInfeasible) {
  DesignInputs in = Defaults();
  in.Vin_min = 3;
  in.Vin_typ = 3.3;
  in.Vin_max = 3.6;
  in.Vout = 11.8;
  in.Iout = 6.5;
  EXPECT_GT(ComputeDesignFigures(in).KPD_typ, 100);
  EXPECT_FAULT_AT(ComputeDesign(in), FaultKind::Infeasible, "Aa_min");
}

// The solution's test on its edges, each row with its reason: A = (RL1 + Rsw) Iout,
// B = (Vin - Rsw Iout) - Rcp Iout, C = RL2 Iout + (Vout + Vd); a solution needs B > 0 and
// B B >= 4 A C. The values are binary fractions, so each edge is exact.
struct SolutionRow {
  const char* what;
  double vin, rl1, rsw, rcp, rl2, vout, vd, iout;
  bool solvable;
};

void PrintTo(const SolutionRow& row, std::ostream* out) {
  *out << row.what;
}

class SolutionRule : public testing::TestWithParam<SolutionRow> {};

TEST_P(SolutionRule, HoldsExactlyOnItsEdges) {
  const SolutionRow& row = GetParam();
  DesignInputs in = Defaults();
  in.RL1 = row.rl1;
  in.Rsw = row.rsw;
  in.Rcp = row.rcp;
  in.RL2 = row.rl2;
  in.Vout = row.vout;
  in.Vd = row.vd;
  in.Iout = row.iout;
  EXPECT_EQ(RatioHasSolution(in, row.vin), row.solvable);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SolutionRule,
    testing::Values(
        // A = 1, B = 4, C = 4: B B = 16 = 4 A C, the double root a = 2.
        SolutionRow{"double root", 4.5, 0.5, 0.5, 0, 0, 4, 0, 1, true},
        SolutionRow{"just past the double root", 4.5, 0.5, 0.5, 0, 0, 0x1.0000000000001p2, 0, 1, false},
        SolutionRow{"just before the double root", 0x1.2000000000001p2, 0.5, 0.5, 0, 0, 4, 0, 1, true},
        // The switch's and Cp's drops take the whole source: B = (1 - 0.5) - 0.5 = 0.
        SolutionRow{"B at 0", 1, 0, 0.25, 0.25, 0, 0.5, 0, 2, false},
        SolutionRow{"B below 0", 0.75, 0, 0.25, 0.25, 0, 0.5, 0, 2, false},
        // Lossless: A = 0, so any B > 0 has the root C / B.
        SolutionRow{"lossless", 12, 0, 0, 0, 0, 25, 0, 5, true},
        SolutionRow{"lossless without a source", 0, 0, 0, 0, 0, 25, 0, 5, false},
        // A negative resistance gives power back: 4 A C < 0 always has a root.
        SolutionRow{"negative RL1", 12, -1, 0.01, 0.01, 0.05, 25, 0.4, 5, true},
        SolutionRow{"NaN resistance", 12, kNan, 0.01, 0.01, 0.05, 25, 0.4, 5, false},
        SolutionRow{"NaN source", kNan, 0.05, 0.01, 0.01, 0.05, 25, 0.4, 5, false},
        // An infinite source outweighs any loss; an infinite loss with it is no number.
        SolutionRow{"infinite source", kInf, 0.05, 0.01, 0.01, 0.05, 25, 0.4, 5, true},
        SolutionRow{"infinite source and switch", kInf, 0.05, kInf, 0.01, 0.05, 25, 0.4, 5, false},
        SolutionRow{"infinite output", 12, 0.05, 0.01, 0.01, 0.05, kInf, 0.4, 5, false}),
    CaseName());

// Whole designs on the rule's edges: what ComputeDesign gives, with the reason.
TEST(ComputeDesign, RefusesExactlyTheDesignsWithoutASolution) {
  const struct {
    const char* what;
    double DesignInputs::*member;
    double value;
    const char* named;  // nullptr: a report
  } rows[] = {
      {"defaults at Vin_min 4.8: B B 22.1 < 4 A C 30.8", &DesignInputs::Vin_min, 4.8, "Aa_min"},
      {"defaults at Vin_min 5: the passes would land at KPD_min 82 %", &DesignInputs::Vin_min, 5, "Aa_min"},
      {"defaults at Vin_min 5.5: B B 29.2 < 30.8", &DesignInputs::Vin_min, 5.5, "Aa_min"},
      {"defaults at Vin_min 6: a solution, KPD_min 64 %", &DesignInputs::Vin_min, 6, nullptr},
      {"defaults at Vin_typ 5: the second source voltage named", &DesignInputs::Vin_typ, 5, "Aa_typ"},
      {"defaults at Vin_max 5", &DesignInputs::Vin_max, 5, "Aa_max"},
      {"a NaN resistance", &DesignInputs::RL2, kNan, "Aa_min"},
      {"a negative resistance: a root, an efficiency above 100", &DesignInputs::RL1, -0.5, "KPD_min"},
  };
  for (const auto& row : rows) {
    DesignInputs in = Defaults();
    in.*row.member = row.value;
    if (row.named) {
      EXPECT_FAULT_AT(ComputeDesign(in), FaultKind::Infeasible, row.named) << row.what;
    } else {
      EXPECT_NO_THROW(ComputeDesign(in)) << row.what;
    }
  }
  DesignInputs at6 = Defaults();
  at6.Vin_min = 6;
  EXPECT_NEAR(ComputeDesign(at6).KPD_min, 64.2, 0.05) << "the losses the report lists add up to it";
}

// Over a generated table of plausible designs, every report the rule lets through has
// the efficiency its own losses give (input power = output + the five losses at the
// refined ratio), and every design it refuses is named at a ratio, a duty or an
// efficiency. Without the solution's test 93 of them printed an efficiency its own
// losses contradict.
TEST(ComputeDesign, EveryReportedEfficiencyIsTheOneItsLossesGive) {
  std::uint64_t state = 0x5EB1C0DEu;
  const auto uniform = [&state](double low, double high) {
    state = state * 6364136223846793005u + 1442695040888963407u;  // a fixed LCG: the same table everywhere
    return low + (high - low) * static_cast<double>(state >> 11) * 0x1p-53;
  };
  int reported = 0;
  for (int i = 0; i < 2000; ++i) {
    DesignInputs in = Defaults();
    in.Vin_min = uniform(3, 48);
    in.Vin_typ = in.Vin_min * uniform(1, 1.5);
    in.Vin_max = in.Vin_typ * uniform(1, 1.5);
    in.Vout = uniform(3, 60);
    in.Iout = uniform(0.1, 10);
    in.RL1 = uniform(0.005, 0.2);
    in.RL2 = uniform(0.005, 0.2);
    in.Rsw = uniform(0.005, 0.1);
    in.Rcp = uniform(0.001, 0.05);
    in.Vd = uniform(0.2, 0.8);
    try {
      const DesignResults r = ComputeDesign(in);
      ++reported;
      const double output = in.Vout * in.Iout;
      const double balance = 100 * output / (output + r.Pcp + r.Psw + r.Prl1 + r.Prl2 + r.Pd1);
      EXPECT_NEAR(r.KPD_min, balance, 0.5) << "design " << i;
    } catch (const FloatingPointFault& fault) {
      EXPECT_EQ(fault.kind(), FaultKind::Infeasible) << "design " << i;
    }
  }
  EXPECT_GT(reported, 1500) << "the table should be mostly sound designs";
}

// With every loss 0 the efficiency is 100 up to its roundings, which may land a double
// above 100: still a design.
TEST(ComputeDesign, ALosslessDesignRoundingAbove100IsKept) {
  DesignInputs in = Defaults();
  in.RL1 = in.RL2 = in.Rsw = in.Rcp = in.Vd = 0;
  in.Vin_min = 47.224;
  in.Vin_typ = 77.871;
  in.Vin_max = 148.025;
  in.Vout = 11.764;
  const DesignResults figures = ComputeDesignFigures(in);
  EXPECT_GT(std::max({figures.KPD_min, figures.KPD_typ, figures.KPD_max}), 100.0);
  EXPECT_NO_THROW(ComputeDesign(in));
}

// Each rule on a feasible design's figures: the named quantity moved to a value, with
// those before it in order left feasible; boundaries exact.
struct FeasibilityRow {
  const char* what;
  double DesignResults::*member;
  double value;
  const char* named;  // nullptr: still feasible
};

void PrintTo(const FeasibilityRow& row, std::ostream* out) {
  *out << row.what;
}

class FeasibilityRules : public testing::TestWithParam<FeasibilityRow> {};

TEST_P(FeasibilityRules, NameTheFirstQuantityOutOfRange) {
  const FeasibilityRow& row = GetParam();
  DesignResults r = ComputeDesign(Defaults());
  r.*row.member = row.value;
  const char* named = FirstFigureInfeasible(r);
  EXPECT_STREQ(named == nullptr ? "(feasible)" : named, row.named == nullptr ? "(feasible)" : row.named);
  if (row.named != nullptr) {
    EXPECT_FAULT_AT(RequireFeasible(Defaults(), r), FaultKind::Infeasible, row.named);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FeasibilityRules,
    testing::Values(FeasibilityRow{"Al_min 0", &DesignResults::Al_min, 0.0, "Al_min"},
                    FeasibilityRow{"Al_min 1", &DesignResults::Al_min, 1.0, "Al_min"},
                    FeasibilityRow{"Al_min negative", &DesignResults::Al_min, -0.2, "Al_min"},
                    FeasibilityRow{"Al_min NaN", &DesignResults::Al_min, kNan, "Al_min"},
                    FeasibilityRow{"Al_min just below 1", &DesignResults::Al_min, 0.9999999999999999,
                                   nullptr},
                    FeasibilityRow{"Al_min smallest", &DesignResults::Al_min, 5e-324, nullptr},
                    FeasibilityRow{"Al_typ 1", &DesignResults::Al_typ, 1.0, "Al_typ"},
                    FeasibilityRow{"Al_max 0", &DesignResults::Al_max, 0.0, "Al_max"},
                    FeasibilityRow{"Al_max 1.05", &DesignResults::Al_max, 1.05, "Al_max"},
                    FeasibilityRow{"KPD_min 0", &DesignResults::KPD_min, 0.0, "KPD_min"},
                    FeasibilityRow{"KPD_min 100", &DesignResults::KPD_min, 100.0, nullptr},
                    FeasibilityRow{"KPD_min a lossless rounding above 100", &DesignResults::KPD_min,
                                   100.00000000000001, nullptr},
                    FeasibilityRow{"KPD_min above 100 by more than a rounding", &DesignResults::KPD_min,
                                   100.000000002, "KPD_min"},
                    FeasibilityRow{"KPD_min -19", &DesignResults::KPD_min, -19.0, "KPD_min"},
                    FeasibilityRow{"KPD_typ 146", &DesignResults::KPD_typ, 146.0, "KPD_typ"},
                    FeasibilityRow{"KPD_typ NaN", &DesignResults::KPD_typ, kNan, "KPD_typ"},
                    FeasibilityRow{"KPD_max infinite", &DesignResults::KPD_max, kInf, "KPD_max"},
                    FeasibilityRow{"KPD_max smallest", &DesignResults::KPD_max, 5e-324, nullptr}),
    CaseName());

// Several out of range: the order Al_min, Al_typ, Al_max, KPD_min, KPD_typ, KPD_max decides.
TEST(Feasibility, TheFirstInOrderIsNamed) {
  DesignResults r = ComputeDesign(Defaults());
  r.KPD_max = -1;
  r.KPD_typ = 146;
  EXPECT_STREQ(FirstInfeasible(Defaults(), r), "KPD_typ");
  r.KPD_min = 0;
  EXPECT_STREQ(FirstInfeasible(Defaults(), r), "KPD_min");
  r.Al_max = 1;
  EXPECT_STREQ(FirstInfeasible(Defaults(), r), "Al_max");
  r.Al_typ = 0;
  EXPECT_STREQ(FirstInfeasible(Defaults(), r), "Al_typ");
  r.Al_min = 1.05;
  EXPECT_STREQ(FirstInfeasible(Defaults(), r), "Al_min");
}

}  // namespace
}  // namespace sepic
