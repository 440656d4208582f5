#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "design/analysis/Coupling.h"
#include "design/analysis/Discontinuous.h"
#include "design/analysis/OperatingPoint.h"
#include "design/analysis/StageAnalysis.h"
#include "design/analysis/Sweep.h"
#include "design/losses/CoreLoss.h"
#include "design/losses/PartData.h"
#include "design/losses/StageLosses.h"
#include "design/losses/SwitchEdges.h"
#include "platform/numeric/FloatingPointFault.h"

namespace sepic {
namespace {

DesignInputs Defaults() {
  return ParseInputs(DefaultFieldTexts());
}

// The iGSE's own definition, integrated numerically over one period of a flux waveform
// B(t) (t in 0..1 of the period): Pv = f * integral of ki |dB/dt|^alpha dB^(beta - alpha) dt,
// with ki from the integral of |cos|^alpha done by the midpoint rule.
template <typename Flux>
double NumericalIgse(const CoreData& c, Flux flux, double swing, double f) {
  constexpr int kSteps = 200000;
  double cosine = 0;
  for (int i = 0; i < kSteps; ++i) {
    cosine += std::pow(std::fabs(std::cos(2 * std::numbers::pi * (i + 0.5) / kSteps)), c.alpha);
  }
  cosine *= 2 * std::numbers::pi / kSteps;
  const double ki =
      c.k / (std::pow(2 * std::numbers::pi, c.alpha - 1) * cosine * std::pow(2.0, c.beta - c.alpha));
  const double dt = 1.0 / (f * kSteps);
  double energy = 0;
  for (int i = 0; i < kSteps; ++i) {
    const double rate = (flux((i + 1.0) / kSteps) - flux(static_cast<double>(i) / kSteps)) / dt;
    energy += ki * std::pow(std::fabs(rate), c.alpha) * std::pow(swing, c.beta - c.alpha) * dt;
  }
  return energy * f * c.Ve;
}

// A ferrite-like fit and a small core: 10 turns, 52 mm^2, 3.5 cm^3.
constexpr CoreData kCore{3.2, 1.46, 2.75, 10, 52e-6, 3.5e-6};

// For a sine the iGSE is the Steinmetz fit itself; for a triangle it is the closed form.
TEST(CoreLoss, MatchesTheIgseIntegralDoneNumerically) {
  const IgseCore core = PrepareCore(kCore);
  const double f = 200e3;
  const double peak = 0.08;  // T
  const double sine = NumericalIgse(
      kCore, [&](double t) { return peak * std::sin(2 * std::numbers::pi * t); }, 2 * peak, f);
  EXPECT_NEAR(sine, kCore.k * std::pow(f, kCore.alpha) * std::pow(peak, kCore.beta) * kCore.Ve, sine * 1e-4);

  const struct {
    double rise, fall;
  } shapes[] = {{0.3, 0.7}, {0.8, 0.2}, {0.25, 0.15}};  // the last stays still for 60 % of the period
  for (const auto& shape : shapes) {
    const double voltSeconds = 12 * shape.rise / f;
    const double swing = voltSeconds / (kCore.N * kCore.Ae);
    const auto triangle = [&](double t) {
      if (t < shape.rise) return swing * t / shape.rise;
      if (t < shape.rise + shape.fall) return swing * (1 - (t - shape.rise) / shape.fall);
      return 0.0;
    };
    const double expected = NumericalIgse(kCore, triangle, swing, f);
    EXPECT_NEAR(CoreLoss(core, voltSeconds, shape.rise, shape.fall, f), expected, expected * 1e-4)
        << shape.rise;
  }
}

TEST(ParseCore, ReadsSixCoefficientsOrAReferencePoint) {
  std::string why;
  const std::optional<CoreData> direct = ParseCore("3.2,1.46,2.75,10,5.2e-5,3.5e-6", why);
  ASSERT_TRUE(direct);
  EXPECT_EQ(direct->k, 3.2);
  EXPECT_EQ(direct->Ve, 3.5e-6);
  // 200 kW/m^3 at 0.1 T and 100 kHz: k F^alpha B^beta gives the reference loss back.
  const std::optional<CoreData> reference = ParseCore("200e3,0.1,100e3,1.5,2.5,10,5e-5,3e-6", why);
  ASSERT_TRUE(reference);
  EXPECT_NEAR(reference->k * std::pow(100e3, 1.5) * std::pow(0.1, 2.5), 200e3, 1e-6);
  EXPECT_EQ(reference->N, 10);
  for (const char* bad :
       {"", "1,2,3", "1,2,3,4,5,0", "1,2,3,4,5,-6", "1,2,3,4,5,x", "1,2,3,4,5,6,7", "1,,2,3,4,5"}) {
    EXPECT_FALSE(ParseCore(bad, why)) << bad;
    EXPECT_FALSE(why.empty());
  }
}

TEST(CheckPartData, RefusesFiguresThatCannotMakeTheirLoss) {
  const auto with = [](auto set) {
    PartData d;
    set(d);
    return CheckPartData(d);
  };
  EXPECT_EQ(with([](PartData&) {}), "");
  EXPECT_EQ(with([](PartData& d) { d.Coss = 1e-10, d.Qoss = 1e-9; }), "give --Coss or --Qoss, not both");
  EXPECT_EQ(with([](PartData& d) { d.Qgd = 1e-8, d.Vdrive = 10, d.Vplateau = 4; }),
            "--Qgd needs --Vdrive, --Vplateau and --Rdrive or --Rg");
  EXPECT_EQ(with([](PartData& d) { d.Qgs = 1e-8, d.Vdrive = 4, d.Vplateau = 4, d.Rg = 1; }),
            "--Vplateau must be below --Vdrive");
  EXPECT_EQ(with([](PartData& d) { d.Qgd = 1e-8, d.Vdrive = 10, d.Vplateau = 4, d.Rdrive = 2; }), "");
  EXPECT_EQ(with([](PartData& d) { d.Qg = 3e-8; }), "--Qg needs --Vdrive");
  EXPECT_EQ(with([](PartData& d) { d.rd = 0.01; }), "--rd needs --Vf0");
  EXPECT_EQ(with([](PartData& d) { d.coupled = 0.9, d.coreL2 = kCore; }),
            "--coupled windings share one core: give --core-L1 only");
  // The driver's figures alone would do nothing.
  EXPECT_EQ(with([](PartData& d) { d.Vplateau = 4; }), "--Vplateau needs --Qgd or --Qgs");
  EXPECT_EQ(with([](PartData& d) { d.Rdrive = 2; }), "--Rdrive needs --Qgd or --Qgs");
  EXPECT_EQ(with([](PartData& d) { d.Rg = 1; }), "--Rg needs --Qgd or --Qgs");
  EXPECT_EQ(with([](PartData& d) { d.Vdrive = 10; }), "--Vdrive needs --Qg, --Qgd or --Qgs");
  EXPECT_EQ(with([](PartData& d) { d.Qg = 3e-8, d.Vdrive = 10; }), "");
  EXPECT_EQ(with([](PartData& d) { d.Qg = 3e-8, d.Vdrive = 10, d.Rdrive = 2; }),
            "--Rdrive needs --Qgd or --Qgs");
}

// A loss beyond double's range is a fault naming it, never an infinite total.
TEST(StageLosses, ALossThatOverflowsIsAFaultNamingIt) {
  const DesignInputs in = Defaults();
  LossPoint p;
  p.Vout = 25, p.Iout = 5, p.rise = 0.7, p.fall = 0.3;
  p.Ion = 10, p.Ioff = 20, p.VswOn = p.VswOff = 40, p.VdStep = 39, p.Isw_rms = 14;
  const struct {
    const char* what;
    void (*set)(PartData&);
    FaultKind kind;
    const char* quantity;
  } rows[] = {
      {"Qg 1e308 at 10 V", [](PartData& d) { d.Qg = 1e308, d.Vdrive = 10; }, FaultKind::Overflow, "Pgate"},
      {"Coss 1e308", [](PartData& d) { d.Coss = 1e308; }, FaultKind::Overflow, "Psw_Coss"},
      {"Rds 1e308 times Rsw", [](PartData& d) { d.Rds_factor = 1e308; }, FaultKind::Overflow, "Psw_cond"},
      // Two finite losses whose sum is not.
      {"Psw_Coss and Pd_Qrr each 1.5e308 W",
       [](PartData& d) { d.Coss = 7.5e299, d.Qrr = 1.5e308 / (39 * 250e3); }, FaultKind::Overflow, "P_total"},
  };
  for (const auto& row : rows) {
    PartData d;
    row.set(d);
    try {
      StageLosses(in, 0, d).At(p);
      ADD_FAILURE() << row.what << ": no fault";
    } catch (const FloatingPointFault& fault) {
      EXPECT_EQ(fault.kind(), row.kind) << row.what;
      EXPECT_EQ(fault.quantity(), row.quantity) << row.what;
    }
  }
}

// Gate charges that leave an edge longer than the period: the analysis names the edge.
TEST(StageLosses, SwitchingEdgesBeyondThePeriodAreWarned) {
  const DesignInputs in = Defaults();  // F 250 kHz: 4 us
  PartData d;
  d.Qgd = 1e-9, d.Rdrive = 1, d.Vdrive = 10, d.Vplateau = 9.999999999999998;
  const StageAnalysis slow = AnalyseStage(in, {}, d);
  const auto edge = std::find_if(slow.warnings.begin(), slow.warnings.end(), [](const AnalysisWarning& w) {
    return w.kind == WarningKind::SwitchingBeyondPeriod;
  });
  ASSERT_NE(edge, slow.warnings.end());
  EXPECT_EQ(edge->quantity, "t_on");
  EXPECT_EQ(edge->limit, 1 / 250e3);
  EXPECT_GT(edge->value, edge->limit);
  d.Vplateau = 4;  // 1 nC through 6 V / 1 ohm: 0.17 ns
  for (const AnalysisWarning& w : AnalyseStage(in, {}, d).warnings)
    EXPECT_NE(w.kind, WarningKind::SwitchingBeyondPeriod);
}

// Each loss from the relations it stands for, on round figures.
TEST(StageLosses, EachKindFromItsRelation) {
  DesignInputs in = Defaults();  // Rsw 0.01, RL1 = RL2 = 0.05, Rcp 0.01, Vd 0.4, F 250 kHz
  PartData d;
  d.Qg = 40e-9, d.Qgd = 10e-9, d.Qgs = 8e-9, d.Vplateau = 4, d.Vdrive = 10, d.Rdrive = 2, d.Rg = 1;
  d.Rds_factor = 1.5, d.Coss = 500e-12, d.Vf0 = 0.3, d.rd = 0.02, d.Cj = 200e-12, d.Qrr = 20e-9,
  d.ESR_in = 0.004;
  LossPoint p;
  p.Vout = 25, p.Iout = 5, p.rise = 0.7, p.fall = 0.3;
  p.Ion = 10, p.Ioff = 20, p.VswOn = p.VswOff = 40, p.VdStep = 39;
  p.Isw_rms = 14, p.Id_avg = 5, p.Id_rms = 9, p.IL1_rms = 11, p.IL2_rms = 5, p.ICin_rms = 1.5,
  p.ICp_rms = 7.5, p.ICout_rms = 7.6;
  const LossBreakdown l = StageLosses(in, 0.002, d).At(p);
  const double charge = 10e-9 + 4e-9;  // Qgd and the half of Qgs after the threshold
  const struct {
    const char* name;
    double actual, expected;
  } rows[] = {
      {"Psw_cond", l.Psw_cond, 14.0 * 14 * 0.01 * 1.5},
      {"Psw_on", l.Psw_on, 0.5 * 40 * 10 * (charge * 3 / 6) * 250e3},  // (Vdrive - Vplateau) / 3 ohm
      // While the voltage rises the current charges Coss and Cj rather than the channel.
      {"Psw_off", l.Psw_off,
       TurnOffEnergy({20, 40, 500e-12 * 40 + 200e-12 * 39, 4e-9 * 3 / 4, 10e-9 * 3 / 4}) * 250e3},
      {"Psw_Coss", l.Psw_Coss, 0.5 * 500e-12 * 40 * 40 * 250e3},
      {"Pgate", l.Pgate, 40e-9 * 10 * 250e3},
      {"Pd_cond", l.Pd_cond, 0.3 * 5 + 0.02 * 81},
      {"Pd_Cj", l.Pd_Cj, 0.5 * 200e-12 * 39 * 39 * 250e3},
      {"Pd_Qrr", l.Pd_Qrr, 20e-9 * 39 * 250e3},
      {"PL1_cu", l.PL1_cu, 121 * 0.05},
      {"PL2_cu", l.PL2_cu, 25 * 0.05},
      {"PCin", l.PCin, 1.5 * 1.5 * 0.004},
      {"PCp", l.PCp, 7.5 * 7.5 * 0.01},
      {"PCout", l.PCout, 7.6 * 7.6 * 0.002},
  };
  double sum = 0;
  for (const auto& row : rows) {
    EXPECT_NEAR(row.actual, row.expected, row.expected * 1e-12) << row.name;
    sum += row.expected;
  }
  EXPECT_NEAR(l.P_total, sum, sum * 1e-12);
  EXPECT_NEAR(l.KPD_total, 100 * 125 / (125 + sum), 1e-9);
  // The linear bound stands beside the turn-off and counts in no sum.
  EXPECT_NEAR(l.Psw_off_bound,
              0.5 * 40 * (20 * 4e-9 * 3 / 4 + 20 * 10e-9 * 3 / 4 - (500e-12 * 40 + 200e-12 * 39)) * 250e3,
              1e-12);
  EXPECT_LT(l.Psw_off, l.Psw_off_bound);
  EXPECT_EQ(l.PL1_core, 0);  // no core given
}

// Without any figure the losses are the design's own resistances and Vd with the RMS
// currents; a Cout ESR counts too.
TEST(StageLosses, WithoutPartDataCountConductionAndEveryGivenEsr) {
  const DesignInputs in = Defaults();
  PartChoice choice;
  choice[5] = 0.003;  // Cout's ESR
  const StageAnalysis a = AnalyseStage(in, choice);
  for (const SourcePoint& point : a.points) {
    const PointRatings& r = point.ratings;
    const LossBreakdown& l = point.losses;
    EXPECT_DOUBLE_EQ(l.Psw_cond, r.Isw_rms * r.Isw_rms * in.Rsw);
    EXPECT_DOUBLE_EQ(l.Pd_cond, in.Vd * in.Iout);
    EXPECT_DOUBLE_EQ(l.PCout, r.ICout_rms * r.ICout_rms * 0.003);
    EXPECT_EQ(l.Psw_on + l.Psw_off + l.Psw_Coss + l.Pgate + l.Pd_Cj + l.Pd_Qrr + l.PL1_core + l.PCin, 0);
    EXPECT_LT(l.KPD_total, 100);
  }
  // The ripple adds to the conduction losses the report counts from the mean currents.
  EXPECT_GT(a.points[0].losses.PL1_cu, a.results.Prl1);
}

// A loss that comes out zero is +0, printed "0" and never "-0" W, on every edition,
// whatever the signs of its factors: a charge or capacitance given as "-0" (the options
// take it), currents and voltages gone negative in a design whose losses went wild
// with no figures to time the edges.
TEST(StageLosses, AZeroLossIsPositiveZero) {
  const DesignInputs in = Defaults();
  LossPoint base;
  base.Vout = 25, base.Iout = 5, base.rise = 0.7, base.fall = 0.3;
  base.Ion = 10, base.Ioff = 20, base.VswOn = base.VswOff = 40, base.VdStep = 39;
  const struct {
    const char* what;
    void (*change)(LossPoint&, PartData&);
    double LossBreakdown::*loss;
  } rows[] = {
      // Ioff 0 = -0 and the charge clamped at 0 natively kept that -0 (std::max(-0, 0)
      // is -0) where the web edition's maximum gave +0.
      {"Ioff below 0, no gate figures", [](LossPoint& p, PartData&) { p.Ioff = -10.07; },
       &LossBreakdown::Psw_off},
      {"VswOff below 0, no gate figures", [](LossPoint& p, PartData&) { p.VswOff = -0.5; },
       &LossBreakdown::Psw_off},
      {"Ion below 0, no gate figures", [](LossPoint& p, PartData&) { p.Ion = -3; }, &LossBreakdown::Psw_on},
      {"Coss -0", [](LossPoint&, PartData& d) { d.Coss = -0.0; }, &LossBreakdown::Psw_Coss},
      {"Qoss -0", [](LossPoint&, PartData& d) { d.Qoss = -0.0; }, &LossBreakdown::Psw_Coss},
      {"Cj -0", [](LossPoint&, PartData& d) { d.Cj = -0.0; }, &LossBreakdown::Pd_Cj},
      {"Qrr 0, VdStep below 0", [](LossPoint& p, PartData& d) { d.Qrr = 0, p.VdStep = -1; },
       &LossBreakdown::Pd_Qrr},
      {"Vf0 0, rd -0, Id_avg below 0",
       [](LossPoint& p, PartData& d) { d.Vf0 = 0, d.rd = -0.0, p.Id_avg = -1; }, &LossBreakdown::Pd_cond},
  };
  for (const auto& row : rows) {
    LossPoint p = base;
    PartData d;
    row.change(p, d);
    const double loss = StageLosses(in, 0, d).At(p).*row.loss;
    EXPECT_EQ(loss, 0) << row.what;
    EXPECT_FALSE(std::signbit(loss)) << row.what;
  }
}

// The ideal stage below its critical load: D = M sqrt(K), M = Vout / Vin, K = 2 Le F / R.
TEST(Discontinuous, IdealDutyIsTheClosedForm) {
  DesignInputs in = Defaults();
  in.RL1 = in.RL2 = in.Rsw = in.Rcp = in.Vd = 0;
  const struct {
    double vin, vout, iout, l1, l2, f;
  } rows[] = {
      {12, 25, 0.5, 6.7e-6, 14e-6, 250e3},
      {9, 12, 0.05, 22e-6, 22e-6, 200e3},
      {36, 12, 0.2, 47e-6, 10e-6, 500e3},  // stepping down
  };
  for (const auto& row : rows) {
    in.Vout = row.vout, in.F = row.f;
    PartsInUse parts;
    parts.L1 = row.l1, parts.L2 = row.l2, parts.Cp = parts.Cout = parts.Cin = 1e-5;
    const DiscontinuousState s = SolveDiscontinuous(in, parts, row.vin, row.iout, 0, 0);
    const double le = row.l1 * row.l2 / (row.l1 + row.l2);
    const double k = 2 * le * row.f / (row.vout / row.iout);
    const double expected = row.vout / row.vin * std::sqrt(k);
    EXPECT_NEAR(s.D, expected, 1e-9) << row.vin;
    EXPECT_NEAR(s.D2, std::sqrt(k), 1e-9) << row.vin;  // the diode conducts for sqrt(K)
    EXPECT_LT(s.D + s.D2, 1);
  }
}

// A sweep from a hundredth of the load up is one curve: every point carries its figures,
// the boundary between the modes is marked, and the figures meet there.
TEST(Discontinuous, SweepIsOneCurveThroughTheBoundary) {
  const DesignInputs in = Defaults();
  const StageAnalysis a = AnalyseStage(in, {});
  SweepPlan plan;
  plan.vin = SweepAxis{13, 13, 1};
  plan.loadFraction = SweepAxis{0.01, 1, 400};
  std::optional<SweepPoint> previous;
  int boundaries = 0;
  ForEachSweepPoint(in, a.parts, plan, [&](const SweepPoint& point) {
    EXPECT_FALSE(point.fault);
    EXPECT_GT(point.ratings.D, 0);
    EXPECT_GT(point.losses.KPD_total, 0);
    EXPECT_LT(point.losses.KPD_total, 100);
    EXPECT_NEAR(point.Aa, point.ratings.Iin / point.Iout, 1e-9 * point.Aa);
    if (previous && previous->continuous != point.continuous) {
      ++boundaries;
      EXPECT_FALSE(previous->continuous);
      // Across the boundary the duty and the losses move by little more than a step's worth.
      EXPECT_NEAR(point.ratings.D, previous->ratings.D, 0.01);
      EXPECT_NEAR(point.losses.P_total, previous->losses.P_total, 0.03 * point.losses.P_total);
      EXPECT_NEAR(point.ratings.Isw_rms, previous->ratings.Isw_rms, 0.02 * point.ratings.Isw_rms);
    }
    previous = point;
    return true;
  });
  EXPECT_EQ(boundaries, 1);
}

TEST(Coupling, EqualWindingsActAsOnePlusKTimesTheirInductance) {
  PartsInUse parts;
  parts.L1 = parts.L2 = 10e-6;
  parts.Cp = 1e-6;
  const PartsInUse effective = RippleInductances(parts, 0.9);
  EXPECT_NEAR(effective.L1, 19e-6, 1e-15);
  EXPECT_NEAR(effective.L2, 19e-6, 1e-15);
  EXPECT_EQ(RippleInductances(parts, std::nullopt).L1, 10e-6);
  EXPECT_NEAR(LeakageResonance(parts, 0.98), 1 / (2 * std::numbers::pi * std::sqrt(0.4e-6 * 1e-6)), 1e-6);
  // L1's ripple vanishes where the mutual inductance reaches L2 (ripple steering).
  parts.L2 = 4e-6;
  EXPECT_GT(RippleInductances(parts, 0.6).L1, 10 * parts.L1);
}

// Coupled windings are held to the report's minimum by what their ripple sees, and a
// leakage ringing near F is warned about.
TEST(Coupling, AnalysisWarnsOfTheLeakageResonanceAndHalvesTheMinimum) {
  // Without the resistances both windings see the same voltage while the switch is on,
  // so coupling scales the ripple by the plain ratio (their drops would steer it).
  DesignInputs in = Defaults();
  in.RL1 = in.RL2 = in.Rsw = in.Rcp = 0;
  const StageAnalysis bare = AnalyseStage(in, {});
  PartChoice choice;
  const double winding = bare.results.L2 * 0.55;  // L2 below its minimum alone, above it coupled
  choice[0] = choice[1] = winding;
  choice[2] = 1e-6;
  PartData coupled;
  coupled.coupled = 0.95;
  const StageAnalysis a = AnalyseStage(in, choice, coupled);
  bool resonance = false;
  for (const AnalysisWarning& w : a.warnings) {
    EXPECT_NE(w.quantity, "L1");
    EXPECT_NE(w.quantity, "L2");
    resonance |= w.kind == WarningKind::LeakageResonance;
  }
  EXPECT_TRUE(resonance);
  const double expected = bare.points[0].ratings.dIL1 * bare.results.L1 / (winding * 1.95);
  EXPECT_NEAR(a.points[0].ratings.dIL1, expected, 1e-6 * expected);
}

}  // namespace
}  // namespace sepic
