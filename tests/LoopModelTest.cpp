#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "design/loop/AveragedModel.h"
#include "design/loop/LoopDesign.h"
#include "design/loop/Polynomial.h"

namespace sepic {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// The hand-checkable stage: 12 V -> 12 V at D 0.5, ideal parts.
StageCircuit HandStage(double L1, double L2) {
  StageCircuit c;
  c.L1 = L1;
  c.L2 = L2;
  c.Cp = 10e-6;
  c.Cout = 100e-6;
  c.R = 12;
  c.Vin = 12;
  return c;
}

TEST(AveragedModel, HandCaseOperatingPointGainPolesAndRhpZero) {
  const AveragedModel m = AverageStage(HandStage(33e-6, 33e-6), 0.5);
  EXPECT_NEAR(m.Vout, 12, 1e-9);
  EXPECT_NEAR(m.X[0], 1, 1e-9);                                              // iL1 = Iin
  EXPECT_NEAR(m.X[1], 1, 1e-9);                                              // iL2 = Iout
  EXPECT_NEAR(m.X[2], 12, 1e-9);                                             // vCp = Vin
  EXPECT_NEAR(std::abs(Response(m, m.duty, {0, kTwoPi * 1e-3})), 48, 1e-6);  // Vin / (1 - D)^2

  std::vector<Singularity> poles, zeros;
  StageSingularities(m, kTwoPi * 250e3, poles, zeros);
  ASSERT_EQ(poles.size(), 2u);
  const double Le = 33e-6 / 2;
  EXPECT_NEAR(poles[0].f, 0.5 / (kTwoPi * std::sqrt(Le * 100e-6)), 0.02 * 1960);  // the double pole
  EXPECT_NEAR(poles[1].f, 1 / (kTwoPi * std::sqrt(66e-6 * 10e-6)), 0.05 * 6200);  // the Cp resonance
  // A real RHP zero at (1 - D)^2 R / (2 pi D Le), and a complex pair on the Cp pole pair.
  int rhp = 0;
  for (const Singularity& z : zeros) {
    if (z.rhp) {
      ++rhp;
      EXPECT_FALSE(z.Q);
      EXPECT_NEAR(z.f, 0.25 * 12 / (kTwoPi * 0.5 * Le), 0.01 * 57.9e3);
    } else {
      ASSERT_TRUE(z.Q);
      EXPECT_NEAR(z.f, poles[1].f, 1e-6 * poles[1].f);
    }
  }
  EXPECT_EQ(rhp, 1);
  EXPECT_EQ(zeros.size(), 2u);
}

TEST(AveragedModel, UnequalInductorsMoveTheComplexZerosAcrossTheAxis) {
  const struct {
    double L1, L2;
    bool complexZerosInRhp;
  } cases[] = {
      {47e-6, 22e-6, true},   // L1 > L2: the notch turns into a phase drop
      {22e-6, 47e-6, false},  // L1 < L2: they stay left
  };
  for (const auto& c : cases) {
    const AveragedModel m = AverageStage(HandStage(c.L1, c.L2), 0.5);
    std::vector<Singularity> poles, zeros;
    StageSingularities(m, kTwoPi * 250e3, poles, zeros);
    int complexPairs = 0;
    for (const Singularity& z : zeros) {
      if (!z.Q) continue;
      ++complexPairs;
      EXPECT_EQ(z.rhp, c.complexZerosInRhp) << c.L1 << " " << c.L2;
    }
    EXPECT_EQ(complexPairs, 1);
    // Up to 30 kHz (below the real RHP zero) the phase falls by the four poles' 360 deg
    // and the right-half-plane pair's 180 more; left-half-plane zeros give theirs back.
    double lowest = 0, highest = 0, previous = std::arg(Response(m, m.duty, {0, kTwoPi * 100}));
    double phase = previous;
    for (double f = 100; f < 30e3; f *= 1.01) {
      const double now = std::arg(Response(m, m.duty, {0, kTwoPi * f}));
      phase += std::remainder(now - previous, kTwoPi);
      previous = now;
      lowest = std::min(lowest, phase);
      highest = std::max(highest, phase);
    }
    const double swingDegrees = (highest - lowest) * 180 / std::numbers::pi;
    if (c.complexZerosInRhp) {
      EXPECT_GT(swingDegrees, 450) << swingDegrees;  // 4 poles and 2 RHP zeros: toward -540
    } else {
      EXPECT_LT(swingDegrees, 270) << swingDegrees;  // the zeros give back what the Cp pair takes
    }
  }
}

TEST(AveragedModel, ResistancesDiodeAndEsrLowerTheOutputAndAddTheEsrZero) {
  StageCircuit c = HandStage(33e-6, 33e-6);
  c.RL1 = c.RL2 = 0.05;
  c.Rsw = c.Rcp = 0.01;
  c.Vd = 0.4;
  c.ESR = 0.05;
  const AveragedModel m = AverageStage(c, 0.5);
  EXPECT_LT(m.Vout, 12 - 0.4);
  EXPECT_GT(m.Vout, 10.5);
  EXPECT_NEAR(m.X[1], m.Vout / 12, 1e-9);  // L2 carries the load current on average
  std::vector<Singularity> poles, zeros;
  StageSingularities(m, kTwoPi * 250e3, poles, zeros);
  bool esrZero = false;
  for (const Singularity& z : zeros) {
    if (!z.Q && !z.rhp) esrZero |= std::abs(z.f - 1 / (kTwoPi * 0.05 * 100e-6)) < 0.02 * 31.8e3;
  }
  EXPECT_TRUE(esrZero);
  // The output impedance at DC is below the load, above the ESR.
  const double zout = std::abs(Response(m, m.load, {0, kTwoPi * 1e-2}));
  EXPECT_GT(zout, 0.05);
  EXPECT_LT(zout, 12);
}

TEST(Polynomial, RootsOfKnownPolynomials) {
  using C = std::complex<double>;
  const struct {
    Polynomial p;
    std::vector<C> roots;  // by size, positive imaginary part first
  } cases[] = {
      {{6, -5, 1}, {2, 3}},
      {{1, 0, 1}, {C(0, 1), C(0, -1)}},
      {{5}, {}},
      {{-6, 11, -6, 1}, {1, 2, 3}},
      {{2, 3, 1, 1e-20}, {-1, -2}},                                 // a cancelled power dropped
      {{4, 0, 0, 0, 1}, {C(-1, 1), C(-1, -1), C(1, 1), C(1, -1)}},  // s^4 + 4
  };
  for (const auto& c : cases) {
    const std::vector<C> roots = Roots(c.p);
    ASSERT_EQ(roots.size(), c.roots.size());
    for (const C& expected : c.roots) {
      bool found = false;
      for (const C& r : roots) found |= std::abs(r - expected) < 1e-9;
      EXPECT_TRUE(found) << expected;
    }
  }
}

TEST(Polynomial, CharacteristicAndNumeratorMatchTheResolvent) {
  const AveragedModel m = AverageStage(HandStage(47e-6, 22e-6), 0.4);
  const double w0 = kTwoPi * 250e3;
  StateMatrix scaled = m.A;
  for (auto& row : scaled) {
    for (double& v : row) v /= w0;
  }
  const Characteristic ch = Characterise(scaled);
  StateVector b = m.duty.b;
  for (double& v : b) v /= w0;
  const Polynomial num = Numerator(ch, m.C, b);
  for (double f : {10.0, 3e3, 70e3}) {
    const std::complex<double> p(0, f / 250e3);
    std::complex<double> n = 0, d = 0;
    for (std::size_t i = num.size(); i-- > 0;) n = n * p + num[i];
    for (std::size_t i = ch.denominator.size(); i-- > 0;) d = d * p + ch.denominator[i];
    const std::complex<double> direct = Response(m, m.duty, {0, kTwoPi * f});
    EXPECT_NEAR(std::abs(n / d - direct) / std::abs(direct), 0, 1e-9) << f;
  }
}

}  // namespace
}  // namespace sepic
