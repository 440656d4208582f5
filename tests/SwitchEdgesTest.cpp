#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "design/DesignInputs.h"
#include "design/losses/PartData.h"
#include "design/losses/StageLosses.h"
#include "design/losses/SwitchEdges.h"

namespace sepic {
namespace {

// The turn-off edge's waveforms done numerically: the channel's current falls linearly
// by dI = min(I, C V / t_v) over t_i dI / I while the node C takes the rest (its voltage
// clamped at V), then what stays falls at V after the voltage has risen at the gate's pace.
double NumericalTurnOff(const TurnOffEdge& e) {
  constexpr int kSteps = 400000;
  const double c = e.nodeCharge / e.voltage;
  const double taken = std::min(e.current, e.nodeCharge / e.voltageTime);
  const double fall = e.currentTime * taken / e.current;
  double v = 0, energy = 0;
  const double dt = fall / kSteps;
  for (int i = 0; i < kSteps; ++i) {
    const double t = (i + 0.5) * dt;
    const double channel = e.current - taken * t / fall;
    const double vMid = std::min(v + (e.current - channel) * dt / (2 * c), e.voltage);
    energy += vMid * channel * dt;
    v = std::min(v + (e.current - channel) * dt / c, e.voltage);
  }
  const double kept = e.current - taken;
  const double rise = (e.voltage - v) / e.voltage * e.voltageTime;  // what is left of the rise
  energy += kept * (v + e.voltage) / 2 * rise;
  energy += 0.5 * e.voltage * kept * e.currentTime * kept / e.current;
  return energy;
}

// Fast and slow gates, small and large nodes: the closed form against the waveform, and
// never above the linear bound.
TEST(SwitchEdges, TurnOffFollowsTheNodeHeldWaveform) {
  const struct {
    const char* what;
    TurnOffEdge edge;
  } rows[] = {
      {"fast gate, the node far from V", {10, 40, 40e-9, 5e-9, 2e-9}},
      {"fast gate, the node reaches V before the channel lets go", {10, 40, 4e-9, 20e-9, 0.2e-9}},
      {"slow gate, the plateau holds part of the current", {20, 40, 27.8e-9, 3e-9, 7.5e-9}},
      {"just past the boundary I t_v = Q", {10, 40, 40e-9 * 0.999, 5e-9, 4e-9}},
  };
  for (const auto& row : rows) {
    const double energy = TurnOffEnergy(row.edge);
    EXPECT_NEAR(energy, NumericalTurnOff(row.edge), energy * 1e-4) << row.what;
    EXPECT_LE(energy, TurnOffBound(row.edge)) << row.what;
  }
  // The contract's example: the current gone before the drain moves far.
  EXPECT_NEAR(TurnOffEnergy({10, 40, 40e-9, 5e-9, 2e-9}), 100 * 25e-18 / 24e-9, 1e-15);
  EXPECT_DOUBLE_EQ(TurnOffBound({10, 40, 40e-9, 5e-9, 10e-9}), 0.5 * 40 * (50e-9 + 60e-9));
  // The regimes meet: on either side of I t_v = Q the figure moves by little.
  const double below = TurnOffEnergy({10, 40, 40e-9 * 1.0001, 5e-9, 4e-9});
  const double above = TurnOffEnergy({10, 40, 40e-9 * 0.9999, 5e-9, 4e-9});
  EXPECT_NEAR(below, above, below * 1e-3);
}

// Without a node's charge, or with no current, the figure is the linear one.
TEST(SwitchEdges, WithoutANodeChargeTheTurnOffIsTheBound) {
  const TurnOffEdge rows[] = {
      {10, 40, 0, 5e-9, 10e-9}, {-3, 40, 40e-9, 5e-9, 10e-9}, {10, 40, -0.0, 5e-9, 10e-9}};
  for (const TurnOffEdge& edge : rows) EXPECT_EQ(TurnOffEnergy(edge), TurnOffBound(edge));
  EXPECT_TRUE(std::isnan(TurnOffEnergy({NAN, 40, 40e-9, 5e-9, 10e-9})));
  EXPECT_TRUE(std::isinf(TurnOffEnergy({INFINITY, 40, 40e-9, 5e-9, 10e-9})));
}

// The fit of a falling Cgd holds the given Qgd and Crss, and its share is the integral's.
TEST(SwitchEdges, MillerShapeFromTheFittedCgd) {
  const double qgd = 12e-9, voltage = 37.4;
  const double crss = qgd * 10 / (std::sqrt(101.0) * std::asinh(10.0) * voltage);  // u = 10
  const double knee = MillerKnee(qgd, crss, voltage);
  EXPECT_NEAR(voltage / knee, 10, 1e-6);
  const double c0 = crss * std::sqrt(101.0);
  constexpr int kSteps = 100000;
  double charge = 0, overlap = 0;
  for (int i = 0; i < kSteps; ++i) {
    const double v = (i + 0.5) * voltage / kSteps;
    const double cgd = c0 / std::sqrt(1 + (v / knee) * (v / knee));
    charge += cgd * voltage / kSteps;
    overlap += v * cgd * voltage / kSteps;
  }
  EXPECT_NEAR(charge, qgd, qgd * 1e-6);
  EXPECT_NEAR(MillerShape(qgd, crss, voltage), overlap / (0.5 * voltage * qgd), 1e-6);
  EXPECT_NEAR(MillerShape(qgd, crss, voltage), 0.604, 1e-3);
  // A Cgd that does not fall, or figures that say nothing: the linear overlap.
  EXPECT_EQ(MillerShape(qgd, qgd / voltage, voltage), 1);
  EXPECT_NEAR(MillerShape(qgd, qgd / voltage * 0.999, voltage), 1, 1e-3);  // hardly falling
  EXPECT_EQ(MillerShape(qgd, qgd, voltage), 1);
  EXPECT_EQ(MillerShape(qgd, crss, 0), 1);
  EXPECT_EQ(MillerShape(0, crss, voltage), 1);
  // A Crss a millionth of Qgd / V: a = Qgd / (Crss V) nearly, the share 2 / a.
  EXPECT_NEAR(MillerShape(qgd, qgd / voltage * 1e-6, voltage), 2e-6, 1e-9);
  EXPECT_EQ(MillerKnee(qgd, qgd / voltage * 1e-6, voltage), 0);  // X0 beyond a double's range
  EXPECT_EQ(MillerShape(qgd, 5e-324, voltage), 0);               // Crss V nothing beside Qgd
}

// The energy of a junction's Coss from its charge: the integral of v dq, at and below
// the voltage the charge is given at.
TEST(SwitchEdges, OutputChargeEnergyIsThatOfAJunction) {
  const double charge = 10e-9, reference = 24.5;
  EXPECT_NEAR(OutputChargeEnergy(charge, reference, reference), charge * reference * 8 / 21, 1e-18);
  for (const double voltage : {24.5, 12.0, 0.5}) {
    const double phi = kOutputJunctionPotential;
    const double c0 = charge / (2 * phi * (std::sqrt(1 + reference / phi) - 1));
    constexpr int kSteps = 100000;
    double energy = 0;
    for (int i = 0; i < kSteps; ++i) {
      const double v = (i + 0.5) * voltage / kSteps;
      energy += v * c0 / std::sqrt(1 + v / phi) * voltage / kSteps;
    }
    EXPECT_NEAR(OutputChargeEnergy(charge, reference, voltage), energy, energy * 1e-6) << voltage;
  }
  EXPECT_EQ(OutputChargeEnergy(charge, reference, 0), 0);
  EXPECT_LT(OutputChargeEnergy(charge, reference, reference), 0.5 * charge * reference);
}

// Qrr follows the current the diode carries as it turns off when its test current is given.
TEST(SwitchEdges, RecoveryChargeScalesWithTheCurrent) {
  const DesignInputs in = ParseInputs(DefaultFieldTexts());
  PartData d;
  d.Qrr = 40e-9, d.Qrr_at = 5;
  LossPoint p;
  p.Vout = 25, p.Iout = 5, p.VdStep = 39;
  const struct { double ion, scale; } rows[] = {{5, 1}, {2.5, 0.5}, {10, 2}, {-1, 0}};
  for (const auto& row : rows) {
    p.Ion = row.ion;
    EXPECT_NEAR(StageLosses(in, 0, d).At(p).Pd_Qrr, 40e-9 * row.scale * 39 * 250e3, 1e-12) << row.ion;
  }
  d.Qrr_at.reset();  // the charge as given, whatever the current
  EXPECT_NEAR(StageLosses(in, 0, d).At(p).Pd_Qrr, 40e-9 * 39 * 250e3, 1e-12);
}

// What the new figures need.
TEST(SwitchEdges, FiguresThatNeedOthers) {
  PartData gate;
  gate.Qgd = 1e-8, gate.Vdrive = 10, gate.Vplateau = 4, gate.Rdrive = 2;
  const struct {
    void (*set)(PartData&);
    const char* why;
  } rows[] = {
      {[](PartData& d) { d = {}, d.Vth = 2; }, "--Vth needs --Qgd or --Qgs"},
      {[](PartData& d) { d.Vth = 4; }, "--Vth must be below --Vplateau"},
      {[](PartData& d) { d.Vth = 3; }, ""},
      {[](PartData& d) { d.Qrr_at = 5; }, "--Qrr-at needs --Qrr"},
      {[](PartData& d) { d.Qrr_at = 5, d.Qrr = 1e-8; }, ""},
      {[](PartData& d) { d.Qgd.reset(), d.Qgs = 1e-8, d.Crss = 1e-10; }, "--Crss needs --Qgd"},
      {[](PartData& d) { d.Crss = 1e-10; }, ""},
  };
  for (const auto& row : rows) {
    PartData d = gate;
    row.set(d);
    EXPECT_EQ(CheckPartData(d), row.why) << row.why;
  }
}

// A threshold near the plateau moves the current over a small share of Qgs: the
// current's part of both edges shrinks with it.
TEST(SwitchEdges, ThresholdSetsTheCurrentsShareOfQgs) {
  const DesignInputs in = ParseInputs(DefaultFieldTexts());
  PartData d;
  d.Qgs = 8e-9, d.Vplateau = 4, d.Vdrive = 10, d.Rdrive = 2;
  const double halfway = StageLosses(in, 0, d).TurnOffTime();
  EXPECT_DOUBLE_EQ(halfway, 4e-9 * 2 / 4);  // Vth not given: half the plateau
  d.Vth = 3;
  EXPECT_DOUBLE_EQ(StageLosses(in, 0, d).TurnOffTime(), 2e-9 * 2 / 4);
  EXPECT_DOUBLE_EQ(StageLosses(in, 0, d).TurnOnTime(), 2e-9 * 2 / 6);
}

}  // namespace
}  // namespace sepic
