#include "cli/ToleranceOptions.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <system_error>

#include "cli/NumberText.h"
#include "cli/Options.h"
#include "cli/VisibleText.h"
#include "design/tolerance/Thermal.h"

namespace sepic::cli {
namespace {

constexpr double kAbsoluteZero = -273.15;  // °C

// A number above 0 in `unit`.
std::string Positive(std::string_view value, const char* unit, std::optional<double>& into) {
  const std::optional<double> number = StrictNumber(value);
  if (!number) return std::string("takes a number in ") + unit + ", not " + ShownArgument(value);
  if (!(*number > 0)) return std::string("must be above 0 ") + unit + ", not " + ShownArgument(value);
  into = *number;
  return {};
}

std::string Theta(std::string_view value, std::optional<double>& into) {
  return Positive(value, "K/W", into);
}

}  // namespace

std::string ReadTolerance(std::string_view value, std::size_t, Options& options) {
  const std::size_t equals = value.find('=');
  if (equals == std::string_view::npos) return "takes NAME=SPEC (--tol L1=±20%), not " + ShownArgument(value);
  const std::string name(value.substr(0, equals));
  const std::optional<ToleranceTarget> target = FindToleranceTarget(name);
  if (!target) return ShownArgument(name) + " names no part or figure; the names: " + ToleranceTargetNames();
  for (const auto& given : options.tolerance.tolerances) {
    if (given.first == name) return "names " + name + " twice";
  }
  std::string why;
  const std::optional<ToleranceSpec> spec = ParseToleranceSpec(value.substr(equals + 1), why);
  if (!spec) return name + " " + why + ShownArgument(value.substr(equals + 1));
  if (!spec->absolute) {
    if (const std::string problem = ToleranceRangeProblem(*target, 0, spec->below, spec->above);
        !problem.empty()) {
      return name + "=" + ShownArgument(value.substr(equals + 1)) + " " + problem;
    }
  }
  options.tolerance.tolerances.emplace_back(name, *spec);
  return {};
}

std::string ReadDistribution(std::string_view value, std::size_t, Options& options) {
  if (value == "normal") {
    options.tolerance.distribution = Distribution::Normal;
  } else if (value == "uniform") {
    options.tolerance.distribution = Distribution::Uniform;
  } else if (value == "corner") {
    options.tolerance.distribution = Distribution::Corner;
  } else {
    return "is normal, uniform or corner, not " + ShownArgument(value);
  }
  return {};
}

std::string ReadSamples(std::string_view value, std::size_t, Options& options) {
  const std::optional<std::uint64_t> count = StrictCount(value);
  if (!count || *count == 0 || *count > kMostSamples) {
    return "takes a whole number from 1 to " + std::to_string(kMostSamples) + ", not " + ShownArgument(value);
  }
  options.monteCarlo.samples = *count;
  return {};
}

std::string ReadSeed(std::string_view value, std::size_t, Options& options) {
  const std::optional<std::uint64_t> seed = StrictCount(value);
  if (!seed) return "takes a whole number from 0 to 18446744073709551615, not " + ShownArgument(value);
  options.monteCarlo.seed = *seed;
  return {};
}

std::string ReadThreads(std::string_view value, std::size_t, Options& options) {
  const std::optional<std::uint64_t> count = StrictCount(value);
  if (!count || *count == 0 || *count > kMostThreads) {
    return "takes a whole number from 1 to " + std::to_string(kMostThreads) + ", not " + ShownArgument(value);
  }
  options.monteCarlo.threads = static_cast<unsigned>(*count);
  options.threadsGiven = true;
  return {};
}

std::string ReadAmbient(std::string_view value, std::size_t, Options& options) {
  const std::size_t colon = value.find(':');
  const std::optional<double> from =
      colon == std::string_view::npos ? std::nullopt : StrictNumber(value.substr(0, colon));
  const std::optional<double> to =
      colon == std::string_view::npos ? std::nullopt : StrictNumber(value.substr(colon + 1));
  if (!from || !to) return "takes FROM:TO in °C, not " + ShownArgument(value);
  if (*from > *to) return "runs from FROM up to TO; " + ShownArgument(value) + " runs backwards";
  if (*from <= kAbsoluteZero || *to >= kRunawayCap) {
    return "must lie above -273.15 °C and below " + std::to_string(static_cast<int>(kRunawayCap)) + " °C";
  }
  options.tolerance.ambient = {*from, *to};
  return {};
}

std::string ReadThetaSwitch(std::string_view v, std::size_t, Options& o) {
  return Theta(v, o.tolerance.thermal.thetaSw);
}
std::string ReadThetaDiode(std::string_view v, std::size_t, Options& o) {
  return Theta(v, o.tolerance.thermal.thetaD);
}
std::string ReadThetaL1(std::string_view v, std::size_t, Options& o) {
  return Theta(v, o.tolerance.thermal.thetaL1);
}
std::string ReadThetaL2(std::string_view v, std::size_t, Options& o) {
  return Theta(v, o.tolerance.thermal.thetaL2);
}

std::string ReadRdsTc(std::string_view value, std::size_t, Options& options) {
  const std::optional<double> number = StrictNumber(value);
  if (!number || *number < 0) {
    return "takes a factor per kelvin (0.005) or an exponent (2.3) at or above 0, not " +
           ShownArgument(value);
  }
  options.tolerance.thermal.rdsTc = *number;
  return {};
}

std::string ReadVfTc(std::string_view value, std::size_t, Options& options) {
  const std::optional<double> number = StrictNumber(value);
  if (!number) return "takes a number in V/K (-0.002), not " + ShownArgument(value);
  options.tolerance.thermal.vfTc = *number;
  return {};
}

std::string ReadLoadMin(std::string_view v, std::size_t, Options& o) {
  if (std::string problem = Positive(v, "times Iout", o.tolerance.loadMin); !problem.empty()) return problem;
  // The least load is a share of the design's: above it there is nothing lighter to check.
  if (!(*o.tolerance.loadMin <= 1)) {
    o.tolerance.loadMin.reset();
    return "must be at most 1 (the design's own load), not " + ShownArgument(v);
  }
  return {};
}
std::string ReadIsatL1(std::string_view v, std::size_t, Options& o) {
  return Positive(v, "A", o.tolerance.IsatL1);
}
std::string ReadIsatL2(std::string_view v, std::size_t, Options& o) {
  return Positive(v, "A", o.tolerance.IsatL2);
}
std::string ReadVdsRating(std::string_view v, std::size_t, Options& o) {
  return Positive(v, "V", o.tolerance.VdsRating);
}
std::string ReadVrRating(std::string_view v, std::size_t, Options& o) {
  return Positive(v, "V", o.tolerance.VrRating);
}

std::string ReadPmMin(std::string_view value, std::size_t, Options& options) {
  const std::optional<double> number = StrictNumber(value);
  if (!number || !(*number > 0 && *number < 180)) {
    return "takes degrees above 0 and below 180, not " + ShownArgument(value);
  }
  options.tolerance.pmMin = *number;
  return {};
}

std::string ReadTjMax(std::string_view value, std::size_t, Options& options) {
  const std::optional<double> number = StrictNumber(value);
  if (!number || !(*number > kAbsoluteZero)) return "takes a temperature in °C, not " + ShownArgument(value);
  options.tolerance.TjMax = *number;
  return {};
}

}  // namespace sepic::cli
