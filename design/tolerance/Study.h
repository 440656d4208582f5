#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "design/loop/LoopDesign.h"
#include "design/tolerance/Figures.h"
#include "design/tolerance/Tolerance.h"
#include "platform/numeric/FloatingPointFault.h"

namespace sepic {

// One varied figure of a study: its name, what it sets (none: the ambient temperature)
// and the values it takes. A part's or a design figure's value is its nominal times a
// multiplier from `low` to `high` around 1; the ambient's is itself, in °C.
struct Dimension {
  std::string name;
  std::optional<ToleranceTarget> target;
  double low = 1, centre = 1, high = 1;
};

// The electro-thermal model: each part's thermal resistance to ambient (K/W) and how
// temperature moves Rds and the diode's drop. A theta not given: that part's
// temperature is not rated.
struct ThermalModel {
  std::optional<double> thetaSw, thetaD, thetaL1, thetaL2;
  std::optional<double> rdsTc;  // RdsScale's coefficient; none: Rds fixed (--Rds-factor)
  std::optional<double> vfTc;   // V/K; none: the drop fixed
};

// The limits' values, in kLimitFields order; unset: that limit is not held to.
using LimitValues = std::array<std::optional<double>, kLimitCount>;

// Everything a tolerance study needs: the nominal stage, what varies and how, the
// temperatures, the limits and the nominal loop (its compensator built once and kept
// for every sample, as on the board).
struct ToleranceStudy {
  NominalStage nominal;
  std::vector<Dimension> dimensions;
  Distribution distribution = Distribution::Normal;
  double ambient = kAmbientDefault;  // without an ambient range
  ThermalModel thermal;
  LimitValues limits;
  std::optional<LoopDesign> loop;
  static constexpr double kAmbientDefault = 25;
};

// What one sample (or corner) comes to: no solution (the fault, as the report would
// give it), or every figure; NaN for one the study does not rate (no theta, no loop)
// or could not (a runaway's temperature, a loop with no crossover).
struct SampleOutcome {
  std::optional<FloatingPointFault> fault;
  std::array<double, kFigureCount> figures{};
  bool runaway = false;
  std::array<bool, kLimitCount> broken{};  // false for a limit not held to
};

// The sample at `values` (one per dimension: a multiplier, or the ambient in °C). The
// stage is rated at Vin_min, Vin_typ and Vin_max at the design's load with the parts'
// varied values; the duty at each is what the varied stage needs there (the loop holds
// Vout), so a sample the feasibility rule refuses has no solution. Each temperature is
// solved as a fixed point with the losses it moves; a runaway leaves it, the total
// loss and the efficiency unrated. Throws nothing.
//   Ex: every multiplier 1 -> the nominal figures, exactly as AnalyseStage gives them
SampleOutcome EvaluateSample(const ToleranceStudy& study, const std::vector<double>& values);

// The values of sample `index` of a Monte Carlo run with `seed`: each dimension's draw
// (SampleBits) through the study's distribution.
std::vector<double> DrawSample(const ToleranceStudy& study, std::uint64_t seed, std::uint64_t index);

// The values at the nominal point: every dimension at its centre.
std::vector<double> CentreValues(const ToleranceStudy& study);

}  // namespace sepic
