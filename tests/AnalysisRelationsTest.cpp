#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "design/ComputeDesign.h"
#include "design/analysis/StageAnalysis.h"
#include "platform/numeric/FloatingPointFault.h"

// A second evaluation of the ratings, from the circuit rather than the closed forms:
// both inductor currents drawn as sampled waveforms over one period, every rating read
// off them (RMS by integration, peaks as maxima, ripple voltages from the integrated
// capacitor currents, the conduction limit by bisection on the valley). Generated
// designs and parts must agree with AnalyseStage to the integration's accuracy.

namespace sepic {
namespace {

constexpr int kSamplesPerPhase = 4000;

// While the switch conducts L1 sees the source less the drops of its mean current in
// RL1 and of both inductors' in the switch; L2 sees Cp (whose mean is the source less
// L1's drop plus L2's) less the drops in Rcp, RL2 and the switch. The currents'
// averages follow from the capacitors' charge balance: Cout's gives L1 + L2 =
// Iout / (1 - D) while the diode conducts, Cp's gives D * IL2 = (1 - D) * IL1.
struct Stage {
  double T, D, iL1Mean, iL2Mean, cpMean, slope1On, slope2On, slope1Off, slope2Off;

  Stage(const DesignInputs& in, const PartsInUse& parts, double vin, double d, double iout)
      : T(1.0 / in.F),
        D(d),
        iL1Mean(iout * d / (1 - d)),
        iL2Mean(iout),
        cpMean(vin - iL1Mean * in.RL1 + iout * in.RL2),
        slope1On((vin - iL1Mean * in.RL1 - (iL1Mean + iout) * in.Rsw) / parts.L1),
        slope2On((cpMean - iout * (in.Rcp + in.RL2) - (iL1Mean + iout) * in.Rsw) / parts.L2),
        slope1Off(-slope1On * d / (1 - d)),
        slope2Off(-slope2On * d / (1 - d)) {}

  // The inductor currents at time t of the period; each starts at its valley.
  double IL1(double t) const { return Current(t, iL1Mean, slope1On, slope1Off); }
  double IL2(double t) const { return Current(t, iL2Mean, slope2On, slope2Off); }
  bool On(double t) const { return t < D * T; }

 private:
  double Current(double t, double mean, double on, double off) const {
    const double ripple = on * D * T;
    const double valley = mean - ripple / 2;
    return On(t) ? valley + on * t : valley + ripple + off * (t - D * T);
  }
};

// In time order: each phase's two ends (approached from inside it), standing for no
// time, and its midpoints between them, each standing for its share of the phase.
std::vector<std::pair<double, double>> Samples(const Stage& s) {
  std::vector<std::pair<double, double>> points;
  const double nudge = s.T * 1e-13;
  const double phases[][2] = {{0, s.D * s.T}, {s.D * s.T, s.T}};
  for (const auto& phase : phases) {
    const double width = (phase[1] - phase[0]) / kSamplesPerPhase;
    points.emplace_back(phase[0], 0.0);
    for (int k = 0; k < kSamplesPerPhase; ++k) points.emplace_back(phase[0] + (k + 0.5) * width, width);
    points.emplace_back(phase[1] - nudge, 0.0);
  }
  return points;
}

// Averages, RMS and extremes of one current, and the charge it has moved since time 0
// (at a midpoint: up to that moment, half its interval in).
struct Reading {
  double sumSquares = 0, sum = 0, max = -INFINITY, min = INFINITY;
  double charge = 0, maxCharge = 0, minCharge = 0;
  double Add(double value, double dt) {
    sumSquares += value * value * dt;
    sum += value * dt;
    max = std::max(max, value);
    min = std::min(min, value);
    const double now = charge + value * dt / 2;
    charge += value * dt;
    maxCharge = std::max(maxCharge, now);
    minCharge = std::min(minCharge, now);
    return now;
  }
  double Rms(double period) const { return std::sqrt(sumSquares / period); }
};

PointRatings FromWaveforms(const DesignInputs& in, const PartsInUse& parts, double vin, double d,
                           double iout) {
  const Stage s(in, parts, vin, d, iout);
  Reading l1, l2, sw, diode, cp, cout, cin;
  double outputHigh = -INFINITY, outputLow = INFINITY;  // Cout's charge over C plus its current through ESR
  double openLessAverage = -INFINITY, blockingLessAverage = -INFINITY, cpChargeSum = 0;
  for (const auto& [t, dt] : Samples(s)) {
    const double i1 = s.IL1(t), i2 = s.IL2(t);
    const double diodeCurrent = s.On(t) ? 0 : i1 + i2;
    l1.Add(i1, dt);
    l2.Add(i2, dt);
    sw.Add(s.On(t) ? i1 + i2 : 0, dt);
    diode.Add(diodeCurrent, dt);
    const double cpCharge = cp.Add(s.On(t) ? -i2 : i1, dt);
    const double coutCharge = cout.Add(diodeCurrent - iout, dt);
    const double output = coutCharge / parts.Cout + parts.ESR * (diodeCurrent - iout);
    outputHigh = std::max(outputHigh, output);
    outputLow = std::min(outputLow, output);
    cin.Add(i1 - s.iL1Mean, dt);
    // Cp's voltage now: its mean plus the charge moved since the period began, less
    // that charge's average (added below, once it is known).
    const double cpNow = s.cpMean + cpCharge / parts.Cp;
    if (s.On(t)) {
      blockingLessAverage = std::max(blockingLessAverage, cpNow + in.Vout - (i1 + i2) * in.Rsw - i2 * in.Rcp);
    } else {
      openLessAverage = std::max(openLessAverage, cpNow + i1 * in.Rcp + in.Vout + in.Vd);
    }
    cpChargeSum += cpCharge * dt;
  }
  PointRatings r;
  r.Vin = vin;
  r.D = d;
  r.Iin = l1.sum / s.T;
  r.dIL1 = l1.max - l1.min;
  r.dIL2 = l2.max - l2.min;
  r.IL1_rms = l1.Rms(s.T);
  r.IL1_pk = l1.max;
  r.IL2_rms = l2.Rms(s.T);
  r.IL2_pk = l2.max;
  r.Isw_pk = sw.max;
  r.Isw_rms = sw.Rms(s.T);
  r.Id_avg = diode.sum / s.T;
  r.Id_pk = diode.max;
  r.Id_rms = diode.Rms(s.T);
  r.ICp_rms = cp.Rms(s.T);
  r.Vcp_ripple = (cp.maxCharge - cp.minCharge) / parts.Cp;
  r.ICout_rms = cout.Rms(s.T);
  r.Vout_ripple = outputHigh - outputLow;
  r.ICin_rms = cin.Rms(s.T);
  // Open: Cp plus L1's current through Rcp over the conducting diode; blocking: Cp
  // over the output, less the drops in the closed switch and Rcp.
  const double cpChargeAverage = cpChargeSum / s.T;
  r.Vsw = openLessAverage - cpChargeAverage / parts.Cp;
  r.Vd_rev = blockingLessAverage - cpChargeAverage / parts.Cp;
  // The load at which the summed currents' valley touches zero, each load at the duty
  // the report's own computation gives it there.
  double low = 0, high = iout * 1e3;
  for (int i = 0; i < 200; ++i) {
    const double load = (low + high) / 2;
    DesignInputs atLoad = in;
    atLoad.Vin_min = atLoad.Vin_typ = atLoad.Vin_max = vin;
    atLoad.Iout = load;
    double duty = d;
    try {
      duty = ComputeDesignAtOneSource(atLoad).Al_min;
    } catch (const FloatingPointFault&) {
      // no solution at so heavy a load: above the boundary
    }
    const Stage at(in, parts, vin, duty, load);
    (at.IL1(0) + at.IL2(0) > 0 ? high : low) = load;
  }
  r.Iout_crit = high;
  return r;
}

TEST(AnalysisRelations, AgreeWithTheSampledWaveformsOnGeneratedDesigns) {
  std::mt19937_64 random(18);
  const auto uniform = [&random](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  int pointsChecked = 0;
  for (int design = 0; design < 150; ++design) {
    DesignInputs in = ParseInputs(DefaultFieldTexts());
    in.Vin_min = uniform(3, 48);
    in.Vin_typ = in.Vin_min * uniform(1, 1.5);
    in.Vin_max = in.Vin_typ * uniform(1, 1.5);
    in.Vout = uniform(1.8, 48);
    in.Iout = uniform(0.1, 10);
    in.dVout = uniform(0.001, 0.1);
    in.RL1 = uniform(0, 0.02), in.RL2 = uniform(0, 0.02), in.Rsw = uniform(0, 0.02),
    in.Rcp = uniform(0, 0.02);
    in.Vd = uniform(0.2, 0.7);
    in.Gcp = uniform(1, 5);
    in.F = uniform(50e3, 2e6);
    PartChoice choice;
    const DesignResults minimums = ComputeDesignFigures(in);
    for (std::size_t part = 0; part < kPartCount; ++part) {
      const PartField& field = kPartFields[part];
      // A stiff source, as the waveforms here assume.
      if (field.member == &PartsInUse::Rsrc || field.member == &PartsInUse::Lsrc) continue;
      if (uniform(0, 1) < 0.5) continue;
      choice[part] = field.minimum ? minimums.*field.minimum * uniform(0.5, 3) : uniform(0, 0.05);
    }
    StageAnalysis a;
    try {
      a = AnalyseStage(in, choice);
    } catch (const FloatingPointFault&) {
      continue;  // heavy losses: the design has no solution (FaultKind::Infeasible)
    }
    for (const SourcePoint& point : a.points) {
      const PointRatings& r = point.ratings;
      if (!(r.D > 0 && r.D < 1)) continue;  // heavy losses: the ratio found no working point
      const PointRatings expected = FromWaveforms(in, a.parts, r.Vin, r.D, in.Iout);
      for (const RatingField& field : kRatingFields) {
        const double want = expected.*field.member;
        EXPECT_NEAR(r.*field.member, want, std::abs(want) * 2e-6 + 1e-12)
            << field.name << " design " << design << " Vin " << r.Vin << " D " << r.D;
      }
      ++pointsChecked;
    }
  }
  EXPECT_GT(pointsChecked, 400);
}

}  // namespace
}  // namespace sepic
