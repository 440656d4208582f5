#pragma once

#include <array>
#include <optional>

#include "design/analysis/Sweep.h"

namespace sepic {

// The figures of a sweep row after Vin, Iout and ccm, in output order: the duty, the
// ratio, each loss, the efficiency (percent), the other ratings, then every part's loss
// by kind, their total and the efficiency with them (KPD_total).
struct SweepColumn {
  const char* name;
  double SweepPoint::*member;    // a figure of the report's computation at the point, or
  double PointRatings::*rating;  // a rating, or
  double LossBreakdown::*loss;   // a loss
  // The figure repeats from row to row (kRepeatingColumns): its text is worth keeping.
  bool repeats = false;
  // The figure at `point`.
  double At(const SweepPoint& point) const {
    return member ? point.*member : rating ? point.ratings.*rating : point.losses.*loss;
  }
  // The figure, or nothing at a fault.
  std::optional<double> ValueAt(const SweepPoint& point) const;
};

// The columns whose figures repeat from row to row, as Vin and Iout do: the diode's
// average current and the report's losses in L2 and the diode follow from the load
// alone, the same at every source voltage; the gate loss is the same at every point.
inline constexpr const char* kRepeatingColumns[] = {"Id_avg", "Prl2", "Pd1", "Pgate"};

// The figures of the report's computation (D, Aa, five losses, KPD), the ratings but Vin
// and D, the losses.
inline constexpr std::size_t kSweepColumnCount = 8 + kRatingCount - 2 + kLossCount;
const std::array<SweepColumn, kSweepColumnCount>& SweepColumns();

}  // namespace sepic
