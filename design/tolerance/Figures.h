#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "design/analysis/PointRatings.h"
#include "design/analysis/Unit.h"
#include "design/losses/StageLosses.h"

namespace sepic {

// The figures a tolerance study rates every sample by, each its worst over the three
// source voltages (the highest; the efficiency and the margins the lowest): every
// rating but Vin, every loss, the temperatures and the loop's margins.
enum class FigureSource { Rating, Loss, Temperature, Loop };
enum class FigureSense { Highest, Lowest };  // which end is the worse one

// The temperatures: the switch's and the diode's junctions, the windings' hot spots.
inline constexpr std::array<const char*, 4> kTemperatureNames{"Tj_sw", "Tj_d", "T_L1", "T_L2"};
// The loop at Vin_min and the design's load, with the nominal design's compensator:
// the margins and the least-damped closed-loop pole's damping (-Re s / |s|; at or
// below 0 the loop is unstable).
inline constexpr std::array<const char*, 4> kLoopFigureNames{"fc", "pm", "gm", "damping"};

struct FigureField {
  const char* name;
  FigureSource source;
  std::size_t index;  // into kRatingFields, kLossFields, kTemperatureNames or kLoopFigureNames
  Unit unit;          // Unit::None for the temperatures (°C), the phase (deg), the gain (dB)
  FigureSense worst;
};

inline constexpr std::size_t kFigureCount =
    (kRatingCount - 1) + kLossCount + kTemperatureNames.size() + kLoopFigureNames.size();

constexpr std::array<FigureField, kFigureCount> MakeFigureFields() {
  std::array<FigureField, kFigureCount> rows{};
  std::size_t n = 0;
  for (std::size_t i = 1; i < kRatingCount; ++i) {  // Vin is the source's, not the sample's
    rows[n++] = {kRatingFields[i].name, FigureSource::Rating, i, kRatingFields[i].unit, FigureSense::Highest};
  }
  for (std::size_t i = 0; i < kLossCount; ++i) {
    const bool efficiency = kLossFields[i].group == LossGroup::Efficiency;
    rows[n++] = {kLossFields[i].name, FigureSource::Loss, i, efficiency ? Unit::Percent : Unit::Watt,
                 efficiency ? FigureSense::Lowest : FigureSense::Highest};
  }
  for (std::size_t i = 0; i < kTemperatureNames.size(); ++i) {
    rows[n++] = {kTemperatureNames[i], FigureSource::Temperature, i, Unit::None, FigureSense::Highest};
  }
  rows[n++] = {"fc", FigureSource::Loop, 0, Unit::Hertz, FigureSense::Lowest};
  rows[n++] = {"pm", FigureSource::Loop, 1, Unit::None, FigureSense::Lowest};
  rows[n++] = {"gm", FigureSource::Loop, 2, Unit::None, FigureSense::Lowest};
  rows[n++] = {"damping", FigureSource::Loop, 3, Unit::None, FigureSense::Lowest};
  return rows;
}
inline constexpr std::array<FigureField, kFigureCount> kFigureFields = MakeFigureFields();

// A figure's place in kFigureFields by its name; kFigureCount for none.
constexpr std::size_t FigureIndex(const char* name) {
  for (std::size_t i = 0; i < kFigureCount; ++i) {
    if (std::string_view(kFigureFields[i].name) == name) return i;
  }
  return kFigureCount;
}

// The limits a sample is held to (its yield): the figure, which end the limit bounds,
// and whether a figure that could not be rated (a runaway's temperature, a loop with
// no crossover, closed-loop poles not found) breaks it. A strict limit is broken at
// the limit itself too.
struct LimitField {
  const char* name;    // the option that sets it ("dVout" is the design's own input)
  std::size_t figure;  // into kFigureFields
  FigureSense bounds;  // Highest: the figure must stay at or below it
  bool unratedBreaks;
  bool strict = false;
};

inline constexpr auto kLimitFields = std::to_array<LimitField>({
    {"Isat-L1", FigureIndex("IL1_pk"), FigureSense::Highest, true},
    {"Isat-L2", FigureIndex("IL2_pk"), FigureSense::Highest, true},
    {"Vds-rating", FigureIndex("Vsw"), FigureSense::Highest, true},
    {"Vr-rating", FigureIndex("Vd_rev"), FigureSense::Highest, true},
    {"dVout", FigureIndex("Vout_ripple"), FigureSense::Highest, true},
    // Every closed-loop pole in the left half plane: the least damping above 0.
    {"stable", FigureIndex("damping"), FigureSense::Lowest, true, true},
    {"pm-min", FigureIndex("pm"), FigureSense::Lowest, true},
    // No -180 degree crossing below F/2: no gain margin to fall short.
    {"gm-min", FigureIndex("gm"), FigureSense::Lowest, false},
    // Continuous conduction at the lightest load: that load at or above Iout_crit.
    {"load-min", FigureIndex("Iout_crit"), FigureSense::Highest, true},
    {"Tj-max (switch)", FigureIndex("Tj_sw"), FigureSense::Highest, true},
    {"Tj-max (diode)", FigureIndex("Tj_d"), FigureSense::Highest, true},
});
inline constexpr std::size_t kLimitCount = kLimitFields.size();

// A limit's place in kLimitFields by its name; kLimitCount for none.
//   Ex: LimitIndex("stable") -> 5
constexpr std::size_t LimitIndex(std::string_view name) {
  for (std::size_t i = 0; i < kLimitCount; ++i) {
    if (name == kLimitFields[i].name) return i;
  }
  return kLimitCount;
}

}  // namespace sepic
