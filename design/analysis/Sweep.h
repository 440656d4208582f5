#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

#include "design/DesignInputs.h"
#include "design/analysis/OperatingPoint.h"
#include "design/analysis/PartsInUse.h"
#include "design/analysis/PointRatings.h"
#include "platform/numeric/FloatingPointFault.h"

namespace sepic {

// `count` evenly spaced values from `from` to `to`, both included and exactly as given
// (one value: `from`). Finite ends give finite values, even where `to - from` would
// overflow (-1e308 to 1e308), and none outside the ends.
//   Ex: SweepAxis{1e-5, 3e-5, 3}.At(2) -> 3e-5   SweepAxis{-1e308, 1e308, 3}.At(1) -> 0
struct SweepAxis {
  double from = 0;
  double to = 0;
  std::uint64_t count = 1;

  double At(std::uint64_t index) const {
    if (count < 2) return from;
    return std::lerp(from, to, static_cast<double>(index) / static_cast<double>(count - 1));
  }
};

// What a sweep came to: the points it visited and how many of them faulted.
struct SweepTally {
  std::uint64_t visited = 0;
  std::uint64_t faulted = 0;

  // Every point faulted: the sweep computed nothing, and ends as a failure with
  // kEveryPointFaulted.
  bool EveryPointFaulted() const { return visited > 0 && faulted == visited; }
};
inline constexpr char kEveryPointFaulted[] =
    "every point of the sweep faulted (each row says at which quantity)";

// Which operating points a sweep visits: each source voltage (the axis, or the design's
// Vin_min, Vin_typ, Vin_max when there is none), and at each every load, as a fraction
// of the design's Iout. The default: a tenth of Iout to Iout in ten steps.
struct SweepPlan {
  std::optional<SweepAxis> vin;
  SweepAxis loadFraction{0.1, 1.0, 10};
};

// One operating point of a sweep with the parts fixed: the report's computation for
// that source voltage and load gives the duty and the ratio; below the critical load
// the duty is the one that holds Vout in discontinuous conduction and the ratio is
// Iin / Iout. The report's five losses and the efficiency with them are those of the
// point's waveforms in either mode (RMS currents, ripple included): without part data
// KPD is KPD_total, and it has no step where the mode changes. With a source
// resistance the ratio is SourceRatio's (design/analysis/SourceDrop.h).
struct SweepPoint {
  double Vin = 0;
  double Iout = 0;
  std::optional<FloatingPointFault> fault;               // set: nothing else below holds
  bool continuous = false;                               // false: discontinuous conduction
  double Aa = 0;                                         // loss-aware conversion ratio
  double Pcp = 0, Psw = 0, Prl1 = 0, Prl2 = 0, Pd1 = 0;  // W, with the waveforms' RMS currents
  double KPD = 0;                                        // efficiency with these losses alone, percent
  PointRatings ratings;
  WindingCurrents rises;    // each winding's signed current change while the switch conducts
  WindingCurrents closing;  // each winding's current as the switch closes
  LossBreakdown losses;     // every part's, by kind
};

// The point at source voltage `vin` and load `iout`: a design of `inputs` with all three
// source voltages at `vin` and the load at `iout`, rated with `parts`. A fault is kept
// in the point, never thrown.
SweepPoint EvaluateSweepPoint(const DesignInputs& inputs, const StageParts& stage, double vin, double iout);
// The same with parts that have no data-sheet figures.
SweepPoint EvaluateSweepPoint(const DesignInputs& inputs, const PartsInUse& parts, double vin, double iout);

// Calls `visit(point)` for every point of `plan`, source voltage by source voltage, load
// by load within each, until it returns false; one point at a time, so memory does not
// grow with their number. Returns the tally of the points visited.
template <typename Visit>
SweepTally ForEachSweepPoint(const DesignInputs& inputs, const StageParts& stage, const SweepPlan& plan,
                             Visit&& visit) {
  const double designVoltages[] = {inputs.Vin_min, inputs.Vin_typ, inputs.Vin_max};
  const std::uint64_t vinCount = plan.vin ? plan.vin->count : 3;
  SweepTally tally;
  for (std::uint64_t v = 0; v < vinCount; ++v) {
    const double vin = plan.vin ? plan.vin->At(v) : designVoltages[v];
    for (std::uint64_t l = 0; l < plan.loadFraction.count; ++l) {
      // The fraction times the load, so that the ends are the design's load times FROM
      // and TO exactly, and a load too large for a double faults at its own point only.
      const SweepPoint point = EvaluateSweepPoint(inputs, stage, vin, plan.loadFraction.At(l) * inputs.Iout);
      ++tally.visited;
      if (point.fault) ++tally.faulted;
      if (!visit(point)) return tally;
    }
  }
  return tally;
}

template <typename Visit>
SweepTally ForEachSweepPoint(const DesignInputs& inputs, const PartsInUse& parts, const SweepPlan& plan,
                             Visit&& visit) {
  return ForEachSweepPoint(inputs, StageParts(inputs, parts, {}), plan, visit);
}

}  // namespace sepic
