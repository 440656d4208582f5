#pragma once

#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "design/analysis/PartsInUse.h"
#include "design/tolerance/Study.h"

namespace sepic {

// What the engineer asks a tolerance study for, as the console reads it.
struct ToleranceRequest {
  std::vector<std::pair<std::string, ToleranceSpec>> tolerances;  // by name, in the order given
  Distribution distribution = Distribution::Normal;
  std::optional<std::pair<double, double>> ambient;  // FROM, TO in °C
  ThermalModel thermal;
  std::optional<double> IsatL1, IsatL2, VdsRating, VrRating, TjMax;
  std::optional<double> loadMin;  // times Iout
  double pmMin = 45;              // degrees
  double gmMin = 10;              // dB
};

// A request that can't be studied with this design: the option (without dashes) and
// the words that follow it.
class ToleranceError : public std::exception {
 public:
  ToleranceError(std::string option, std::string words)
      : option_(std::move(option)), words_(std::move(words)) {}
  const std::string& option() const noexcept { return option_; }
  const std::string& words() const noexcept { return words_; }
  const char* what() const noexcept override { return words_.c_str(); }

 private:
  std::string option_;
  std::string words_;
};

// The study of the design `inputs` with the parts `choice` and figures `data`: the
// nominal parts the report's (or the chosen), each tolerance as multipliers of its
// nominal value (an absolute one divided by it), the ambient range as a dimension
// of its own, the limits, and the loop designed at Vin_min and the design's load
// (none when it can't be: `loopProblem` says why). Throws ToleranceError for a
// tolerance on a figure not given or that would take it out of its range, and
// FloatingPointFault when the nominal design has no solution.
//   Ex: L1=±20% on the defaults -> one dimension L1, 0.8 .. 1.2 around 1
struct BuiltStudy {
  ToleranceStudy study;
  std::optional<LoopProblem> loopProblem;
};
BuiltStudy BuildStudy(const DesignInputs& inputs, const PartChoice& choice, const PartData& data,
                      const ToleranceRequest& request);

}  // namespace sepic
