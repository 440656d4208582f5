/*
 * Goes through a finished loop design figure by figure and throws FloatingPointFault, carrying the
 * figure's name, at the first that is not finite or, where required, not above 0. The checks run
 * roughly in the order of computation, operating point first and margins late, so the name points
 * near the cause rather than at a consequence.
 */
#include "design/loop/LoopFigures.h"

#include <cmath>
#include <optional>
#include <string>

#include "platform/numeric/FloatingPointFault.h"

namespace sepic {
namespace {

enum class Least { Any, AboveZero };

void Require(double value, const std::string& name, Least least = Least::Any) {
  // Infinity of either sign is an Overflow, even where the value must be above 0; NaN, zero and
  // negatives are Invalid.
  if (std::isinf(value)) throw FloatingPointFault(FaultKind::Overflow, name);
  if (std::isnan(value) || (least == Least::AboveZero && !(value > 0))) {
    throw FloatingPointFault(FaultKind::Invalid, name);
  }
}

// An unset figure passes, since absence is a valid result, such as no gain margin below F/2; a set
// one need only be finite.
void Require(const std::optional<double>& value, const std::string& name) {
  if (value) Require(*value, name);
}

// The compensator's parts, as the table and the JSON name them (`exact`: the unsnapped).
void RequireParts(const Compensator& c, const char* suffix) {
  const struct {
    const char* name;
    double value;
  } parts[] = {{"R1", c.R1}, {"Rb", c.Rb}, {"R2", c.R2}, {"C1", c.C1},
               {"C2", c.C2}, {"R3", c.R3}, {"C3", c.C3}};
  // R3 and C3 must stay last in the table: a type II stops after the first five.
  const std::size_t count = c.type == CompensatorType::TypeIII ? std::size(parts) : 5;
  for (std::size_t i = 0; i < count; ++i)
    Require(parts[i].value, std::string(parts[i].name) + suffix, Least::AboveZero);
}

void RequireRoots(const std::vector<Singularity>& roots, const char* name) {
  for (const Singularity& r : roots) {
    Require(r.f, name);
    Require(r.Q, name);
  }
}

}  // namespace

void CheckLoopFigures(const LoopDesign& d) {
  Require(d.Vin, "Vin");
  Require(d.Iout, "Iout", Least::AboveZero);
  Require(d.D, "D");
  Require(d.R, "R", Least::AboveZero);
  Require(d.model.Vout, "Vout");
  if (d.options.mode == ControlMode::Voltage) {
    // Only the active mode's figures are checked.
    Require(d.vramp, "Vramp");
  } else {
    Require(d.control.Rsense, "Rsense");
    Require(d.control.Se, "Se");
    Require(d.currentLoop.Sn, "Sn");
    Require(d.currentLoop.Fm, "Fm");
    Require(HalfFrequencyQ(d.currentLoop, d.D), "Q_half");
  }
  RequireRoots(d.poles, "poles");
  RequireRoots(d.zeros, "zeros");
  Require(d.rhpZero, "rhp_zero");
  Require(d.targetFc, "fc");
  Require(d.boost, "boost");
  RequireParts(d.compensator, "");
  RequireParts(d.exact, "_exact");
  Require(d.margins.fc, "fc");
  Require(d.margins.pm, "pm");
  Require(d.margins.gm, "gm");
  Require(d.margins.fgm, "fgm");
  // A reference too small for the divider snaps its lower resistor to nothing.
  Require(d.dividerVout, "divider_vout", Least::AboveZero);
  Require(d.controlRipple, "vc_ripple");
}

}  // namespace sepic
