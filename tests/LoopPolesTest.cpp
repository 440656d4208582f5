#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "design/loop/ClosedLoop.h"
#include "design/loop/ControlRipple.h"
#include "design/loop/Eigenvalues.h"
#include "design/loop/LoopDesign.h"
#include "design/loop/Polynomial.h"

namespace sepic {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

SquareMatrix Matrix(std::size_t n, std::vector<double> rows) {
  return {n, std::move(rows)};
}

// The companion matrix of a monic polynomial (lowest power first, leading 1 left out).
SquareMatrix Companion(const std::vector<double>& lower) {
  const std::size_t n = lower.size();
  SquareMatrix a = ZeroMatrix(n);
  for (std::size_t i = 0; i + 1 < n; ++i) a(i + 1, i) = 1;
  for (std::size_t i = 0; i < n; ++i) a(i, n - 1) = -lower[i];
  return a;
}

// Every `expected` value has an eigenvalue within `tolerance` of its size.
void ExpectEigenvalues(const SquareMatrix& a, std::vector<std::complex<double>> expected, double tolerance,
                       const char* what) {
  const auto found = Eigenvalues(a);
  ASSERT_TRUE(found) << what;
  ASSERT_EQ(found->size(), expected.size()) << what;
  for (const auto& e : expected) {
    double nearest = INFINITY;
    for (const auto& f : *found) nearest = std::min(nearest, std::abs(f - e));
    EXPECT_LE(nearest, tolerance * std::max(1.0, std::abs(e))) << what << ": " << e;
  }
}

TEST(Eigenvalues, KnownMatrices) {
  using C = std::complex<double>;
  ExpectEigenvalues(Matrix(1, {3}), {3}, 1e-15, "one element");
  ExpectEigenvalues(Matrix(2, {0, 1, -5, -2}), {C(-1, 2), C(-1, -2)}, 1e-13, "a damped pair");
  ExpectEigenvalues(Matrix(3, {2, 0, 0, 0, -7, 0, 0, 0, 1e-9}), {2, -7, 1e-9}, 1e-13, "diagonal");
  // (s + 1)(s + 2)(s^2 + 2s + 5)(s - 3): s^5 + s^4 - 3s^3 - 11s^2 - 56s - 30... built from its roots.
  const std::vector<std::complex<double>> roots{-1, -2, C(-1, 2), C(-1, -2), 3};
  std::vector<std::complex<double>> poly{1};
  for (const auto& r : roots) {
    std::vector<std::complex<double>> next(poly.size() + 1, 0.0);
    for (std::size_t i = 0; i < poly.size(); ++i) {
      next[i + 1] += poly[i];
      next[i] -= r * poly[i];
    }
    poly = next;
  }
  std::vector<double> lower;
  for (std::size_t i = 0; i + 1 < poly.size(); ++i) lower.push_back(poly[i].real());
  ExpectEigenvalues(Companion(lower), roots, 1e-9, "a companion matrix with a right-half-plane root");
  // States of very different scales (amperes against microfarads' rates): balancing keeps
  // a lightly damped pair at 1e4 rad/s exact beside a real pole at 1e9.
  SquareMatrix wide = ZeroMatrix(3);
  wide(0, 1) = 1e6;
  wide(1, 0) = -1e2;
  wide(1, 1) = -2e2 * 1e-2;
  wide(2, 2) = -1e9;
  wide(2, 0) = 1e5;
  ExpectEigenvalues(wide, {C(-1, std::sqrt(1e8 - 1)), C(-1, -std::sqrt(1e8 - 1)), -1e9}, 1e-11,
                    "wide scales");
}

TEST(Eigenvalues, NoValueRatherThanAGuess) {
  EXPECT_FALSE(Eigenvalues(Matrix(2, {1, NAN, 0, 1})));
  EXPECT_FALSE(Eigenvalues(Matrix(2, {1, INFINITY, 0, 1})));
  const auto none = Eigenvalues(ZeroMatrix(0));
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
}

DesignInputs Inputs(std::initializer_list<std::pair<const char*, const char*>> fields) {
  FieldTexts texts = DefaultFieldTexts();
  for (const auto& [name, value] : fields) {
    for (std::size_t i = 0; i < kInputFields.size(); ++i) {
      if (std::string_view(kInputFields[i].name) == name) texts[i] = value;
    }
  }
  return ParseInputs(texts);
}

// The two current-mode designs whose Cp mode the current loop undamps: 9-36 V -> 12 V
// 2 A at 250 kHz, and 20-28 V -> 48 V 0.5 A at 100 kHz with L1 above L2.
struct Case {
  const char* name;
  DesignInputs inputs;
  PartChoice parts;
  double rsense;
};

Case FirstDesign() {
  return {"12 V 2 A",
          Inputs({{"Vin_min", "9"},
                  {"Vin_typ", "24"},
                  {"Vin_max", "36"},
                  {"Vout", "12"},
                  {"Iout", "2"},
                  {"dVout", "0.06"},
                  {"RL1", "0.03"},
                  {"RL2", "0.03"},
                  {"Rsw", "0.02"},
                  {"Rcp", "0.005"},
                  {"Vd", "0.45"},
                  {"Gcp", "5"},
                  {"F", "250000"}}),
          {33e-6, 33e-6, 10e-6, 220e-6, std::nullopt, 0.01},
          0.05};
}

Case SecondDesign() {
  return {"48 V 0.5 A",
          Inputs({{"Vin_min", "20"},
                  {"Vin_typ", "24"},
                  {"Vin_max", "28"},
                  {"Vout", "48"},
                  {"Iout", "0.5"},
                  {"dVout", "0.1"},
                  {"RL1", "0.03"},
                  {"RL2", "0.03"},
                  {"Rsw", "0.02"},
                  {"Rcp", "0.005"},
                  {"Vd", "0.45"},
                  {"F", "100000"}}),
          {470e-6, 220e-6, 2.2e-6, 100e-6, std::nullopt, 0.02},
          0.2};
}

LoopDesign Design(const Case& c, bool damped) {
  LoopOptions o;
  o.mode = ControlMode::Current;
  o.rsense = c.rsense;
  o.dampingAuto = damped;
  return DesignLoop(c.inputs, c.parts, o);
}

TEST(ClosedLoop, RealisationsGiveThePlantAndTheCompensator) {
  // The state-space forms against the responses the margins use, both modes, with and
  // without the damping branch, and the compensator of either type and without C2.
  const Case first = FirstDesign();
  LoopOptions voltage;
  const struct {
    const char* what;
    LoopDesign d;
  } designs[] = {{"voltage mode", DesignLoop(first.inputs, first.parts, voltage)},
                 {"current mode", Design(first, false)},
                 {"current mode damped", Design(first, true)}};
  for (const auto& c : designs) {
    const StateSpace plant = c.d.options.mode == ControlMode::Voltage
                                 ? VoltageModePlant(c.d.model, c.d.vramp)
                                 : CurrentModePlant(c.d.model, c.d.currentLoop);
    Compensator noC2 = c.d.compensator;
    noC2.C2 = 0;
    for (double f : {100.0, 3e3, 6.2e3, 40e3}) {
      const std::complex<double> s(0, kTwoPi * f);
      const std::complex<double> expected = PlantAt(c.d, f);
      EXPECT_LE(std::abs(TransferAt(plant, s) / expected - 1.0), 1e-8) << c.what << " at " << f;
      for (const Compensator& k : {c.d.compensator, noC2}) {
        EXPECT_LE(std::abs(TransferAt(CompensatorStateSpace(k), s) / -CompensatorGain(k, f) - 1.0), 1e-10)
            << c.what << " at " << f << (k.C2 > 0 ? "" : ", no C2");
      }
    }
  }
}

TEST(ClosedLoop, CurrentLoopStateSpaceHasThePolynomialsPoles) {
  // The duty as a fifth state gives the same poles as the roots of vo/vc's denominator.
  for (const Case& c : {FirstDesign(), SecondDesign()}) {
    const LoopDesign d = Design(c, false);
    const auto eigenvalues = Eigenvalues(CurrentModePlant(d.model, d.currentLoop).A);
    ASSERT_TRUE(eigenvalues);
    const std::vector<Singularity> poles = DescribeRoots(*eigenvalues);
    ASSERT_EQ(poles.size(), d.poles.size()) << c.name;
    std::vector<double> a, b;
    for (const auto& p : poles) a.push_back(p.f);
    for (const auto& p : d.poles) b.push_back(p.f);
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i] / b[i], 1, 1e-6) << c.name;
  }
}

TEST(ClosedLoop, EveryPoleMakesOnePlusTZero) {
  for (const Case& c : {FirstDesign(), SecondDesign()}) {
    for (bool damped : {false, true}) {
      const LoopDesign d = Design(c, damped);
      const StateSpace plant = CurrentModePlant(d.model, d.currentLoop);
      const StateSpace k = CompensatorStateSpace(d.compensator);
      for (const std::complex<double> s : d.closedLoop.poles) {
        const std::complex<double> t = TransferAt(plant, s) * TransferAt(k, s);
        EXPECT_LE(std::abs(1.0 - t), 1e-6 * std::max(1.0, std::abs(t))) << c.name << " at " << s;
      }
    }
  }
}

TEST(ClosedLoop, HiddenCpModeIsUnstableAndTheRuleDampsIt) {
  // The margins of T look sound, but the Cp mode grows: the poles decide. The frequencies
  // are the switching simulation's (tests/cli/loop_poles.sh).
  const struct {
    Case c;
    double ringHz;
  } cases[] = {{FirstDesign(), 6.19e3}, {SecondDesign(), 3.89e3}};
  for (const auto& [c, ringHz] : cases) {
    const LoopDesign d = Design(c, false);
    ASSERT_TRUE(d.closedLoop.stable && d.closedLoop.leastDamped) << c.name;
    EXPECT_FALSE(*d.closedLoop.stable) << c.name;
    EXPECT_EQ(d.verdict, LoopVerdict::UnstableHiddenMode) << c.name;
    EXPECT_EQ(d.closedLoop.rightHalfPlane, 2) << c.name;
    EXPECT_GT(d.closedLoop.leastDamped->sigma, 0) << c.name;
    EXPECT_NEAR(d.closedLoop.leastDamped->fOscillation / ringHz, 1, 0.01) << c.name;
    const auto warned = [&](LoopWarningKind kind) {
      return std::any_of(d.warnings.begin(), d.warnings.end(),
                         [&](const LoopWarning& w) { return w.kind == kind; });
    };
    EXPECT_TRUE(warned(LoopWarningKind::UnstablePlant)) << c.name;
    EXPECT_TRUE(warned(LoopWarningKind::UnstableClosedLoop)) << c.name;
    ASSERT_TRUE(d.withDamping) << c.name;
    EXPECT_EQ(d.withDamping->verdict, LoopVerdict::Stable) << c.name;
    for (const Singularity& p : d.withDamping->poles) EXPECT_FALSE(p.rhp) << c.name << " " << p.f;

    const LoopDesign damped = Design(c, true);
    EXPECT_EQ(damped.verdict, LoopVerdict::Stable) << c.name;
    EXPECT_FALSE(damped.withDamping) << c.name;
    ASSERT_TRUE(damped.damping) << c.name;
    EXPECT_NEAR(damped.damping->exactCd, 4 * c.parts[2].value(), 1e-12);
  }
}

TEST(ClosedLoop, DampingRuleAndItsLimits) {
  const DampingBranch b = SizeDamping(33e-6, 33e-6, 10e-6);
  EXPECT_NEAR(b.exactRd, std::sqrt(66e-6 / 10e-6) * std::sqrt(6.0 * 16 / (2 * 16 * 8)), 1e-12);
  EXPECT_DOUBLE_EQ(b.Rd, 1.6);
  EXPECT_NEAR(b.Cd, 39e-6, 1e-15);
  const Case first = FirstDesign();
  const struct {
    const char* what;
    std::optional<double> Rd, Cd;
    bool automatic;
    LoopProblem problem;
    const char* option;
  } refused[] = {{"Rd alone", 1.0, std::nullopt, false, LoopProblem::DampingIncomplete, "Cd"},
                 {"Cd alone", std::nullopt, 1e-6, false, LoopProblem::DampingIncomplete, "Rd"},
                 {"both ways", 1.0, 1e-6, true, LoopProblem::DampingTwice, "damping"},
                 {"Rd 0", 0.0, 1e-6, false, LoopProblem::NotPositive, "Rd"},
                 {"Cd negative", 1.0, -1e-6, false, LoopProblem::NotPositive, "Cd"},
                 {"Cd not a number", 1.0, NAN, false, LoopProblem::NotPositive, "Cd"}};
  for (const auto& r : refused) {
    LoopOptions o;
    o.mode = ControlMode::Current;
    o.rsense = first.rsense;
    o.Rd = r.Rd;
    o.Cd = r.Cd;
    o.dampingAuto = r.automatic;
    try {
      DesignLoop(first.inputs, first.parts, o);
      ADD_FAILURE() << r.what << ": no error";
    } catch (const LoopError& e) {
      EXPECT_EQ(e.problem(), r.problem) << r.what;
      EXPECT_STREQ(e.option(), r.option) << r.what;
    }
  }
}

TEST(ClosedLoop, PolesAgreeWithMarginsWhereTheyCan) {
  // With one crossing and a plant without right-half-plane poles the margins are
  // Nyquist's verdict: the poles must say the same, stable or not.
  struct Row {
    const char* what;
    ControlMode mode;
    std::optional<double> rsense, fc;
    double pm;
  };
  const Row rows[] = {
      {"voltage, defaults", ControlMode::Voltage, std::nullopt, std::nullopt, 60},
      {"voltage, fc 2 kHz", ControlMode::Voltage, std::nullopt, 2e3, 45},
      {"voltage, fc past the RHP zero", ControlMode::Voltage, std::nullopt, 40e3, 60},
      {"current, defaults", ControlMode::Current, 0.01, std::nullopt, 60},
      {"current, fc 10 kHz", ControlMode::Current, 0.01, 10e3, 30},
      {"current, fc 40 kHz", ControlMode::Current, 0.01, 40e3, 60},
  };
  int compared = 0;
  for (const Row& r : rows) {
    LoopOptions o;
    o.mode = r.mode;
    o.rsense = r.rsense;
    o.fc = r.fc;
    o.pm = r.pm;
    const LoopDesign d = DesignLoop(ParseInputs(DefaultFieldTexts()), {}, o);
    const bool plantStable =
        std::none_of(d.poles.begin(), d.poles.end(), [](const Singularity& p) { return p.rhp; });
    if (d.margins.crossings != 1 || !plantStable) continue;
    ++compared;
    ASSERT_TRUE(d.closedLoop.stable) << r.what;
    const bool marginsSayStable = *d.margins.pm > 0 && (!d.margins.gm || *d.margins.gm > 0);
    EXPECT_EQ(*d.closedLoop.stable, marginsSayStable) << r.what << ": pm " << *d.margins.pm;
  }
  EXPECT_GE(compared, 4);
}

TEST(Margins, AnUpwardCrossingIsNoMargin) {
  // An integrator with a deep notch: |T| falls through 0 dB, rises out of the notch
  // and falls again. The margin is the least of the falling crossings'.
  const double wc = kTwoPi * 1e3, wn = kTwoPi * 5e3;
  const auto T = [&](double f) {
    const std::complex<double> s(0, kTwoPi * f);
    const std::complex<double> notch = (s * s + 0.02 * wn * s + wn * wn) / (s * s + 2.0 * wn * s + wn * wn);
    return 30.0 * wc / s * notch / (1.0 + s / (5.0 * wn));
  };
  const LoopMargins m = FindMargins(T, 10, 1e6);
  ASSERT_EQ(m.crossings, 3);
  ASSERT_TRUE(m.pm);
  // Each crossing on a fine grid, its direction and its 180 + arg T.
  double downward = INFINITY, upward = INFINITY;
  double before = std::abs(T(10));
  for (double f = 10; f < 1e6; f *= 1.0001) {
    const double now = std::abs(T(f * 1.0001));
    if ((before > 1) != (now > 1)) {
      const double margin = std::arg(-T(f)) * 180 / std::numbers::pi;
      (before > 1 ? downward : upward) = std::min(before > 1 ? downward : upward, margin);
    }
    before = now;
  }
  EXPECT_TRUE(std::isfinite(upward));
  EXPECT_NEAR(*m.pm, downward, 0.05);
  // A gain that only rises through 0 dB has no phase margin at all.
  const auto rising = [&](double f) {
    return std::complex<double>(0, f / 1e3) / (1.0 + std::complex<double>(0, f / 1e5));
  };
  const LoopMargins up = FindMargins(rising, 10, 1e4);
  EXPECT_EQ(up.crossings, 1);
  EXPECT_FALSE(up.pm);
}

TEST(LoopDesign, AMissedTargetIsNotDesignedAndALowerOneOffered) {
  const DesignInputs defaults = ParseInputs(DefaultFieldTexts());
  // Far past a quarter of the RHP zero: the margins fail there; a lower crossover holds.
  LoopOptions high;
  high.fc = 40e3;
  const LoopDesign d = DesignLoop(defaults, {}, high);
  ASSERT_TRUE(d.miss);
  EXPECT_DOUBLE_EQ(d.miss->fc, 40e3);
  EXPECT_TRUE(d.miss->crossoverOff || d.miss->marginsShort);
  EXPECT_TRUE(d.miss->lowered);
  EXPECT_LT(d.targetFc, 40e3);
  ASSERT_TRUE(d.margins.fc && d.margins.pm);
  EXPECT_NEAR(*d.margins.fc / d.targetFc, 1, 0.1);
  EXPECT_GE(*d.margins.pm, 45 - 3);
  EXPECT_EQ(d.margins.crossings, 1);
  EXPECT_EQ(d.verdict, LoopVerdict::Stable);
  // The highest that holds: one step higher misses.
  LoopOptions above = high;
  above.fc = d.targetFc / 0.9;
  const LoopDesign next = DesignLoop(defaults, {}, above);
  EXPECT_TRUE(next.miss) << next.targetFc;

  // The defaults meet theirs: nothing missed.
  EXPECT_FALSE(DesignLoop(defaults, {}, {}).miss);

  // A type III whose margin falls short is told to lower fc or damp, never to choose type III.
  for (const LoopWarning& w : d.warnings) EXPECT_NE(w.kind, LoopWarningKind::LowPhaseMargin);
  const Case second = SecondDesign();
  const LoopDesign voltage = DesignLoop(second.inputs, second.parts, {});
  ASSERT_TRUE(voltage.miss);
  EXPECT_TRUE(voltage.miss->severalCrossings);
  EXPECT_FALSE(voltage.miss->lowered);  // the Cp resonance crosses at every lower target
}

TEST(LoopDesign, AGivenCompensatorIsEvaluatedAsDesigned) {
  // The designed compensator, given back, gives the same figures; at another operating
  // point it is evaluated, not designed anew.
  const Case first = FirstDesign();
  const LoopDesign designed = Design(first, false);
  LoopOptions o;
  o.mode = ControlMode::Current;
  o.rsense = first.rsense;
  const Compensator& c = designed.compensator;
  o.given = {c.R1, c.R2, c.C1, c.C2, std::nullopt, std::nullopt};
  const LoopDesign given = DesignLoop(first.inputs, first.parts, o);
  EXPECT_TRUE(given.givenCompensator);
  EXPECT_FALSE(given.miss);
  ASSERT_TRUE(given.margins.fc && given.margins.pm);
  EXPECT_DOUBLE_EQ(*given.margins.fc, *designed.margins.fc);
  EXPECT_DOUBLE_EQ(*given.margins.pm, *designed.margins.pm);
  EXPECT_EQ(given.verdict, designed.verdict);
  EXPECT_NEAR(given.dividerVout / 12, 1.01, 0.002);  // E96 Rb 1.15k: +1.0 %
  o.vin = 36;
  const LoopDesign high = DesignLoop(first.inputs, first.parts, o);
  EXPECT_EQ(high.compensator.R2, c.R2);
  EXPECT_EQ(high.compensator.C1, c.C1);
  EXPECT_NE(high.margins.fc, designed.margins.fc);

  const struct {
    const char* what;
    GivenCompensator values;
    std::optional<CompensatorType> type;
    LoopProblem problem;
    const char* option;
  } refused[] = {
      {"no C1",
       {std::nullopt, 3e3, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
       std::nullopt,
       LoopProblem::CompensatorIncomplete,
       "C1"},
      {"C2 alone",
       {std::nullopt, std::nullopt, std::nullopt, 1e-9, std::nullopt, std::nullopt},
       std::nullopt,
       LoopProblem::CompensatorIncomplete,
       "R2"},
      {"R3 without C3",
       {std::nullopt, 3e3, 1e-7, std::nullopt, 100.0, std::nullopt},
       std::nullopt,
       LoopProblem::CompensatorIncomplete,
       "C3"},
      {"C1 zero",
       {std::nullopt, 3e3, 0.0, std::nullopt, std::nullopt, std::nullopt},
       std::nullopt,
       LoopProblem::NotPositive,
       "C1"},
      {"R2 infinite",
       {std::nullopt, INFINITY, 1e-7, std::nullopt, std::nullopt, std::nullopt},
       std::nullopt,
       LoopProblem::NotPositive,
       "R2"},
      {"type III asked of a type II",
       {std::nullopt, 3e3, 1e-7, std::nullopt, std::nullopt, std::nullopt},
       CompensatorType::TypeIII,
       LoopProblem::TypeDisagrees,
       "type"},
  };
  for (const auto& r : refused) {
    LoopOptions bad;
    bad.mode = ControlMode::Current;
    bad.rsense = first.rsense;
    bad.given = r.values;
    bad.type = r.type;
    try {
      DesignLoop(first.inputs, first.parts, bad);
      ADD_FAILURE() << r.what << ": no error";
    } catch (const LoopError& e) {
      EXPECT_EQ(e.problem(), r.problem) << r.what;
      EXPECT_STREQ(e.option(), r.option) << r.what;
    }
  }
}

TEST(ControlRipple, TheOutputsTriangleThroughTheAmplifier) {
  // A flat gain of 1 (C1 so large that R2/R1 is all there is at F): the output's own
  // ripple, the charge D (1 - D) T times the peak over Cout; with ESR the diode
  // current's step adds ESR times the peak.
  Compensator flat;
  flat.R1 = flat.R2 = 10e3;
  flat.C1 = 1;
  const RippleStage stage{250e3, 0.5, 4, 0, 100e-6, 0, 12};
  EXPECT_NEAR(ControlRipple(stage, flat), 4 * 0.25 * 4e-6 / 100e-6, 0.02 * 0.04);  // corners rounded a little
  RippleStage esr = stage;
  esr.ESR = 0.05;
  // The diode current's step through the ESR (+-2 A) on top of the triangle's extremes.
  EXPECT_NEAR(ControlRipple(esr, flat), 0.05 * 4 + 0.04, 0.03 * 0.24);
  // Twice the amplifier's gain, twice the ripple.
  Compensator twice = flat;
  twice.R2 = 20e3;
  EXPECT_NEAR(ControlRipple(stage, twice) / ControlRipple(stage, flat), 2, 1e-3);
}

TEST(LoopDesign, TypeThreeZerosAtTheDoublePoleWhereTheKFactorMisses) {
  // 10-14 V -> 5 V 3 A at 400 kHz: the k factor's type III misses its gain margin at the
  // default crossover; the zeros at the output filter's double pole meet it there.
  const DesignInputs in = Inputs({{"Vin_min", "10"},
                                  {"Vin_typ", "12"},
                                  {"Vin_max", "14"},
                                  {"Vout", "5"},
                                  {"Iout", "3"},
                                  {"F", "400000"}});
  LoopOptions o;
  o.vin = 12;
  const LoopDesign d = DesignLoop(in, {10e-6, 10e-6, 10e-6, 330e-6, std::nullopt, 0.02}, o);
  EXPECT_FALSE(d.miss);
  const auto pair =
      std::find_if(d.poles.begin(), d.poles.end(), [](const Singularity& p) { return p.Q.has_value(); });
  ASSERT_NE(pair, d.poles.end());
  const Compensator& c = d.exact;
  EXPECT_NEAR(1 / (kTwoPi * c.R2 * c.C1) / pair->f, 1, 1e-9);           // R2 C1's zero
  EXPECT_NEAR(1 / (kTwoPi * (c.R1 + c.R3) * c.C3) / pair->f, 1, 1e-9);  // R3 C3's
  // The ripple the amplifier then passes is warned of.
  EXPECT_TRUE(std::any_of(d.warnings.begin(), d.warnings.end(),
                          [](const LoopWarning& w) { return w.kind == LoopWarningKind::ControlRipple; }));
}

}  // namespace
}  // namespace sepic
