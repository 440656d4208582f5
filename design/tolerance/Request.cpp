/*
 * Turns the options of a tolerance request into the study that gets sampled. It first refuses
 * thermal options that contradict or lack one another, then resolves the nominal parts and
 * converts the tolerances into multiplier ranges around 1. The limits come next, and the loop is
 * designed last, because its three limits are held to only when that design succeeds. A bad option
 * leaves as a ToleranceError; a LoopError is caught and handed back beside a study without a loop.
 */
#include "design/tolerance/Request.h"

#include <charconv>
#include <cmath>

#include "design/ComputeDesign.h"
#include "platform/numeric/PortableMath.h"

namespace sepic {
namespace {

// A standard value as its part is marked: three significant digits (E96 and coarser
// series need no more). The snapped values reach us through powers of ten that each
// edition's library rounds its own way; read back from their marking, every edition
// builds the loop of the same bits.
//   Ex: 1.0000000000000007e-07 -> 1e-07
double AsMarked(double value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 2);
  // Stays as it came if the text can't be read back, since from_chars leaves its output alone on
  // failure.
  double marked = value;
  std::from_chars(text, written.ptr, marked);
  return marked;
}

Compensator AsMarked(Compensator c) {
  for (double* value : {&c.R1, &c.Rb, &c.R2, &c.C1, &c.C2, &c.R3, &c.C3}) *value = AsMarked(*value);
  return c;
}

}  // namespace

BuiltStudy BuildStudy(const DesignInputs& inputs, const PartChoice& choice, const PartData& data,
                      const ToleranceRequest& request) {
  const ThermalModel& thermal = request.thermal;
  if (thermal.rdsTc && data.Rds_factor)
    throw ToleranceError("Rds-tc", "replaces --Rds-factor: give one of them");
  if (thermal.rdsTc && !thermal.thetaSw)
    throw ToleranceError("Rds-tc", "needs --theta-sw, the switch's temperature");
  if (thermal.vfTc && !thermal.thetaD)
    throw ToleranceError("Vf-tc", "needs --theta-d, the diode's temperature");
  if (request.TjMax && !thermal.thetaSw && !thermal.thetaD) {
    throw ToleranceError("Tj-max", "needs --theta-sw or --theta-d, a junction's temperature");
  }
  BuiltStudy built;
  ToleranceStudy& study = built.study;
  study.nominal.inputs = inputs;
  study.nominal.parts = ResolveParts(ComputeDesign(inputs), choice);
  study.nominal.data = data;
  study.distribution = request.distribution;
  study.thermal = request.thermal;
  // Dimensions keep the order given, with the ambient last; DrawSample picks a dimension's random
  // bits by this position, so reordering changes the samples.
  for (const auto& [name, spec] : request.tolerances) {
    const std::optional<ToleranceTarget> target = FindToleranceTarget(name);
    const std::string option = "tol " + name;
    if (!target)
      throw ToleranceError(option, "names no part or figure; the names: " + ToleranceTargetNames());
    const std::optional<double> nominal = TargetValue(study.nominal, *target);
    if (!nominal) throw ToleranceError(option, "is on a figure not given: give --" + name + " too");
    double below = spec.below, above = spec.above;
    if (*nominal == 0 && !spec.absolute && (below > 0 || above > 0)) {
      throw ToleranceError(option,
                           "is on a value of 0, which no multiple moves: give --" + name + " its value");
    }
    if (spec.absolute) {
      if (*nominal == 0 && (below > 0 || above > 0)) {
        throw ToleranceError(option,
                             "is on a value of 0, which no multiple moves: give --" + name + " its value");
      }
      // From the figure's own unit to a share of the nominal: 2 either way on 10 becomes 0.2.
      // Dividing by the magnitude keeps the signs when the nominal is negative.
      below /= portable::abs(*nominal);
      above /= portable::abs(*nominal);
    }
    if (const std::string problem = ToleranceRangeProblem(*target, *nominal, below, above);
        !problem.empty()) {
      throw ToleranceError(option, problem);
    }
    // Ex: 0.1 below and 0.2 above -> 0.9 .. 1.2 around 1
    study.dimensions.push_back({name, target, 1 - below, 1, 1 + above});
  }
  if (request.ambient) {
    const auto [from, to] = *request.ambient;
    // No target marks the ambient for EvaluateSample, which then takes the value as degrees and
    // not as a multiplier. Ex: -10 .. 50 has its centre at 20
    study.dimensions.push_back({"ambient", std::nullopt, from, (from + to) / 2, to});
    study.ambient = (from + to) / 2;
  }
  LimitValues& limits = study.limits;
  limits[LimitIndex("Isat-L1")] = request.IsatL1;
  limits[LimitIndex("Isat-L2")] = request.IsatL2;
  limits[LimitIndex("Vds-rating")] = request.VdsRating;
  limits[LimitIndex("Vr-rating")] = request.VrRating;
  limits[LimitIndex("dVout")] = inputs.dVout;
  if (request.loadMin) limits[LimitIndex("load-min")] = *request.loadMin * inputs.Iout;
  // Held to only for a junction with a thermal resistance; without one its temperature stays NaN.
  if (request.TjMax && request.thermal.thetaSw) limits[LimitIndex("Tj-max (switch)")] = request.TjMax;
  if (request.TjMax && request.thermal.thetaD) limits[LimitIndex("Tj-max (diode)")] = request.TjMax;
  try {
    // If this throws, study.loop stays empty and the three limits below stay unset, so the other
    // figures can still be studied.
    study.loop = DesignLoop(inputs, choice, LoopOptions{});
    study.loop->compensator = AsMarked(study.loop->compensator);
    limits[LimitIndex("stable")] = 0;  // the least damping above 0
    limits[LimitIndex("pm-min")] = request.pmMin;
    limits[LimitIndex("gm-min")] = request.gmMin;
  } catch (const LoopError& error) {
    built.loopProblem = error.problem();
  }
  return built;
}

}  // namespace sepic
