#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "design/DesignInputs.h"
#include "design/losses/IdleRinging.h"
#include "design/losses/PartData.h"
#include "design/losses/StageLosses.h"

namespace sepic {
namespace {

// The node's equations stepped in time: C dv/dt = -i, L di/dt = v - rest - R i, with
// the body diode holding v at 0 while the inductors still draw current out of the node.
double NumericalNode(const IdleRinging& r, double until) {
  constexpr int kSteps = 2000000;
  const double dt = until / kSteps;
  double v = r.rest + r.amplitude, i = 0;
  for (int step = 0; step < kSteps; ++step) {
    // Semi-implicit Euler: the current from the voltage, then the voltage from it.
    i += (v - r.rest - r.resistance * i) / r.inductance * dt;
    v -= i / r.capacitance * dt;
    if (v < 0 && i > 0) v = 0;
  }
  return v;
}

// 4.7 uH against 1 nF: a period of 431 ns.
constexpr double kL = 4.7e-6, kC = 1e-9;
const double kPeriod = 2 * std::numbers::pi * std::sqrt(kL * kC);

TEST(IdleRinging, TheNodeAtTurnOnFollowsItsEquations) {
  const struct {
    const char* what;
    double amplitude, resistance, periods;
  } rows[] = {
      {"a swing that stays above 0 V, half a period", 8, 0, 0.5},
      {"the same, damped, two and a third periods", 8, 0.3, 2.33},
      {"a swing below 0 V, before it gets there", 25, 0, 0.25},
      {"the node held at 0 V", 25, 0, 0.45},
      {"ringing again from 0 V", 25, 0.2, 1.3},
      {"ringing from 0 V, four periods on", 25, 0.2, 4.1},
  };
  for (const auto& row : rows) {
    const IdleRinging ringing{12, row.amplitude, kL, kC, row.resistance, row.periods * kPeriod};
    const NodeAtTurnOn node = RingingAtTurnOn(ringing);
    EXPECT_TRUE(node.phaseKnown) << row.what;
    EXPECT_NEAR(node.voltage, NumericalNode(ringing, ringing.idle), 0.05) << row.what;
    EXPECT_EQ(node.valley, node.voltage) << row.what;
    EXPECT_EQ(node.peak, node.voltage) << row.what;
  }
  // The contract's examples.
  EXPECT_NEAR(RingingAtTurnOn({12, 25, kL, kC, 0, kPeriod / 4}).voltage, 12, 1e-9);
  EXPECT_NEAR(RingingAtTurnOn({12, 8, kL, kC, 0, kPeriod / 2}).voltage, 4, 1e-9);
}

// Past kKnownPhasePeriods the phase is not known: the band holds wherever the node is.
TEST(IdleRinging, ALongIdleGivesTheBand) {
  for (const double periods : {5.2, 7.7, 12.4}) {
    const IdleRinging ringing{12, 25, kL, kC, 0.5, periods * kPeriod};
    const NodeAtTurnOn node = RingingAtTurnOn(ringing);
    EXPECT_FALSE(node.phaseKnown) << periods;
    const double v = NumericalNode(ringing, ringing.idle);
    EXPECT_LE(node.valley, v + 0.05) << periods;
    EXPECT_GE(node.peak, v - 0.05) << periods;
    EXPECT_EQ(node.mean, 12) << periods;
    EXPECT_GT(node.voltage, 12) << periods;  // the root mean square over the phase
    EXPECT_LT(node.voltage, node.peak) << periods;
  }
}

TEST(IdleRinging, WithoutARingingTheNodeRests) {
  EXPECT_EQ(RingingAtTurnOn({12, 25, kL, 0, 0, 1e-6}).voltage, 12);     // no capacitance given
  EXPECT_EQ(RingingAtTurnOn({12, 25, kL, kC, 0, 0}).voltage, 37);       // no idle time
  EXPECT_EQ(RingingAtTurnOn({12, 25, kL, kC, 1e3, 1e-6}).voltage, 12);  // overdamped
  EXPECT_EQ(RingingAtTurnOn({12, 25, kL, kC, 0, NAN}).voltage, 37);     // nothing known of the interval
}

// At light load the losses of the node's charges and the gate's Miller charge follow
// the node's voltage at turn-on, and the band brackets the total.
TEST(IdleRinging, LightLoadLossesFollowTheNode) {
  const DesignInputs in = ParseInputs(DefaultFieldTexts());  // 250 kHz
  PartData d;
  d.Coss = 400e-12, d.Cj = 300e-12, d.Qg = 28e-9, d.Qgd = 12e-9, d.Vdrive = 10;
  d.Qgs = 6e-9, d.Vplateau = 4.5, d.Rdrive = 2;
  LossPoint p;
  p.Vout = 25, p.Iout = 0.1, p.VswOff = 37.4, p.Ioff = 3;
  p.ringing = true;
  p.VswOn = p.VdStep = p.VswOnMean = p.VswOnValley = p.VswOnPeak = 6;
  const LossBreakdown known = StageLosses(in, 0, d).At(p);
  EXPECT_NEAR(known.Psw_Coss, 0.5 * 400e-12 * 36 * 250e3, 1e-15);
  EXPECT_NEAR(known.Pd_Cj, 0.5 * 300e-12 * 36 * 250e3, 1e-15);
  EXPECT_NEAR(known.Pgate, (28e-9 - 12e-9 * (1 - 6 / 37.4)) * 10 * 250e3, 1e-12);
  EXPECT_EQ(known.P_total_valley, known.P_total);
  EXPECT_EQ(known.P_total_peak, known.P_total);
  p.VswOn = p.VdStep = std::sqrt(144 + 72.0), p.VswOnMean = 12, p.VswOnValley = 0, p.VswOnPeak = 24;
  const LossBreakdown band = StageLosses(in, 0, d).At(p);
  EXPECT_LT(band.P_total_valley, band.P_total);
  EXPECT_GT(band.P_total_peak, band.P_total);
  // From 0 to 24 V: the node's charges' energy and Qgd's share moved at 24 V.
  EXPECT_NEAR(band.P_total_peak - band.P_total_valley,
              0.5 * 700e-12 * 576 * 250e3 + 12e-9 * 24 / 37.4 * 10 * 250e3, 1e-9);
}

}  // namespace
}  // namespace sepic
