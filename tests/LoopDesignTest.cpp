/*
 * Checks the loop design from its pieces up: snapping to preferred part values, placing and sizing
 * the compensator, finding margins, then whole designs in voltage and current mode. Expected
 * figures come from closed forms that can be worked by hand, or from limits in which one mode must
 * behave like another. The design tests share one path: options go into DesignLoop with the
 * default inputs, and the resulting design is read directly or evaluated at a frequency by
 * RespondAt.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "design/loop/Compensator.h"
#include "design/loop/LoopDesign.h"
#include "design/loop/PreferredValues.h"

namespace sepic {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kDegree = 180 / std::numbers::pi;

DesignInputs Defaults() {
  return ParseInputs(DefaultFieldTexts());
}

TEST(PreferredValues, NearestOnALogScale) {
  // The first row tells a log scale from a linear one: 4.9 lies midway between E24's 4.7 and 5.1,
  // but 5.1/4.9 = 1.041 is a smaller ratio than 4.9/4.7 = 1.043, so 5.1 wins.
  const struct {
    double value;
    PreferredSeries series;
    double expected;
  } cases[] = {
      {4.9e3, PreferredSeries::E24, 5.1e3},
      {4.9e3, PreferredSeries::E96, 4.87e3},
      {2.2e-9, PreferredSeries::E12, 2.2e-9},
      {9.6, PreferredSeries::E12, 10},       // the next decade's first is nearest
      {2.9e6, PreferredSeries::E24, 3.0e6},  // the older series' own values, not the root's
      {1e4, PreferredSeries::E96, 1e4},
      {0, PreferredSeries::E12, 0},  // nothing to snap
  };
  for (const auto& c : cases) {
    // The tolerance scales with the expected value, so the zero row must return exactly 0.
    EXPECT_NEAR(NearestPreferred(c.value, c.series), c.expected, 1e-9 * c.expected) << c.value;
  }
}

TEST(Compensator, SizedValuesGiveTheGainAndBoostAsked) {
  for (CompensatorType type : {CompensatorType::TypeII, CompensatorType::TypeIII}) {
    // Both boosts are below the 89 deg at which Type II is held, so the same checks serve both
    // types.
    for (double boost : {30.0, 70.0}) {
      const double fc = 5e3, gain = 3.5;
      const Compensator c = SizeCompensator(PlaceCompensator(type, fc, boost), fc, gain, 10e3, 1.25, 5);
      const std::complex<double> g = CompensatorGain(c, fc);
      EXPECT_NEAR(std::abs(g), gain, 1e-9 * gain);
      // The integrator contributes -90 deg and the boost is added to it: 30 gives -60 deg, 70
      // gives -20 deg. The amplifier's inversion is not part of this gain.
      EXPECT_NEAR(std::arg(g) * kDegree, -90 + boost, 1e-6);
      EXPECT_NEAR(1.25 * (1 + c.R1 / c.Rb), 5, 1e-12);  // the divider makes Vout
      for (double v : {c.R2, c.C1, c.C2}) EXPECT_GT(v, 0);
    }
  }
}

TEST(Compensator, KFactorPlacement) {
  // The boost is chosen to make the factor a round number: 2 atan(3) - 90 = 53.13 deg, and K =
  // tan(53.13/2 + 45) = 3. The zero then falls at fc/3 and the pole at 3 fc.
  const CompensatorShape two =
      PlaceCompensator(CompensatorType::TypeII, 1e3, 2 * std::atan(3.0) * kDegree - 90);
  EXPECT_NEAR(two.wz / kTwoPi, 1e3 / 3, 1e-6);
  EXPECT_NEAR(two.wp / kTwoPi, 3e3, 1e-6);
  // A boost beyond Type II's reach is held a degree inside it.
  const CompensatorShape held = PlaceCompensator(CompensatorType::TypeII, 1e3, 120);
  // Pole over zero is K squared. At 89 deg K = tan(89.5 deg), about 114.6; at the 120 deg asked
  // the tangent would be negative.
  EXPECT_NEAR(held.wp / held.wz, std::pow(std::tan(89.0 / 2 / kDegree + std::numbers::pi / 4), 2), 1e-6);
}

TEST(Margins, OfAKnownLoop) {
  // T = wc/s * 1/(1 + s/wp): crossover near fc, phase margin 90 - atan(fc/fp), and the
  // phase never reaches -180 deg: no gain margin.
  const double fc = 1e3, fp = 3e3;
  const auto T = [&](double f) {
    const std::complex<double> s(0, kTwoPi * f);
    return kTwoPi * fc / s / (1.0 + s / (kTwoPi * fp));
  };
  const LoopMargins m = FindMargins(T, 10, 1e5);
  // Margins are optional, so their presence is asserted before they are dereferenced. Here |T| = 1
  // at about 953 Hz, slightly under fc because of the pole, which leaves a margin near 72.4 deg.
  ASSERT_TRUE(m.fc && m.pm);
  EXPECT_NEAR(std::abs(T(*m.fc)), 1, 1e-9);
  EXPECT_NEAR(*m.pm, 90 - std::atan(*m.fc / fp) * kDegree, 1e-6);
  EXPECT_FALSE(m.gm);
  EXPECT_EQ(m.crossings, 1);
  // A third pole brings the phase to -180 deg: the gain margin is -|T| there in dB.
  const auto T3 = [&](double f) { return T(f) / (1.0 + std::complex<double>(0, f / fp)); };
  const LoopMargins m3 = FindMargins(T3, 10, 1e5);
  ASSERT_TRUE(m3.gm && m3.fgm);
  EXPECT_NEAR(*m3.fgm, fp, 1e-6 * fp);  // two equal poles give -90 - 90 at fp
  // At fp the integrator gives 1/3 and the two poles together 1/2, so |T3| = 1/6 and the gain
  // margin is about 15.6 dB.
  EXPECT_NEAR(*m3.gm, -20 * std::log10(std::abs(T3(fp))), 1e-6);
}

TEST(LoopDesign, DefaultsMeetTheirTargetOnceSnapped) {
  const struct {
    ControlMode mode;
    std::optional<double> rsense;
  } cases[] = {{ControlMode::Voltage, std::nullopt}, {ControlMode::Current, 0.01}};
  for (const auto& c : cases) {
    LoopOptions options;
    options.mode = c.mode;
    options.rsense = c.rsense;
    const LoopDesign d = DesignLoop(Defaults(), {}, options);
    EXPECT_NEAR(d.D, 0.6958, 1e-4);
    ASSERT_TRUE(d.rhpZero);
    // The default target is the lower of F/10, 25 kHz at 250 kHz, and a quarter of the
    // right-half-plane zero.
    EXPECT_NEAR(d.targetFc, std::min(25e3, *d.rhpZero / 4), 1e-9);
    ASSERT_TRUE(d.margins.fc && d.margins.pm);
    // Snapping parts to preferred values shifts crossover and phase, hence the wide bands here
    // against the tight ones for the exact values below.
    EXPECT_NEAR(*d.margins.fc / d.targetFc, 1, 0.25);
    EXPECT_NEAR(*d.margins.pm, 60, 10);
    EXPECT_EQ(d.compensator.type,
              c.mode == ControlMode::Voltage ? CompensatorType::TypeIII : CompensatorType::TypeII);
    // The exact values meet the target to the grid's precision.
    LoopDesign exact = d;
    // Swapping the compensator alone keeps the same plant, so any difference from the snapped
    // design comes from rounding the parts.
    exact.compensator = d.exact;
    const std::complex<double> t = RespondAt(exact, d.targetFc).T;
    EXPECT_NEAR(std::abs(t), 1, 1e-9);
    // The argument of -T is the phase margin directly: T at -120 deg gives 60.
    EXPECT_NEAR(std::arg(-t) * kDegree, 60, 1e-6);
  }
}

TEST(LoopDesign, CurrentModeWithAStiffRampIsVoltageModeWithThatRamp) {
  // A compensating ramp far steeper than the sensed current leaves the current loop
  // nothing to do: vo/vc = Gvd / (Se T) at low frequencies.
  LoopOptions options;
  options.mode = ControlMode::Current;
  options.rsense = 1e-4;
  options.se = 1e12;
  const LoopDesign d = DesignLoop(Defaults(), {}, options);
  // Ramp height over one period, Se T = 4e6 V. Multiplying Gp by it should give back Gvd, so the
  // ratio below is 1.
  const double ramp = 1e12 / 250e3;
  for (double f : {10.0, 300.0}) {
    const LoopResponse r = RespondAt(d, f);
    EXPECT_NEAR(std::abs(r.Gp * ramp / r.Gvd), 1, 1e-3) << f;
  }
}

TEST(LoopDesign, CurrentModeFlattensTheDoublePole) {
  LoopOptions options;
  options.mode = ControlMode::Current;
  options.rsense = 0.01;
  const LoopDesign d = DesignLoop(Defaults(), {}, options);
  // One real pole at the load sets the low-frequency response: the phase stays far
  // from the voltage-mode double pole's -180 deg well above it, below the RHP zero.
  const double doublePole = [&] {
    // Options left alone mean voltage mode, whose first listed pole is the double pole.
    LoopOptions voltage;
    return DesignLoop(Defaults(), {}, voltage).poles.front().f;
  }();
  EXPECT_GT(std::arg(RespondAt(d, 3 * doublePole).Gp) * kDegree, -120);
  bool realPole = false;
  // A singularity without Q is real; a complex pair carries one.
  for (const Singularity& p : d.poles) realPole |= !p.Q && p.f < doublePole;
  EXPECT_TRUE(realPole);
}

TEST(LoopDesign, HalfFrequencyPeakingWithoutSlopeCompensationAboveHalfDuty) {
  LoopOptions options;
  options.mode = ControlMode::Current;
  options.rsense = 0.01;
  // Without compensation a current error is multiplied by -D/(1 - D) each cycle, about -2.3 at D
  // 0.70, so it alternates and grows at half the switching frequency.
  options.se = 1;                                            // V/s: next to the sensed slope, none
  const LoopDesign d = DesignLoop(Defaults(), {}, options);  // D 0.70
  bool warned = false;
  for (const LoopWarning& w : d.warnings) warned |= w.kind == LoopWarningKind::HalfFrequencyPeaking;
  EXPECT_TRUE(warned);
}

TEST(LoopDesign, BadOptionsNameTheOption) {
  // Several rows sit on or just beside a limit: 125 kHz is exactly F/2 and refused, 249.99 Hz is
  // just under F/1000, and pm is refused at both 0 and 90.
  const struct {
    const char* what;
    void (*set)(LoopOptions&);
    LoopProblem problem;
    const char* option;
  } cases[] = {
      {"fc at F/2", [](LoopOptions& o) { o.fc = 125e3; }, LoopProblem::FcAboveHalfF, "fc"},
      {"fc negative", [](LoopOptions& o) { o.fc = -1; }, LoopProblem::NotPositive, "fc"},
      {"pm 90", [](LoopOptions& o) { o.pm = 90; }, LoopProblem::PmOutOfRange, "pm"},
      {"pm 0", [](LoopOptions& o) { o.pm = 0; }, LoopProblem::PmOutOfRange, "pm"},
      {"current mode without rsense", [](LoopOptions& o) { o.mode = ControlMode::Current; },
       LoopProblem::MissingRsense, "rsense"},
      {"vramp in current mode",
       [](LoopOptions& o) {
         // The mode and rsense are made valid first, so that vramp is the one thing left to object
         // to.
         o.mode = ControlMode::Current;
         o.rsense = 0.01;
         o.vramp = 2;
       },
       LoopProblem::VoltageModeOnly, "vramp"},
      {"se in voltage mode", [](LoopOptions& o) { o.se = 1e5; }, LoopProblem::CurrentModeOnly, "se"},
      {"vref above Vout", [](LoopOptions& o) { o.vref = 30; }, LoopProblem::VrefNotBelowVout, "vref"},
      {"zero load", [](LoopOptions& o) { o.load = 0; }, LoopProblem::NotPositive, "load"},
      {"a tenth of the load", [](LoopOptions& o) { o.load = 0.1; }, LoopProblem::Discontinuous, "load"},
      {"a source voltage in discontinuous conduction", [](LoopOptions& o) { o.vin = 100; },
       LoopProblem::Discontinuous, "vin"},
      {"fc below F/1000", [](LoopOptions& o) { o.fc = 249.99; }, LoopProblem::FcBelowBodeRange, "fc"},
      {"fc the least denormal", [](LoopOptions& o) { o.fc = 4.9e-324; }, LoopProblem::FcBelowBodeRange, "fc"},
      {"se 0 in current mode",
       [](LoopOptions& o) {
         o.mode = ControlMode::Current;
         o.rsense = 0.01;
         // An explicit 0 is refused, not taken as a ramp left out.
         o.se = 0;
       },
       LoopProblem::NotPositive, "se"},
      {"no points", [](LoopOptions& o) { o.pointsPerDecade = 0; }, LoopProblem::PointsOutOfRange, "points"},
      {"beyond the most points", [](LoopOptions& o) { o.pointsPerDecade = kMostPointsPerDecade + 1; },
       LoopProblem::PointsOutOfRange, "points"},
  };
  for (const auto& c : cases) {
    // Fresh options for each row keep one row's bad value from reaching the next.
    LoopOptions options;
    c.set(options);
    try {
      DesignLoop(Defaults(), {}, options);
      ADD_FAILURE() << c.what << ": no error";
    } catch (const LoopError& e) {
      EXPECT_EQ(e.problem(), c.problem) << c.what;
      // Compares the text; == on these pointers would compare addresses.
      EXPECT_STREQ(e.option(), c.option) << c.what;
    }
  }
}

TEST(LoopDesign, BodeFrequenciesSpanFThousandthToHalf) {
  const std::vector<double> f = BodeFrequencies(250e3, 50);
  EXPECT_DOUBLE_EQ(f.front(), 250);
  EXPECT_DOUBLE_EQ(f.back(), 125e3);
  EXPECT_EQ(f.size(), 135u);  // 134 steps: 2.699 decades at 50 a decade, whole steps
  EXPECT_NEAR(f[1], 250 * std::pow(500, 1.0 / 134), 1e-9);
  // 2.699 decades at 185 a decade is 499.3, cut to 499 steps and so 500 points. Rounding up would
  // give 501.
  EXPECT_EQ(BodeFrequencies(250e3, 185).size(), 500u);
}

}  // namespace
}  // namespace sepic
