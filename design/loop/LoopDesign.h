#pragma once

#include <cmath>
#include "platform/numeric/PortableMath.h"
#include <exception>
#include <optional>
#include <vector>

#include "design/DesignInputs.h"
#include "design/DesignResults.h"
#include "design/analysis/PartsInUse.h"
#include "design/loop/AveragedModel.h"
#include "design/loop/ClosedLoop.h"
#include "design/loop/Compensator.h"
#include "design/loop/CurrentMode.h"

namespace sepic {

enum class ControlMode { Voltage, Current };

// A compensator's values as given (ohm, farad): R2 and C1 at least; R3 with C3 make it a
// type III; C2 unset is none; R1 unset is kDividerUpper.
struct GivenCompensator {
  std::optional<double> R1, R2, C1, C2, R3, C3;
  bool any() const { return R1 || R2 || C1 || C2 || R3 || C3; }
};

// What the loop designer is asked for. Units: volts, amperes' multiples, ohms, V/s,
// hertz, degrees. Unset: the default the comment gives.
struct LoopOptions {
  std::optional<double> vin;  // operating point's source voltage (Vin_min)
  double load = 1;            // times the design's Iout
  ControlMode mode = ControlMode::Voltage;
  std::optional<double> vramp;   // voltage mode: the PWM ramp's amplitude (1 V)
  std::optional<double> rsense;  // current mode: the sense resistance (required)
  std::optional<double>
      se;  // current mode: slope compensation (the sensed down-slope: Q of the F/2 pair 2/pi)
  std::optional<double> fc;             // crossover (min(F/10, lowest RHP zero / 4))
  double pm = 60;                       // phase margin
  double vref = 1.25;                   // the error amplifier's reference
  std::optional<CompensatorType> type;  // Type III in voltage mode, Type II in current mode
  int pointsPerDecade = 50;             // of the Bode data, 1 to kMostPointsPerDecade
  GivenCompensator given;               // a compensator to evaluate instead of designing one
  bool dampingAuto = false;             // an Rd-Cd branch across Cp sized by the rule (DampingBranch)
  std::optional<double> Rd, Cd;         // a branch of these values, ohm and farad (both or neither)
};

// The most Bode points a decade: 27,000 rows from F/1000 to F/2, which the simulator's
// `.ac dec` still finishes.
inline constexpr int kMostPointsPerDecade = 10000;

inline constexpr double kDefaultVramp = 1.0;
// The divider's upper resistor: a usual value, high enough to draw little, low enough
// that the amplifier's input current doesn't shift the output.
inline constexpr double kDividerUpper = 10e3;

// Why options or an operating point can't be designed for; report/loop gives the texts.
enum class LoopProblem {
  NotPositive,            // a value that must be above 0 is not
  FcAboveHalfF,           // the crossover at or above F/2
  PmOutOfRange,           // the phase margin outside 0..90 degrees
  MissingRsense,          // current mode without --rsense
  VoltageModeOnly,        // --vramp in current mode
  CurrentModeOnly,        // --rsense or --se in voltage mode
  VrefNotBelowVout,       // the divider can't make Vout from Vref
  Discontinuous,          // the operating point is in discontinuous conduction
  NoSteadyState,          // the model has no finite operating point (a zero part)
  FcBelowBodeRange,       // the crossover below F/1000, where the Bode data and the margins start
  PointsOutOfRange,       // the Bode points a decade not a whole number from 1 to kMostPointsPerDecade
  DampingIncomplete,      // --Rd without --Cd or the other way round
  DampingTwice,           // --damping auto beside --Rd and --Cd
  CompensatorIncomplete,  // a given compensator without R2 or C1, or R3 without C3 (or the other way)
  TypeDisagrees,          // --type beside a given compensator of the other type
};

// An option the loop can't be designed with, or an operating point it can't be
// designed at: the option's name (without dashes) and the problem.
class LoopError : public std::exception {
 public:
  LoopError(LoopProblem problem, const char* option) : problem_(problem), option_(option) {}
  LoopProblem problem() const noexcept { return problem_; }
  const char* option() const noexcept { return option_; }
  const char* what() const noexcept override { return option_; }

 private:
  LoopProblem problem_;
  const char* option_;
};

// A pole or zero: its frequency |s|/2pi in Hz, its quality factor |s|/(2|Re s|) for a
// complex pair (listed once, none for a real one), and whether it lies in the right
// half plane.
struct Singularity {
  double f = 0;
  std::optional<double> Q;
  bool rhp = false;
};

// What the loop achieves: the crossover fc is its last 0 dB crossing (where the gain
// leaves 1 for good), the phase margin the least at any crossing where the gain falls
// through 0 dB (an upward crossing is no margin), and the gain margin
// -|T| in dB where the phase first reaches -180 deg above fc (none: not below F/2).
struct LoopMargins {
  std::optional<double> fc, pm, gm, fgm;  // Hz, deg, dB, Hz
  int crossings = 0;
};

enum class LoopWarningKind {
  CrossoverAboveRhpZero,  // fc above a quarter of the lowest RHP zero
  LowPhaseMargin,         // below 45 deg
  LowGainMargin,          // below 10 dB
  SeveralCrossings,       // |T| crosses 0 dB more than once
  LeavesContinuous,       // half the load (the load step's start) is in discontinuous conduction
  BoostOutOfReach,        // the phase boost needed exceeds what the type gives
  HalfFrequencyPeaking,   // current mode: the F/2 pole pair's Q above 2 (or unstable)
  UnstablePlant,          // Gp has right-half-plane poles (current mode: the Cp resonance)
  UnstableClosedLoop,     // a closed-loop pole lies in the right half plane
  LowPhaseMarginTypeIII,  // below 45 deg with a type III already
  BoostBeyondTypeIII,     // the boost needed exceeds even a type III's
  ControlRipple,          // voltage mode: the control voltage's switching ripple above 5 % of the ramp
};

// What the closed loop's poles say beside the margins: the poles decide.
enum class LoopVerdict {
  Stable,                // every pole on the left, and the margins agree
  StableDespiteMargins,  // every pole on the left, though a margin is below 0 (several crossings)
  Unstable,              // a pole on the right, as the margins say
  UnstableHiddenMode,    // a pole on the right though the margins are above 0: a mode the output hardly shows
  Unknown,               // the poles could not be found
};

struct LoopWarning {
  LoopWarningKind kind;
  double value;
  double limit;
};

// The damping branch across Cp (and Rcp): Rd in series with Cd.
struct DampingBranch {
  double Rd = 0, Cd = 0;            // in use (snapped when sized by the rule)
  double exactRd = 0, exactCd = 0;  // the rule's, or as given
  bool automatic = false;
};

// The rule for damping a resonance of characteristic impedance R0 = sqrt(L/C) with
// Rd + Cd across C (the input-filter damping of the textbooks): Cd = n C, and
//   Rd = R0 sqrt((2 + n)(4 + 3n) / (2 n^2 (4 + n)))
// for the lowest peak; here L = L1 + L2, the difference mode's loop, and n = 4. Snapped:
// Rd to E24, Cd to E12.
//   Ex: L1 = L2 = 33 uH, Cp 10 uF -> R0 2.569 ohm, Rd 1.573 ohm (1.6), Cd 40 uF (39 uF)
DampingBranch SizeDamping(double L1, double L2, double Cp);

// The figures of the same design with its Cp damped by the rule, shown beside one whose
// plant has right-half-plane poles.
struct DampedSummary {
  DampingBranch branch;
  std::vector<Singularity> poles;  // of Gp
  LoopMargins margins;
  ClosedLoopPoles closedLoop;
  LoopVerdict verdict = LoopVerdict::Unknown;
};

// Why the synthesis missed the crossover asked for: then the design is not the one asked
// for. When a lower crossover holds, the design shown is the highest such (the same
// synthesis, fc lowered step by step), marked by `lowered`.
struct TargetMiss {
  double fc = 0;              // Hz, the target asked for
  LoopMargins margins;        // what the synthesis achieved there
  bool crossoverOff = false;  // the achieved crossover not within 10 % of it
  bool marginsShort = false;  // pm below min(target, 45 deg) less 3 deg, or gm below 10 dB
  bool severalCrossings = false;
  bool unstable = false;  // a closed-loop pole on the right (or not found)
  bool lowered = false;   // a lower crossover holds: the design offered is it
};

// Every response at one frequency.
struct LoopResponse {
  double f = 0;
  std::complex<double> Gvd, Gp, Gc, T, Gvg, Zout;
};

struct LoopDesign {
  DesignInputs inputs;
  DesignResults results;
  PartsInUse parts;
  LoopOptions options;
  double Vin = 0, Iout = 0, D = 0, R = 0;  // the operating point and its load resistance
  double vramp = kDefaultVramp;            // voltage mode
  CurrentModeControl control;              // current mode (Se resolved)
  AveragedModel model;
  CurrentLoop currentLoop;                // current mode
  std::vector<Singularity> poles, zeros;  // of Gp
  std::optional<double> rhpZero;          // the lowest right-half-plane zero, Hz
  double targetFc = 0, targetPm = 0;
  double boost = 0;                          // deg, what the compensator was asked to add at fc
  Compensator exact, compensator;            // before and after snapping
  LoopMargins margins;                       // with the snapped values
  std::optional<TargetMiss> miss;            // the target asked for was not met
  bool givenCompensator = false;             // evaluated as given, not designed
  double dividerVout = 0;                    // V: what the snapped divider makes of Vref
  std::optional<double> controlRipple;       // V peak to peak, voltage mode: the switching ripple on vc
  std::optional<DampingBranch> damping;      // across Cp, when asked for
  std::optional<DampedSummary> withDamping;  // Gp unstable and no damping asked: the remedy's figures
  ClosedLoopPoles closedLoop;                // the stage, the current loop and the compensator together
  LoopVerdict verdict = LoopVerdict::Unknown;
  std::vector<LoopWarning> warnings;
};

// The loop of the stage `inputs` builds with the parts `choice` at the operating point
// `options` give: the report's duty there, the averaged model, its poles and zeros, the
// compensator for the target and the margins it achieves once snapped. Throws LoopError
// for a bad option or a discontinuous operating point, FloatingPointFault when the
// report's computation faults or a figure the loop gives is not finite (or a part of
// the compensator not above 0), naming that figure (CheckLoopFigures).
//   Ex: the window's defaults -> D 0.6958, Type III, fc ~ RHP zero / 4, pm ~ 60 deg
LoopDesign DesignLoop(const DesignInputs& inputs, const PartChoice& choice, const LoopOptions& options);

// Every response at `f` Hz.
LoopResponse RespondAt(const LoopDesign& design, double f);
// The closed loop's state matrix: the plant (the current loop closed in current mode)
// and the compensator as built.
SquareMatrix ClosedLoopMatrix(const LoopDesign& design);
// Gp alone (what the margins and the synthesis need).
std::complex<double> PlantAt(const LoopDesign& design, double f);

// The Bode data's frequencies: log-spaced from F/1000 to F/2, both included, in
// floor(log10(500) pointsPerDecade) equal steps (as ngspice's `.ac dec` spaces them).
//   Ex: F 250 kHz, 50 a decade -> 135 frequencies, 250 Hz, 261.87 Hz, ..., 125 kHz
std::vector<double> BodeFrequencies(double F, int pointsPerDecade);
// The same frequencies one at a time, lowest first, without holding them: visit(f).
template <typename Visit>
void ForEachBodeFrequency(double F, int pointsPerDecade, Visit&& visit);
// How many of them: at most floor(log10(500) kMostPointsPerDecade) + 1.
long BodeFrequencyCount(int pointsPerDecade);
// The lowest and the highest, F/1000 and F/2.
double LowestBodeFrequency(double F);
double HighestBodeFrequency(double F);

// The margins of `T` between `from` and `to` Hz.
template <typename LoopGain>
LoopMargins FindMargins(LoopGain&& T, double from, double to);

// Each pole or zero, from roots of s (rad/s): a conjugate pair once.
std::vector<Singularity> DescribeRoots(const std::vector<std::complex<double>>& roots);

// The poles and zeros of Gvd alone, for checking the model.
void StageSingularities(const AveragedModel& model, double w0, std::vector<Singularity>& poles,
                        std::vector<Singularity>& zeros);

}  // namespace sepic

#include "design/loop/LoopMargins.inl"

namespace sepic {

template <typename Visit>
void ForEachBodeFrequency(double F, int pointsPerDecade, Visit&& visit) {
  const double from = LowestBodeFrequency(F), to = HighestBodeFrequency(F);
  const long steps = BodeFrequencyCount(pointsPerDecade) - 1;
  for (long k = 0; k < steps; ++k) visit(from * portable::pow(to / from, static_cast<double>(k) / steps));
  visit(to);
}

}  // namespace sepic
