#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/DesignInputs.h"
#include "design/analysis/PartsInUse.h"
#include "design/losses/PartData.h"

namespace sepic {

// A tolerance as the engineer writes it: how far below and above its nominal value a
// figure may lie, as fractions of that value (relative) or in its own unit (absolute).
struct ToleranceSpec {
  double below = 0, above = 0;
  bool absolute = false;
};

// Reads "±20%" (or "+-20%"), "-20%+80%", an absolute "±5m" or "-5m+10m" (an SI prefix
// p n u µ m k M G allowed on the number). Nothing, with `why` set to the words after
// the option's value, for any other text.
//   Ex: "±20%" -> {0.2, 0.2, relative}   "-20%+80%" -> {0.2, 0.8}   "+-5m" -> {5e-3, 5e-3, absolute}
//   Ex: "-20%80%" -> nothing, why "takes ±T%, -A%+B% or ±X (an absolute amount)"
std::optional<ToleranceSpec> ParseToleranceSpec(std::string_view text, std::string& why);

// How a sample is drawn within a tolerance: a normal with 3 sigma at each end,
// truncated there (each half of an asymmetric tolerance its own half-normal), uniform,
// or one of the two ends.
enum class Distribution { Normal, Uniform, Corner };

// What a tolerance is on: a part in use (kPartFields), a design input (kInputFields:
// the resistances, Vd and F) or a data-sheet figure (kPartDataFields).
enum class TargetKind { Part, Input, PartData };
struct ToleranceTarget {
  TargetKind kind;
  std::size_t index;
};

// The design inputs a tolerance may be on: the parts' own figures the design states.
inline constexpr const char* kToleratedInputs[] = {"RL1", "RL2", "Rsw", "Rcp", "Vd", "F"};

// The target a name denotes, or nothing.
//   Ex: "L1" -> {Part, 0}   "Rsw" -> {Input, 8}   "Qg" -> {PartData, 0}   "Vout" -> nothing
std::optional<ToleranceTarget> FindToleranceTarget(std::string_view name);

// Every name FindToleranceTarget takes, comma-separated, for the help.
std::string ToleranceTargetNames();

// The stage a study varies: its nominal inputs, parts and data-sheet figures.
struct NominalStage {
  DesignInputs inputs;
  PartsInUse parts;
  PartData data;
};

// A target's value in `stage`; nothing for a data-sheet figure not given.
std::optional<double> TargetValue(const NominalStage& stage, ToleranceTarget target);
// Sets a target's value.
void SetTargetValue(NominalStage& stage, ToleranceTarget target, double value);

// Why the values from nominal (1 - below) to nominal (1 + above) can't be taken, in
// words that follow "--tol NAME=SPEC"; empty when every one can. A part, F and a
// figure above 0 must stay above 0 (below 100 %); a resistance or a drop may reach 0
// but not less; the coupling stays below 1.
//   Ex: (L1, 22e-6, {1.0, 0.2}) -> "takes L1 to 0 or below: the tolerance must stay under 100 %"
std::string ToleranceRangeProblem(ToleranceTarget target, double nominal, double below, double above);

}  // namespace sepic
