// The tolerance study: the specs, the portable draws, the samples, the thermal fixed
// point, the worst case's search and the streamed statistics.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "design/ComputeDesign.h"
#include "design/analysis/StageAnalysis.h"
#include "design/analysis/Sweep.h"
#include "design/tolerance/MonteCarlo.h"
#include "design/tolerance/Random.h"
#include "design/tolerance/Request.h"
#include "design/tolerance/Thermal.h"
#include "design/tolerance/WorstCase.h"
#include "report/tolerance/ToleranceOutput.h"

namespace sepic {
namespace {

// A helper that returns a value can't use ASSERT, which needs a void function. A text that fails
// to parse is therefore recorded as a test failure and the caller goes on with a default spec; the
// parser's reason is dropped, only the text is printed.
ToleranceSpec Spec(std::string_view text) {
  std::string why;
  const std::optional<ToleranceSpec> spec = ParseToleranceSpec(text, why);
  EXPECT_TRUE(spec) << text;
  return spec.value_or(ToleranceSpec{});
}

// The request is taken by value, so the specs are appended to a private copy and one test's
// request can serve again. The order of the list matters: the values of a sample are read back in
// it, the first tolerance as v[0], the second as v[1]. A ToleranceError from BuildStudy passes
// straight through, which the refusal tests rely on.
BuiltStudy Study(std::vector<std::pair<std::string, std::string>> tolerances, ToleranceRequest request = {},
                 PartData data = {}) {
  for (const auto& [name, text] : tolerances) request.tolerances.emplace_back(name, Spec(text));
  return BuildStudy(ParseInputs(DefaultFieldTexts()), PartChoice{}, data, request);
}

TEST(ToleranceSpec, ReadsTheEngineersForms) {
  struct Case {
    const char* text;
    double below, above;
    bool absolute;
  };
  // Both sides are kept as magnitudes: "-20%+80%" gives below = 0.2 and above = 0.8, with no sign
  // on the lower one. Percentages become fractions of the nominal, while an SI suffix or a bare
  // number stays an absolute amount.
  for (const Case& c : {
           Case{"±20%", 0.2, 0.2, false}, Case{"+-20%", 0.2, 0.2, false}, Case{"-20%+80%", 0.2, 0.8, false},
           Case{"±0%", 0, 0, false}, Case{"±5m", 5e-3, 5e-3, true}, Case{"-1u+2u", 1e-6, 2e-6, true},
           Case{"±2.5", 2.5, 2.5, true},  // absolute, in the figure's own unit
       }) {
    const ToleranceSpec spec = Spec(c.text);
    EXPECT_DOUBLE_EQ(spec.below, c.below) << c.text;
    EXPECT_DOUBLE_EQ(spec.above, c.above) << c.text;
    EXPECT_EQ(spec.absolute, c.absolute) << c.text;
  }
  // Each text breaks one rule of the notation: a sign left out, the upper side put first, a
  // percentage mixed with an absolute amount, a missing or doubled part, a value that isn't
  // finite, or an unknown suffix.
  for (const char* wrong : {"20%", "-20%80%", "+80%-20%", "-20%+80", "±-5%", "±%", "", "±20%%", "-20%+",
                            "±nan%", "±inf", "±5q", "-5m+10%"}) {
    std::string why;
    EXPECT_FALSE(ParseToleranceSpec(wrong, why)) << wrong;
    // A refusal must also tell the user which forms are accepted, whatever was wrong with the
    // text.
    EXPECT_NE(why.find("takes ±T%, -A%+B%"), std::string::npos) << wrong;
  }
}

TEST(ToleranceSpec, RefusesWhatWouldTakeAFigureToZeroOrOutOfItsRange) {
  const ToleranceTarget L1 = *FindToleranceTarget("L1");
  const ToleranceTarget Rsw = *FindToleranceTarget("Rsw");
  const ToleranceTarget coupled = *FindToleranceTarget("coupled");
  // The arguments after the target are the nominal and the shares it may fall and rise by. A fall
  // of 1.0 leaves 1e-5 * (1 - 1.0) = 0, refused for an inductor, whereas 0.99 still leaves a
  // hundredth of it.
  EXPECT_NE(ToleranceRangeProblem(L1, 1e-5, 1.0, 0), "");  // an inductor of 0
  EXPECT_EQ(ToleranceRangeProblem(L1, 1e-5, 0.99, 0), "");
  EXPECT_EQ(ToleranceRangeProblem(Rsw, 0.01, 1.0, 0), "");     // a resistance may reach 0...
  EXPECT_NE(ToleranceRangeProblem(Rsw, 0.01, 1.01, 0), "");    // ...but not below it
  // 0.9 raised by 0.2 of itself is 1.08, past the limit of 1, although the nominal alone would be
  // accepted.
  EXPECT_NE(ToleranceRangeProblem(coupled, 0.9, 0, 0.2), "");  // K stays below 1
  EXPECT_FALSE(FindToleranceTarget("Vout"));  // the source and the output are the design's, not the parts'
  // An absolute tolerance is a multiple of the nominal: 5 uH on 6.7 uH is fine, 7 uH is not.
  EXPECT_NO_THROW(Study({{"L1", "±5u"}}));
  // 7 uH is about 1.04 times the 6.7 uH nominal, so the lower end would be negative; 5 uH is about
  // 0.75 of it and leaves a positive inductor.
  EXPECT_THROW(Study({{"L1", "±7u"}}), ToleranceError);
  EXPECT_THROW(Study({{"Qg", "±10%"}}), ToleranceError);   // a figure not given
  EXPECT_THROW(Study({{"ESR", "±10%"}}), ToleranceError);  // 0 (the default): no multiple moves it
}

TEST(PortableRandom, DrawsAreFixedToTheBit) {
  // Pinned: any change to the stream changes every edition's output.
  EXPECT_EQ(SampleBits(1, 0, 0), 0x5e41ab087439611eull);
  EXPECT_EQ(SampleBits(1, 12345, 3), 0x6870c36f9ee36d7aull);
  EXPECT_EQ(SampleBits(~0ull, 7, 0), 0xbc64bb6397919ffaull);
  EXPECT_EQ(TruncatedNormal(UnitInterval(SampleBits(1, 0, 0))), -0.33570842178647531);
  // An all-zero word maps to 2^-54, not to 0, so the bottom of the interval stays positive.
  EXPECT_EQ(UnitInterval(0), 0x1.0p-54);
  EXPECT_EQ(UnitInterval(~0ull), 1 - 0x1.0p-54);
}

TEST(PortableRandom, LogAndExpAgreeWithTheLibraryWithinTwoUlp) {
  for (const double x :
       {5e-324, 1e-300, 1e-5, 0.1, 0.5, 0.7071, 1.0, 1.5, 2.0, 10.0, 12345.678, 1e300, 1.7e308}) {
    // The allowance is relative to the logarithm, so it vanishes at x = 1, where the logarithm is
    // 0; the added 1e-300 keeps it above zero there. The list starts at the smallest subnormal
    // double and ends near the largest, so the exponent handling is exercised at both extremes.
    EXPECT_NEAR(PortableLog(x), std::log(x),
                2 * std::abs(std::log(x)) * std::numeric_limits<double>::epsilon() + 1e-300)
        << x;
  }
  EXPECT_EQ(PortableLog(1.0), 0.0);
  for (const double x : {-700.0, -20.0, -1.0, -1e-10, 0.0, 0.3, 1.0, 5.5, 300.0, 700.0}) {
    EXPECT_NEAR(PortableExp(x), std::exp(x), 2 * std::exp(x) * std::numeric_limits<double>::epsilon()) << x;
  }
  // The two lists cross every quadrant and both axes, including the origin and y = 0 with a
  // negative x, where the angle is pi. The allowance is absolute because angles are bounded by pi.
  for (const double y : {-3.0, -1.0, -1e-300, 0.0, 0.5, 1.0, 7.0}) {
    for (const double x : {-2.0, -1e-5, 0.0, 1e-5, 0.3, 1.0, 1e6}) {
      EXPECT_NEAR(PortableAtan2(y, x), std::atan2(y, x), 4e-16 * 4) << y << " " << x;
    }
  }
  EXPECT_EQ(PortableExp(1e300), INFINITY);  // a huge Rds exponent: a runaway, not a hang
  EXPECT_EQ(PortableExp(-1e300), 0.0);
  EXPECT_TRUE(std::isnan(PortableExp(NAN)));
  EXPECT_NEAR(NormalQuantile(0.975), 1.959963985, 1e-8);
  EXPECT_NEAR(NormalQuantile(0.001), -3.090232306, 1e-8);
  EXPECT_EQ(NormalQuantile(0.5), 0.0);
}

TEST(ToleranceSamples, NeverLeaveTheToleranceNorReachZero) {
  for (const Distribution distribution :
       {Distribution::Normal, Distribution::Uniform, Distribution::Corner}) {
    ToleranceRequest request;
    request.distribution = distribution;
    // The published mistake: an absolute sigma on a small inductor puts half the samples below zero.
    const BuiltStudy built = Study({{"L1", "-99%+0%"}, {"Cout", "-20%+80%"}}, request);
    for (std::uint64_t i = 0; i < 20000; ++i) {
      // The values are multiples of each nominal, not farads or henries: L1's lie in [0.01, 1.0]
      // and Cout's in [0.8, 1.8], whatever the parts' sizes are.
      const std::vector<double> v = DrawSample(built.study, 7, i);
      // The slack of 1e-15 allows for rounding in 1 - 0.99, which has no exact binary form.
      ASSERT_GE(v[0], 0.01 - 1e-15);
      ASSERT_LE(v[0], 1.0);
      ASSERT_GT(v[0], 0);
      ASSERT_GE(v[1], 0.8);
      ASSERT_LE(v[1], 1.8);
      if (distribution == Distribution::Corner) {
        // Exact comparison is meant here: a corner draw takes one end of the tolerance or the
        // other, with nothing between them.
        ASSERT_TRUE(v[1] == 0.8 || v[1] == 1.8);
      }
    }
  }
}

// Every rating's worst over the three source voltages, as AnalyseStage gives them.
double WorstRating(const StageAnalysis& analysis, std::size_t rating) {
  // Starting at minus infinity lets the first source voltage's rating replace it, even a negative
  // one. The running value is the first argument of std::max, so a NaN rating compares false and
  // leaves it as it was.
  double worst = -INFINITY;
  for (const SourcePoint& point : analysis.points)
    worst = std::max(worst, point.ratings.*kRatingFields[rating].member);
  return worst;
}

TEST(ToleranceSamples, ToleranceZeroGivesExactlyTheNominalFigures) {
  const BuiltStudy built = Study({{"L1", "±0%"}, {"Cout", "±0%"}, {"Rsw", "±0%"}});
  const StageAnalysis analysis = AnalyseStage(built.study.nominal.inputs, PartChoice{});
  const WorstCase worst = FindWorstCase(built.study);
  MonteCarloPlan plan;
  plan.samples = 600;
  const MonteCarloSummary summary = RunMonteCarlo(built.study, worst, plan, nullptr);
  // Figure f is rating f + 1: the figures start with the second entry of kRatingFields, so the
  // loop begins at 1 and shifts the index. Changing the order of either table breaks this pairing.
  for (std::size_t r = 1; r < kRatingCount; ++r) {
    const std::size_t f = r - 1;
    const double nominal = WorstRating(analysis, r);
    EXPECT_EQ(worst.figures[f].nominal, nominal) << kFigureFields[f].name;
    EXPECT_EQ(worst.figures[f].worst, nominal) << kFigureFields[f].name;
    // Equality is asked for, not nearness. Adding 600 equal doubles and dividing by 600 can round
    // away from the value, so the statistics must accumulate equal samples without drifting, and
    // the percentiles must not return a bin's edge or middle instead of the value.
    EXPECT_EQ(summary.figures[f].mean(), nominal) << kFigureFields[f].name;
    EXPECT_EQ(summary.figures[f].deviation(), 0) << kFigureFields[f].name;
    EXPECT_EQ(summary.figures[f].Percentile(0.001), nominal) << kFigureFields[f].name;
    EXPECT_EQ(summary.figures[f].Percentile(0.999), nominal) << kFigureFields[f].name;
  }
  EXPECT_EQ(summary.samples, 600u);
  EXPECT_EQ(summary.noSolution, 0u);
  // The loop: the designer's own margins, found on a sparser grid.
  ASSERT_TRUE(built.study.loop);
  EXPECT_NEAR(worst.figures[FigureIndex("pm")].nominal, *built.study.loop->margins.pm, 1e-9);
  // The crossover is compared as a ratio, so 1e-9 is a relative allowance here; for the margins
  // and the damping it is absolute.
  EXPECT_NEAR(worst.figures[FigureIndex("fc")].nominal / *built.study.loop->margins.fc, 1, 1e-9);
  EXPECT_NEAR(worst.figures[FigureIndex("gm")].nominal, *built.study.loop->margins.gm, 1e-9);
  ASSERT_TRUE(built.study.loop->closedLoop.leastDamped);
  EXPECT_NEAR(worst.figures[FigureIndex("damping")].nominal,
              built.study.loop->closedLoop.leastDamped->damping, 1e-9);
  EXPECT_EQ(summary.broken[LimitIndex("stable")], 0u);
}

// The closed loop's poles decide a sample's stability, whatever its margins say: the
// nominal compensator with its gain raised (R2 times k) around the nominal plant.
TEST(ToleranceLoop, TheClosedLoopsPolesDecideStability) {
  struct Case {
    double gain;
    bool unstable;
  };
  for (const Case c : {Case{1, false}, Case{0.3, false}, Case{30, true}, Case{300, true}}) {
    // The study is built anew for each case because the next step multiplies R2 in place; a shared
    // one would carry one case's gain into the next.
    BuiltStudy built = Study({{"L1", "±10%"}});
    ASSERT_TRUE(built.study.loop);
    built.study.loop->compensator.R2 *= c.gain;
    const SampleOutcome outcome = EvaluateSample(built.study, CentreValues(built.study));
    const double damping = outcome.figures[FigureIndex("damping")];
    // NaN <= 0 is false, so without this check a sample with no damping figure would pass as
    // stable in the first two cases.
    ASSERT_FALSE(std::isnan(damping)) << c.gain;
    EXPECT_EQ(damping <= 0, c.unstable) << c.gain << ": damping " << damping;
    EXPECT_EQ(outcome.broken[LimitIndex("stable")], c.unstable) << c.gain;
    // The same poles as the loop designer's, for the same compensator and plant.
    LoopDesign& loop = *built.study.loop;
    // A second route to the same poles: the loop's own matrix is judged directly, without the
    // sample evaluation. Agreement shows that the study's damping and the designer's describe the
    // same closed loop, after the gain was changed in both.
    const ClosedLoopPoles poles =
        JudgeClosedLoop(ClosedLoopMatrix(loop), 2 * 3.141592653589793 * loop.inputs.F);
    ASSERT_TRUE(poles.stable && poles.leastDamped);
    EXPECT_EQ(*poles.stable, !c.unstable) << c.gain;
    EXPECT_NEAR(damping, poles.leastDamped->damping, 1e-6) << c.gain;
  }
}

// The stability limit is strict: a damping at the bound itself (0: a pole on the axis)
// breaks it, one just above does not.
TEST(ToleranceLoop, ADampingAtTheBoundBreaksStability) {
  BuiltStudy built = Study({{"L1", "±10%"}});
  const std::size_t stable = LimitIndex("stable");
  ASSERT_TRUE(built.study.limits[stable]);
  EXPECT_EQ(*built.study.limits[stable], 0);
  const double damping =
      EvaluateSample(built.study, CentreValues(built.study)).figures[FigureIndex("damping")];
  built.study.limits[stable] = damping;
  EXPECT_TRUE(EvaluateSample(built.study, CentreValues(built.study)).broken[stable]);
  // The nominal loop is stable, so its damping is positive and a step towards 0 puts the limit
  // exactly one double below it. With the limit at the damping itself, one line up, the sample
  // breaks it.
  built.study.limits[stable] = std::nextafter(damping, 0.0);
  EXPECT_FALSE(EvaluateSample(built.study, CentreValues(built.study)).broken[stable]);
}

// L1's ripple is Vin D / (L1 F) at every source voltage: with L1 uniform on
// [0.8, 1.2] its distribution is known in closed form.
TEST(ToleranceStatistics, RippleInverseToAUniformInductorHasItsClosedForm) {
  ToleranceRequest request;
  request.distribution = Distribution::Uniform;
  const BuiltStudy built = Study({{"L1", "±20%"}}, request);
  const WorstCase worst = FindWorstCase(built.study);
  const std::size_t dIL1 = FigureIndex("dIL1");
  const double r0 = worst.figures[dIL1].nominal;
  // The single value is L1's multiple. Ripple times 1.2 must give back the nominal, which proves
  // the inverse law that every closed form below depends on; if the model gained another term,
  // this would fail first.
  ASSERT_NEAR(EvaluateSample(built.study, {1.2}).figures[dIL1] * 1.2, r0, 1e-12 * r0);  // the fixture holds
  MonteCarloPlan plan;
  plan.samples = 40000;
  plan.threads = 4;
  const MonteCarloSummary summary = RunMonteCarlo(built.study, worst, plan, nullptr);
  const FigureStatistics& s = summary.figures[dIL1];
  const double n = static_cast<double>(plan.samples);
  // The mean of 1/x over [0.8, 1.2] is ln(1.5) / 0.4 = 1.0137, and that of 1/x^2 is (1.25 -
  // 0.8333) / 0.4 = 1.0417. Their variance is about 0.0142, so sigma is about 0.119 r0.
  const double mean = r0 * std::log(1.2 / 0.8) / 0.4;
  const double meanSquare = r0 * r0 * (1 / 0.8 - 1 / 1.2) / 0.4;
  const double sigma = std::sqrt(meanSquare - mean * mean);
  // Four standard errors: with 40000 samples, 4 * 0.119 / 200 is about 0.0024 r0. The seed is
  // fixed, so the outcome doesn't vary from run to run.
  EXPECT_NEAR(s.mean(), mean, 4 * sigma / std::sqrt(n));
  EXPECT_NEAR(s.deviation(), sigma, 4 * sigma / std::sqrt(2 * n));
  const double binWidth = (s.high() - s.low()) / kHistogramBins;
  for (const double p : {0.001, 0.01, 0.5, 0.99, 0.999}) {
    // Ripple falls as L1 rises, so the ripple's p-th percentile belongs to the inductor's (1 -
    // p)-th, 1.2 - 0.4 p. At p = 0.5 the multiple is 1 and x = r0.
    const double x = r0 / (1.2 - 0.4 * p);
    const double density = r0 / (0.4 * x * x);
    // The standard error of a quantile is sqrt(p (1 - p) / n) over the density there. At the
    // median the density is 2.5 / r0, so four errors are 0.004 r0; one bin's width is added
    // because the percentile is read from a histogram.
    const double error = 4 * std::sqrt(p * (1 - p) / n) / density + binWidth;
    EXPECT_NEAR(s.Percentile(p), x, error) << p;
  }
}

TEST(ToleranceStatistics, MergedBlocksGiveTheWholeStreamsFigures) {
  // All three share the range 0 to 10, so their bins line up and the counts can be added when
  // merged.
  FigureStatistics whole(0, 10), first(0, 10), second(0, 10);
  for (int i = 0; i < 1000; ++i) {
    // A fixed step wrapped at 10 spreads the values over the range without a random source. The
    // split at 377 is uneven, so a merge that averaged the two means without weighting them by
    // count would fail.
    const double v = std::fmod(i * 0.7316, 10.0);
    whole.Add(v);
    (i < 377 ? first : second).Add(v);
  }
  first.Merge(second);
  EXPECT_EQ(first.count(), whole.count());
  EXPECT_NEAR(first.mean(), whole.mean(), 1e-12);
  EXPECT_NEAR(first.deviation(), whole.deviation(), 1e-12);
  // Bin counts are integers and must match exactly, while the mean and deviation above may differ
  // by rounding, since the additions happen in another order.
  EXPECT_EQ(first.Histogram(64), whole.Histogram(64));
  EXPECT_EQ(first.Percentile(0.5), whole.Percentile(0.5));
  EXPECT_TRUE(std::isnan(FigureStatistics().mean()));
}

// Runs the study and joins the JSON, the table and the CSV into one string, so a single comparison
// covers all three outputs. The run passed to the writers holds the plan with its thread count, so
// none of them may print that count.
std::string Outputs(const BuiltStudy& built, unsigned threads) {
  const WorstCase worst = FindWorstCase(built.study);
  MonteCarloPlan plan;
  plan.samples = 3000;
  plan.seed = 42;
  plan.threads = threads;
  std::string csv;
  // Rows are appended as each block of samples arrives, so blocks must be handed over in sample
  // order for the text to match between runs. Returning true lets the run go on.
  const MonteCarloSummary summary = RunMonteCarlo(
      built.study, worst, plan, [&](std::uint64_t first, const auto& values, const auto& outcomes) {
        AppendToleranceCsvRows(csv, first, values, outcomes);
        return true;
      });
  const ToleranceRun run{built, worst, plan, summary};
  return ToleranceJson(run) + ToleranceTable(run, u'.', Language::English) + csv;
}

TEST(ToleranceMonteCarlo, TheSameSeedGivesTheSameBytesOnAnyNumberOfThreads) {
  ToleranceRequest request;
  request.ambient = {{0, 70}};
  request.thermal.thetaSw = 20;
  request.thermal.rdsTc = 2.2;
  const BuiltStudy built = Study({{"L1", "±20%"}, {"Cout", "-20%+80%"}, {"Rsw", "±30%"}}, request);
  const std::string one = Outputs(built, 1);
  EXPECT_EQ(Outputs(built, 4), one);
  // 3000 samples don't divide evenly by 7, so the threads can't all get equal shares.
  EXPECT_EQ(Outputs(built, 7), one);
}

TEST(ToleranceMonteCarlo, ASampleWithoutASolutionIsCountedNeverRated) {
  ToleranceRequest request;
  request.distribution = Distribution::Uniform;
  // Rsw runs from its nominal to 91 times it. The one tolerance makes two corners: the lower is
  // the nominal design, which solves, and the upper has losses too large for a solution.
  const BuiltStudy built = Study({{"Rsw", "-0%+9000%"}}, request);
  const WorstCase worst = FindWorstCase(built.study);
  EXPECT_EQ(worst.cornersWithoutSolution, 1u);
  ASSERT_TRUE(worst.cornerFault);
  EXPECT_EQ(worst.cornerFault->kind(), FaultKind::Infeasible);
  MonteCarloPlan plan;
  plan.samples = 500;
  const MonteCarloSummary summary = RunMonteCarlo(built.study, worst, plan, nullptr);
  EXPECT_GT(summary.noSolution, 0u);
  EXPECT_LT(summary.noSolution, 500u);
  // A sample is either rated or counted as without a solution, so the two counts add up to the 500
  // drawn and no faulted sample enters the statistics.
  EXPECT_EQ(summary.figures[FigureIndex("Isw_pk")].count() + summary.noSolution, 500u);
  EXPECT_LE(summary.withinEveryLimit, 500 - summary.noSolution);
  ASSERT_TRUE(summary.firstFault);
  EXPECT_EQ(summary.firstFault->kind(), FaultKind::Infeasible);
}

TEST(ThermalFixedPoint, SolvesAHandWorkedCaseAndTellsARunaway) {
  // The rise x above 25 solves x = 10 (1 + 0.01 x), so x = 10 / 0.9 = 11.11 and the temperature
  // settles at 36.11. In the next case the product is 10 * 0.2 = 2: each kelvin causes two more,
  // and no steady temperature exists.
  const std::optional<double> t = SteadyTemperature(25, 10, [](double T) { return 1 + 0.01 * (T - 25); });
  ASSERT_TRUE(t);
  EXPECT_NEAR(*t, 25 + 10 / (1 - 0.1), 1e-9);
  EXPECT_FALSE(SteadyTemperature(25, 10, [](double T) { return 1 + 0.2 * (T - 25); }));
  EXPECT_EQ(SteadyTemperature(25, 10, [](double) { return 0.0; }), 25.0);  // no loss: the ambient
  // The same parameter is read in two ways: 0.005 is a linear rise per kelvin, 1 + 0.005 * 100 =
  // 1.5, while 2.0 is an exponent on the ratio of absolute temperatures, about 1.78 at 125 °C.
  EXPECT_NEAR(RdsScale(0.005, 125), 1.5, 1e-15);
  EXPECT_NEAR(RdsScale(2.0, 125), std::pow(398.15 / 298.15, 2), 1e-14);
}

// The switch's junction by hand: Psw = P0 + Pc (1 + a (T - 25)), so
// T = (Ta + theta (P0 + Pc (1 - 25 a))) / (1 - theta Pc a), at the hottest source voltage.
TEST(ThermalFixedPoint, TheSwitchJunctionIsTheLinearModelsClosedForm) {
  ToleranceRequest request;
  request.ambient = {{40, 40}};
  request.thermal.thetaSw = 20;
  request.thermal.rdsTc = 0.005;
  const BuiltStudy built = Study({}, request);
  const SampleOutcome outcome = EvaluateSample(built.study, CentreValues(built.study));
  const DesignInputs& in = built.study.nominal.inputs;
  const StageParts stage(in, built.study.nominal.parts, {});
  double hottest = -INFINITY;
  for (const double vin : {in.Vin_min, in.Vin_typ, in.Vin_max}) {
    const SweepPoint point = EvaluateSweepPoint(in, stage, vin, in.Iout);
    // Only the conduction loss follows the junction's temperature, so it is split from the rest of
    // the switch's group. The sweep point is evaluated without thermal settings, so pc is the loss
    // at 25 °C.
    const double pc = point.losses.Psw_cond, p0 = GroupLoss(point.losses, LossGroup::Switch) - pc;
    const double a = 0.005, theta = 20, ta = 40;
    hottest = std::max(hottest, (ta + theta * (p0 + pc * (1 - 25 * a))) / (1 - theta * pc * a));
  }
  EXPECT_NEAR(outcome.figures[FigureIndex("Tj_sw")], hottest, 1e-9);
  EXPECT_FALSE(outcome.runaway);
}

TEST(ThermalFixedPoint, ARunawayIsToldNotRated) {
  ToleranceRequest request;
  request.thermal.thetaSw = 1000;  // theta dP/dT = 1000 K/W * 1.9 W * 0.005 /K > 1
  request.thermal.rdsTc = 0.005;
  request.TjMax = 150;
  const BuiltStudy built = Study({{"L1", "±10%"}}, request);
  const SampleOutcome outcome = EvaluateSample(built.study, CentreValues(built.study));
  EXPECT_TRUE(outcome.runaway);
  EXPECT_FALSE(outcome.fault);
  EXPECT_TRUE(std::isnan(outcome.figures[FigureIndex("Tj_sw")]));
  EXPECT_TRUE(std::isnan(outcome.figures[FigureIndex("P_total")]));
  EXPECT_FALSE(std::isnan(outcome.figures[FigureIndex("Isw_pk")]));  // the currents still hold
  // The junction figure is NaN, and an ordinary comparison of NaN with 150 would be false, so a
  // runaway has to break this limit explicitly.
  EXPECT_TRUE(outcome.broken[LimitIndex("Tj-max (switch)")]);
  const WorstCase worst = FindWorstCase(built.study);
  MonteCarloPlan plan;
  plan.samples = 50;
  const MonteCarloSummary summary = RunMonteCarlo(built.study, worst, plan, nullptr);
  EXPECT_EQ(summary.runaway, 50u);
  EXPECT_EQ(summary.withinEveryLimit, 0u);
  const std::string table = ToleranceTable({built, worst, plan, summary}, u'.', Language::English);
  EXPECT_NE(table.find("Samples in thermal runaway: 50: no steady temperature below 400 °C"),
            std::string::npos)
      << table;
}

TEST(ThermalFixedPoint, ExtremeCoefficientsGiveARunawayOrTheAmbientNeverANegativeLoss) {
  ToleranceRequest steep;
  steep.thermal.thetaSw = 20;
  steep.thermal.rdsTc = 1e300;  // an exponent: Rds infinite above 25 °C
  // With no tolerances the study has no dimensions, so the list of sample values is empty.
  EXPECT_TRUE(EvaluateSample(Study({}, steep).study, {}).runaway);
  ToleranceRequest falling;
  falling.thermal.thetaD = 20;
  falling.thermal.vfTc = -1e6;  // the drop would go far below zero: the loss stops at 0
  const SampleOutcome outcome = EvaluateSample(Study({}, falling).study, {});
  EXPECT_FALSE(outcome.runaway);
  EXPECT_GE(outcome.figures[FigureIndex("Tj_d")], 25.0);
  EXPECT_GT(outcome.figures[FigureIndex("P_total")], 0.0);
}

TEST(ThermalFixedPoint, OptionsThatWouldDoNothingAreRefused) {
  ToleranceRequest noTheta;
  // A temperature coefficient with no thermal resistance has no junction temperature to act on.
  noTheta.thermal.rdsTc = 0.005;
  EXPECT_THROW(Study({}, noTheta), ToleranceError);
  ToleranceRequest both;
  both.thermal.thetaSw = 10;
  both.thermal.rdsTc = 0.005;
  PartData data;
  // A fixed Rds factor and a temperature coefficient both scale the same resistance, so giving the
  // two together is refused.
  data.Rds_factor = 1.5;
  EXPECT_THROW(Study({}, both, data), ToleranceError);
  ToleranceRequest tjAlone;
  tjAlone.TjMax = 125;
  EXPECT_THROW(Study({}, tjAlone), ToleranceError);
}

TEST(WorstCaseSearch, FindsAWorstThatLiesInsideTheBox) {
  // A figure that peaks at 0.3 along one axis and falls along the other.
  const auto score = [](const std::vector<double>& x) { return -(x[0] - 0.3) * (x[0] - 0.3) - x[1]; };
  // The search starts at the corner (1, 1), where the score is -0.49 - 1 = -1.49, and has to move
  // along both axes: inwards to 0.3 on the first, and to the box's lower edge at -1 on the second.
  const SearchResult found = LocalSearch(score, {1.0, 1.0}, score({1.0, 1.0}));
  EXPECT_NEAR(found.x[0], 0.3, 1.0 / 32);
  EXPECT_EQ(found.x[1], -1.0);
  // NaN (no solution there) is never taken for a rise.
  const auto holey = [](const std::vector<double>& x) { return x[0] > 0 ? NAN : -x[0]; };
  EXPECT_EQ(LocalSearch(holey, {-1.0}, 1.0).x[0], -1.0);
}

// With the compensator fixed, the crossover falls and then rises again as Cp grows
// from 0.4 to 4 times its nominal: its lowest lies inside the range (near +56 %),
// which the corners alone would miss.
TEST(WorstCaseSearch, FindsTheCrossoversLowestInsideTheCouplingCapacitorsRange) {
  const BuiltStudy built = Study({{"Cp", "-60%+300%"}});
  const WorstCase worst = FindWorstCase(built.study);
  const std::size_t fc = FigureIndex("fc");
  const FigureWorst& f = worst.figures[fc];
  EXPECT_FALSE(f.corner);
  const auto at = [&](double x) {
    return EvaluateSample(built.study, ValuesAt(built.study, {x})).figures[fc];
  };
  EXPECT_LT(f.worst, std::min(at(-1), at(1)));
  double lowest = INFINITY, where = 0;
  // A brute scan of 401 points, 0.005 apart, serves as the reference. The value must come within
  // 0.1 % of the scan's lowest, while the place may be off by 1/16, because the curve is flat near
  // its minimum.
  for (int i = 0; i <= 400; ++i) {
    const double x = -1 + i / 200.0;
    if (at(x) < lowest) lowest = at(x), where = x;
  }
  EXPECT_NEAR(f.at[0], where, 1.0 / 16);
  EXPECT_LE(f.worst, lowest * (1 + 1e-3));
}

TEST(WorstCaseSearch, NamesTheCornerAndRanksTheSwings) {
  const BuiltStudy built = Study({{"L1", "±20%"}, {"Cout", "-20%+80%"}, {"Cp", "±10%"}});
  const WorstCase worst = FindWorstCase(built.study);
  EXPECT_EQ(worst.corners, 8u);
  const FigureWorst& ripple = worst.figures[FigureIndex("Vout_ripple")];
  // L1 and Cp don't appear in the text: the description names only the part that moves the output
  // ripple.
  EXPECT_EQ(DescribePoint(built.study, ripple.at, u'.', Language::English), "Cout-20%");
  EXPECT_TRUE(ripple.corner);
  // Swings are pairs of a dimension's index and a signed change, the largest in size first, so the
  // front entry names the part that matters most.
  EXPECT_EQ(built.study.dimensions[ripple.swings.front().first].name, "Cout");
  EXPECT_LT(ripple.swings.front().second, 0);  // more Cout, less ripple
  const FigureWorst& peak = worst.figures[FigureIndex("Isw_pk")];
  EXPECT_EQ(built.study.dimensions[peak.swings.front().first].name, "L1");
  EXPECT_GT(peak.worst, peak.nominal);
  // Evaluating the stored point again must give the stored worst to the last bit, so the reported
  // place and figure belong together.
  EXPECT_EQ(peak.worst,
            EvaluateSample(built.study, ValuesAt(built.study, peak.at)).figures[FigureIndex("Isw_pk")]);
}

}  // namespace
}  // namespace sepic
