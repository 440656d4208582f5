#include "design/loop/LoopDesign.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "design/ComputeDesign.h"
#include "design/analysis/Sweep.h"
#include "design/loop/ControlRipple.h"
#include "design/loop/LoopFigures.h"
#include "design/loop/Polynomial.h"
#include "design/loop/PreferredValues.h"
#include "platform/numeric/PortableMath.h"

namespace sepic {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kDegree = 180 / std::numbers::pi;
// The Bode data and the margins run from F/1000 to F/2; the model holds to F/2.
constexpr double kLowestFraction = 1e-3;
constexpr double kHighestFraction = 0.5;
// The rules of thumb: fc at most F/10 and a quarter of the lowest RHP zero.
constexpr double kCrossoverFraction = 0.1;
constexpr double kRhpZeroShare = 0.25;
constexpr double kLeastPhaseMargin = 45;  // deg
constexpr double kLeastGainMargin = 10;   // dB
constexpr double kMostHalfFrequencyQ = 2;
// Ripple on the control voltage beyond this share of the ramp changes the modulator's
// gain and phase, which the averaged model leaves out.
constexpr double kMostControlRipple = 0.05;
// Snapping moves the crossover a few percent, and the default sits on the RHP zero's
// limit: only a crossover this far above it is warned of.
constexpr double kSnapSlack = 1.05;
// A design meets its target when the crossover is within this share of it, the phase
// margin at most this far below the lower of the target and 45 deg (snapping moves it
// a little), the gain margin at least 10 dB, one crossing and every pole on the left.
constexpr double kCrossoverTolerance = 0.1;
constexpr double kPhaseSlack = 3;  // deg
// Where it does not, the crossover is lowered by this factor a step, to a thirtieth.
constexpr double kLowering = 0.9;
constexpr double kLowestLowering = 1.0 / 30;
// A root whose real part is this far below its size lies on the imaginary axis.
constexpr double kOnAxis = 1e-9;

void Require(bool holds, LoopProblem problem, const char* option) {
  if (!holds) throw LoopError(problem, option);
}

void CheckOptions(const DesignInputs& in, const LoopOptions& o) {
  const bool current = o.mode == ControlMode::Current;
  Require(!o.vin || *o.vin > 0, LoopProblem::NotPositive, "vin");
  Require(o.load > 0, LoopProblem::NotPositive, "load");
  Require(!(current && o.vramp), LoopProblem::VoltageModeOnly, "vramp");
  Require(current || !o.rsense, LoopProblem::CurrentModeOnly, "rsense");
  Require(current || !o.se, LoopProblem::CurrentModeOnly, "se");
  Require(!o.vramp || *o.vramp > 0, LoopProblem::NotPositive, "vramp");
  Require(!current || o.rsense, LoopProblem::MissingRsense, "rsense");
  Require(!o.rsense || *o.rsense > 0, LoopProblem::NotPositive, "rsense");
  Require(!o.se || *o.se > 0, LoopProblem::NotPositive, "se");
  Require(!o.fc || *o.fc > 0, LoopProblem::NotPositive, "fc");
  Require(!o.fc || *o.fc < in.F * kHighestFraction, LoopProblem::FcAboveHalfF, "fc");
  Require(!o.fc || *o.fc >= in.F * kLowestFraction, LoopProblem::FcBelowBodeRange, "fc");
  Require(o.pm > 0 && o.pm < 90, LoopProblem::PmOutOfRange, "pm");
  Require(o.vref > 0, LoopProblem::NotPositive, "vref");
  Require(o.vref < in.Vout, LoopProblem::VrefNotBelowVout, "vref");
  Require(o.pointsPerDecade >= 1 && o.pointsPerDecade <= kMostPointsPerDecade, LoopProblem::PointsOutOfRange,
          "points");
}

// Beside the other options' checks: the damping branch's.
void CheckDamping(const LoopOptions& o) {
  Require(o.Rd.has_value() == o.Cd.has_value(), LoopProblem::DampingIncomplete, o.Rd ? "Cd" : "Rd");
  Require(!(o.dampingAuto && o.Rd), LoopProblem::DampingTwice, "damping");
  Require(!o.Rd || *o.Rd > 0, LoopProblem::NotPositive, "Rd");
  Require(!o.Cd || *o.Cd > 0, LoopProblem::NotPositive, "Cd");
}

// Beside the other options' checks: a given compensator's.
void CheckGiven(const LoopOptions& o) {
  const GivenCompensator& g = o.given;
  if (!g.any()) return;
  Require(g.R2.has_value(), LoopProblem::CompensatorIncomplete, "R2");
  Require(g.C1.has_value(), LoopProblem::CompensatorIncomplete, "C1");
  Require(g.R3.has_value() == g.C3.has_value(), LoopProblem::CompensatorIncomplete, g.R3 ? "C3" : "R3");
  const struct {
    const std::optional<double>& value;
    const char* name;
    bool zeroAllowed;
  } values[] = {{g.R1, "R1", false}, {g.R2, "R2", false}, {g.C1, "C1", false},
                {g.C2, "C2", true},  {g.R3, "R3", false}, {g.C3, "C3", false}};
  for (const auto& v : values) {
    Require(!v.value || *v.value > 0 || (v.zeroAllowed && *v.value == 0), LoopProblem::NotPositive, v.name);
    Require(!v.value || std::isfinite(*v.value), LoopProblem::NotPositive, v.name);
  }
  const CompensatorType type = g.R3 ? CompensatorType::TypeIII : CompensatorType::TypeII;
  Require(!o.type || *o.type == type, LoopProblem::TypeDisagrees, "type");
}

Compensator GivenValues(const GivenCompensator& g, double vref, double vout) {
  Compensator c;
  c.type = g.R3 ? CompensatorType::TypeIII : CompensatorType::TypeII;
  c.R1 = g.R1.value_or(kDividerUpper);
  c.Rb = NearestPreferred(c.R1 * vref / (vout - vref), PreferredSeries::E96);
  c.R2 = *g.R2;
  c.C1 = *g.C1;
  c.C2 = g.C2.value_or(0);
  c.R3 = g.R3.value_or(0);
  c.C3 = g.C3.value_or(0);
  return c;
}

std::optional<DampingBranch> ChosenDamping(const LoopOptions& o, const PartsInUse& parts) {
  if (o.dampingAuto) return SizeDamping(parts.L1, parts.L2, parts.Cp);
  if (!o.Rd) return std::nullopt;
  return DampingBranch{*o.Rd, *o.Cd, *o.Rd, *o.Cd, false};
}

StageCircuit Circuit(const DesignInputs& in, const PartsInUse& parts, double vin, double R) {
  StageCircuit c;
  c.L1 = parts.L1;
  c.L2 = parts.L2;
  c.Cp = parts.Cp;
  c.Cout = parts.Cout;
  c.ESR = parts.ESR;
  c.RL1 = in.RL1;
  c.RL2 = in.RL2;
  c.Rsw = in.Rsw;
  c.Rcp = in.Rcp;
  c.Vd = in.Vd;
  c.R = R;
  c.Vin = vin;
  return c;
}

bool ContinuousAt(const DesignInputs& in, const PartsInUse& parts, double vin, double iout) {
  const SweepPoint point = EvaluateSweepPoint(in, parts, vin, iout);
  return !point.fault && point.continuous;
}

// The roots of p (in s/w0) in rad/s, without the held state's factor.
std::vector<std::complex<double>> ScaledRoots(const Polynomial& p, const AveragedModel& m, double w0) {
  std::vector<std::complex<double>> roots = Roots(m.damped ? p : DivideByRoot(p, -m.heldRate / w0));
  for (auto& r : roots) r *= w0;
  return roots;
}

// The numerator of vo/d in p = s/w0: C adj(pI - A/w0) Bd/w0 + Dd det(pI - A/w0).
Polynomial DutyNumerator(const Characteristic& scaled, const AveragedModel& m, double w0) {
  StateVector b = m.duty.b;
  for (double& v : b) v /= w0;
  return Add(Numerator(scaled, m.C, b), Scale(scaled.denominator, m.duty.d));
}

Characteristic ScaledCharacteristic(const AveragedModel& m, double w0) {
  StateMatrix scaled = m.A;
  for (auto& row : scaled) {
    for (double& v : row) v /= w0;
  }
  return Characterise(scaled);
}

std::optional<double> LowestOnTheRight(const std::vector<Singularity>& zeros) {
  std::optional<double> lowest;
  for (const Singularity& z : zeros) {
    if (z.rhp && (!lowest || z.f < *lowest)) lowest = z.f;
  }
  return lowest;
}

// The plant's phase at f, continuous from the lowest Bode frequency.
double UnwrappedPhase(const LoopDesign& d, double f) {
  const double from = d.inputs.F * kLowestFraction;
  const int steps = std::max(1, static_cast<int>(std::ceil(portable::log10(f / from) * 200)));
  double phase = portable::arg(PlantAt(d, from)) * kDegree;
  for (int k = 1; k <= steps; ++k) {
    const double at = from * portable::pow(f / from, static_cast<double>(k) / steps);
    const double next = portable::arg(PlantAt(d, at)) * kDegree;
    phase += std::remainder(next - phase, 360.0);
  }
  return phase;
}

bool MarginsAboveZero(const LoopMargins& m) {
  return m.pm && *m.pm > 0 && (!m.gm || *m.gm > 0);
}

LoopVerdict Judge(const ClosedLoopPoles& poles, const LoopMargins& margins) {
  if (!poles.stable) return LoopVerdict::Unknown;
  // Without a falling crossing the margins say nothing to disagree with.
  if (!margins.pm) return *poles.stable ? LoopVerdict::Stable : LoopVerdict::Unstable;
  if (*poles.stable)
    return MarginsAboveZero(margins) ? LoopVerdict::Stable : LoopVerdict::StableDespiteMargins;
  return MarginsAboveZero(margins) ? LoopVerdict::UnstableHiddenMode : LoopVerdict::Unstable;
}

// What the compensator achieves: margins and poles.
void Evaluate(LoopDesign& d, double w0) {
  d.margins = FindMargins([&](double f) { return PlantAt(d, f) * CompensatorGain(d.compensator, f); },
                          d.inputs.F * kLowestFraction, d.inputs.F * kHighestFraction);
  d.closedLoop = JudgeClosedLoop(ClosedLoopMatrix(d), w0);
  d.verdict = Judge(d.closedLoop, d.margins);
  d.dividerVout = d.options.vref * (1 + d.compensator.R1 / d.compensator.Rb);
}

// The compensator for crossover `fc`, snapped, and what it achieves: margins and poles.
void SynthesiseWith(LoopDesign& d, const CompensatorShape& shape, double fc, double w0) {
  const double plantGain = portable::abs(PlantAt(d, fc));
  d.exact = SizeCompensator(shape, fc, 1 / plantGain, kDividerUpper, d.options.vref, d.inputs.Vout);
  d.compensator = SnapCompensator(d.exact);
  Evaluate(d, w0);
}

// The standard type III placement: both zeros at the plant's lowest complex pole pair
// (the output filter's double pole), one pole at Cout's ESR zero (F/2 without one, or
// above it) and the other at F/2. None without such a pair, or with the pair above fc.
std::optional<CompensatorShape> AtDoublePole(const LoopDesign& d, double fc) {
  const auto pair =
      std::find_if(d.poles.begin(), d.poles.end(), [](const Singularity& p) { return p.Q && !p.rhp; });
  if (pair == d.poles.end() || pair->f >= fc) return std::nullopt;
  const double half = d.inputs.F * kHighestFraction;
  const double esrZero = d.parts.ESR > 0 ? 1 / (kTwoPi * d.parts.ESR * d.parts.Cout) : half;
  CompensatorShape shape;
  shape.type = CompensatorType::TypeIII;
  shape.wz = shape.wz2 = kTwoPi * pair->f;
  shape.wp = kTwoPi * std::min(std::max(esrZero, fc), half);
  shape.wp2 = kTwoPi * half;
  return shape;
}

// How long a step takes to settle: the slowest closed-loop pole's time constant.
double Settling(const LoopDesign& d) {
  double slowest = INFINITY;
  for (const std::complex<double>& p : d.closedLoop.poles) slowest = std::min(slowest, -p.real());
  return slowest > 0 ? 1 / slowest : INFINITY;
}

bool Missed(const TargetMiss& m);
TargetMiss Assess(const LoopDesign& d);

// The compensator for crossover `fc`, snapped, and what it achieves. A type III is
// placed both ways (the k factor; the zeros at the double pole) and the one kept that
// meets the target, the faster settling of two that do.
void Synthesise(LoopDesign& d, CompensatorType type, double fc, double w0) {
  d.targetFc = fc;
  d.boost = d.targetPm - 90 - UnwrappedPhase(d, fc);
  SynthesiseWith(d, PlaceCompensator(type, fc, d.boost), fc, w0);
  if (type != CompensatorType::TypeIII) return;
  const std::optional<CompensatorShape> standard = AtDoublePole(d, fc);
  if (!standard) return;
  LoopDesign other = d;
  SynthesiseWith(other, *standard, fc, w0);
  const bool kHolds = !Missed(Assess(d)), otherHolds = !Missed(Assess(other));
  if ((otherHolds && !kHolds) || (otherHolds && kHolds && Settling(other) < Settling(d)))
    d = std::move(other);
}

TargetMiss Assess(const LoopDesign& d) {
  const LoopMargins& m = d.margins;
  TargetMiss miss;
  miss.fc = d.targetFc;
  miss.margins = m;
  miss.crossoverOff = !m.fc || portable::abs(*m.fc / d.targetFc - 1) > kCrossoverTolerance;
  miss.marginsShort = !m.pm || *m.pm < std::min(d.targetPm, kLeastPhaseMargin) - kPhaseSlack ||
                      (m.gm && *m.gm < kLeastGainMargin);
  miss.severalCrossings = m.crossings > 1;
  miss.unstable = !d.closedLoop.stable || !*d.closedLoop.stable;
  return miss;
}

bool Missed(const TargetMiss& m) {
  return m.crossoverOff || m.marginsShort || m.severalCrossings || m.unstable;
}

}  // namespace

DampingBranch SizeDamping(double L1, double L2, double Cp) {
  constexpr double n = 4;  // Cd / Cp: a larger n damps a little better for much more capacitance
  const double r0 = std::sqrt((L1 + L2) / Cp);
  DampingBranch b;
  b.exactCd = n * Cp;
  b.exactRd = r0 * std::sqrt((2 + n) * (4 + 3 * n) / (2 * n * n * (4 + n)));
  b.Rd = NearestPreferred(b.exactRd, PreferredSeries::E24);
  b.Cd = NearestPreferred(b.exactCd, PreferredSeries::E12);
  b.automatic = true;
  return b;
}

SquareMatrix ClosedLoopMatrix(const LoopDesign& d) {
  const StateSpace plant = d.options.mode == ControlMode::Voltage ? VoltageModePlant(d.model, d.vramp)
                                                                  : CurrentModePlant(d.model, d.currentLoop);
  return CloseLoop(plant, CompensatorStateSpace(d.compensator));
}

std::vector<Singularity> DescribeRoots(const std::vector<std::complex<double>>& roots) {
  std::vector<Singularity> out;
  for (const auto& r : roots) {
    if (r.imag() < 0) continue;  // the pair's other member
    Singularity s;
    s.f = portable::abs(r) / kTwoPi;
    if (r.imag() > 0) s.Q = portable::abs(r) / (2 * portable::abs(r.real()));
    if (s.Q && !std::isfinite(*s.Q)) s.Q.reset();
    s.rhp = r.real() > kOnAxis * portable::abs(r);
    out.push_back(s);
  }
  return out;
}

void StageSingularities(const AveragedModel& m, double w0, std::vector<Singularity>& poles,
                        std::vector<Singularity>& zeros) {
  const Characteristic scaled = ScaledCharacteristic(m, w0);
  poles = DescribeRoots(ScaledRoots(scaled.denominator, m, w0));
  zeros = DescribeRoots(ScaledRoots(DutyNumerator(scaled, m, w0), m, w0));
}

std::complex<double> PlantAt(const LoopDesign& d, double f) {
  const std::complex<double> s(0, kTwoPi * f);
  if (d.options.mode == ControlMode::Voltage) return Response(d.model, d.model.duty, s) / d.vramp;
  return ControlToOutput(d.model, d.currentLoop, s);
}

LoopResponse RespondAt(const LoopDesign& d, double f) {
  const std::complex<double> s(0, kTwoPi * f);
  const ShiftedSolver solver(d.model.A, s);
  LoopResponse r;
  r.f = f;
  r.Gvd = Response(d.model, solver, d.model.duty);
  r.Gp =
      d.options.mode == ControlMode::Voltage ? r.Gvd / d.vramp : ControlToOutput(d.model, d.currentLoop, s);
  r.Gc = CompensatorGain(d.compensator, f);
  r.T = r.Gp * r.Gc;
  r.Gvg = Response(d.model, solver, d.model.line);
  r.Zout = Response(d.model, solver, d.model.load);
  return r;
}

double LowestBodeFrequency(double F) {
  return F * kLowestFraction;
}
double HighestBodeFrequency(double F) {
  return F * kHighestFraction;
}

long BodeFrequencyCount(int pointsPerDecade) {
  // Whole steps of at most a decade over pointsPerDecade, both ends exact (as the
  // circuit simulator's .ac dec spaces them).
  const double decades = portable::log10(kHighestFraction / kLowestFraction);
  return std::max(1L, static_cast<long>(std::floor(decades * std::max(pointsPerDecade, 1)))) + 1;
}

std::vector<double> BodeFrequencies(double F, int pointsPerDecade) {
  std::vector<double> out;
  ForEachBodeFrequency(F, pointsPerDecade, [&](double f) { out.push_back(f); });
  return out;
}

LoopDesign DesignLoop(const DesignInputs& inputs, const PartChoice& choice, const LoopOptions& options) {
  CheckOptions(inputs, options);
  CheckDamping(options);
  CheckGiven(options);
  LoopDesign d;
  d.inputs = inputs;
  d.options = options;
  d.results = ComputeDesign(inputs);
  d.parts = ResolveParts(d.results, choice);
  d.Vin = options.vin.value_or(inputs.Vin_min);
  d.Iout = options.load * inputs.Iout;
  const SweepPoint point = EvaluateSweepPoint(inputs, d.parts, d.Vin, d.Iout);
  if (point.fault) throw *point.fault;
  // Raising the source voltage only widens the ripple: the load (or the --vin given) is what moved the point.
  Require(point.continuous, LoopProblem::Discontinuous, options.vin && options.load == 1 ? "vin" : "load");
  d.D = point.ratings.D;
  d.R = inputs.Vout / d.Iout;
  d.damping = ChosenDamping(options, d.parts);
  StageCircuit circuit = Circuit(inputs, d.parts, d.Vin, d.R);
  if (d.damping) {
    circuit.Rd = d.damping->Rd;
    circuit.Cd = d.damping->Cd;
  }
  d.model = AverageStage(circuit, d.D);
  Require(std::isfinite(d.model.Vout), LoopProblem::NoSteadyState, "L1");

  const double period = 1 / inputs.F;
  const double w0 = kTwoPi * inputs.F;
  const Characteristic scaled = ScaledCharacteristic(d.model, w0);
  d.zeros = DescribeRoots(ScaledRoots(DutyNumerator(scaled, d.model, w0), d.model, w0));
  if (options.mode == ControlMode::Voltage) {
    d.vramp = options.vramp.value_or(kDefaultVramp);
    d.poles = DescribeRoots(ScaledRoots(scaled.denominator, d.model, w0));
  } else {
    d.control.Rsense = *options.rsense;
    const double downSlope = -(d.model.dxOff[0] + d.model.dxOff[1]) * d.control.Rsense;
    d.control.Se = options.se.value_or(downSlope);
    d.currentLoop = CloseCurrentLoop(d.model, d.control, period);
    d.poles =
        DescribeRoots(ScaledRoots(CurrentLoopDenominator(scaled, w0, d.model, d.currentLoop), d.model, w0));
    const double q = HalfFrequencyQ(d.currentLoop, d.D);
    if (!(q > 0 && q <= kMostHalfFrequencyQ)) {
      d.warnings.push_back({LoopWarningKind::HalfFrequencyPeaking, q, kMostHalfFrequencyQ});
    }
  }
  d.rhpZero = LowestOnTheRight(d.zeros);
  if (const std::optional<double> rhpPole = LowestOnTheRight(d.poles)) {
    d.warnings.push_back({LoopWarningKind::UnstablePlant, *rhpPole, NAN});  // no limit: any is too many
  }

  d.targetFc = options.fc.value_or(
      std::min(inputs.F * kCrossoverFraction, d.rhpZero ? *d.rhpZero * kRhpZeroShare : INFINITY));
  d.targetPm = options.pm;
  const CompensatorType type =
      options.given.any()
          ? (options.given.R3 ? CompensatorType::TypeIII : CompensatorType::TypeII)
          : options.type.value_or(options.mode == ControlMode::Voltage ? CompensatorType::TypeIII
                                                                       : CompensatorType::TypeII);
  if (options.given.any()) {
    // Evaluated as given: the same figures and verdict, nothing designed or lowered.
    d.givenCompensator = true;
    d.compensator = d.exact = GivenValues(options.given, options.vref, inputs.Vout);
    Evaluate(d, w0);
  } else {
    Synthesise(d, type, d.targetFc, w0);
  }
  if (TargetMiss miss = Assess(d); Missed(miss) && !d.givenCompensator) {
    LoopDesign trial = d;
    // Down to a thirtieth, and no nearer the margins' lowest frequency than an octave.
    const double lowest = std::max(d.targetFc * kLowestLowering, 2 * inputs.F * kLowestFraction);
    for (double fc = d.targetFc * kLowering; fc >= lowest; fc *= kLowering) {
      Synthesise(trial, type, fc, w0);
      if (!Missed(Assess(trial))) {
        d = trial;
        miss.lowered = true;
        break;
      }
    }
    d.miss = miss;
  }
  const bool three = type == CompensatorType::TypeIII;
  if (!d.givenCompensator && d.boost > MaximumBoost(type)) {
    d.warnings.push_back({three ? LoopWarningKind::BoostBeyondTypeIII : LoopWarningKind::BoostOutOfReach,
                          d.boost, MaximumBoost(type)});
  }
  if (d.rhpZero && d.margins.fc && *d.margins.fc > *d.rhpZero * kRhpZeroShare * kSnapSlack) {
    d.warnings.push_back({LoopWarningKind::CrossoverAboveRhpZero, *d.margins.fc, *d.rhpZero * kRhpZeroShare});
  }
  if (!d.margins.pm || *d.margins.pm < kLeastPhaseMargin) {
    d.warnings.push_back({three ? LoopWarningKind::LowPhaseMarginTypeIII : LoopWarningKind::LowPhaseMargin,
                          d.margins.pm.value_or(NAN), kLeastPhaseMargin});
  }
  if (d.margins.gm && *d.margins.gm < kLeastGainMargin) {
    d.warnings.push_back({LoopWarningKind::LowGainMargin, *d.margins.gm, kLeastGainMargin});
  }
  if (d.margins.crossings > 1)
    d.warnings.push_back({LoopWarningKind::SeveralCrossings, double(d.margins.crossings), 1});
  if (d.verdict == LoopVerdict::Unstable || d.verdict == LoopVerdict::UnstableHiddenMode) {
    d.warnings.push_back({LoopWarningKind::UnstableClosedLoop, double(d.closedLoop.rightHalfPlane), 0});
  }
  if (LowestOnTheRight(d.poles) && !d.damping) {
    LoopOptions damped = options;
    damped.dampingAuto = true;
    const LoopDesign again = DesignLoop(inputs, choice, damped);
    d.withDamping =
        DampedSummary{*again.damping, again.poles, again.margins, again.closedLoop, again.verdict};
  }
  if (options.mode == ControlMode::Voltage) {
    const PointRatings& r = point.ratings;
    const RippleStage ripple{inputs.F, d.D, r.Isw_pk, r.dIL1 + r.dIL2, d.parts.Cout, d.parts.ESR, d.R};
    d.controlRipple = ControlRipple(ripple, d.compensator);
    if (*d.controlRipple > kMostControlRipple * d.vramp) {
      d.warnings.push_back(
          {LoopWarningKind::ControlRipple, 100 * *d.controlRipple / d.vramp, 100 * kMostControlRipple});
    }
  }
  if (!ContinuousAt(inputs, d.parts, d.Vin, d.Iout / 2)) {
    d.warnings.push_back({LoopWarningKind::LeavesContinuous, d.Iout / 2, point.ratings.Iout_crit});
  }
  CheckLoopFigures(d);
  return d;
}

}  // namespace sepic
