/*
 * Gathers a figure's samples one by one into running moments, extremes and a fixed-range
 * histogram, and reads the deviation, percentiles and coarser histograms back from those. Blocks
 * gathered apart are joined by Merge, which expects both to have the same range because it adds
 * bins by index.
 */
#include "design/tolerance/Statistics.h"

#include <algorithm>

namespace sepic {

FigureStatistics::FigureStatistics(double low, double high)
    : low_(low), high_(high), bins_(kHistogramBins, 0) {}

void FigureStatistics::Add(double value) {
  ++count_;
  const double delta = value - mean_;
  mean_ += delta / static_cast<double>(count_);
  // The second factor uses the mean just updated. Ex: 2 then 4 -> mean 2 then 3, squares 0 then 2
  // * (4 - 3) = 2
  squares_ += delta * (value - mean_);
  least_ = count_ == 1 ? value : std::min(least_, value);
  greatest_ = count_ == 1 ? value : std::max(greatest_, value);
  if (bins_.empty()) return;
  if (value < low_) {
    ++below_;
  } else if (value > high_) {
    ++above_;
  } else {
    const double span = high_ - low_;
    const double at = span > 0 ? (value - low_) / span * kHistogramBins : 0;
    // A value equal to high_ comes to 4096 and is capped into the last bin, 4095.
    ++bins_[std::min(kHistogramBins - 1, static_cast<std::size_t>(at))];
  }
}

void FigureStatistics::Merge(const FigureStatistics& other) {
  if (other.count_ == 0) return;
  if (count_ == 0) {
    *this = other;
    return;
  }
  const double n = static_cast<double>(count_ + other.count_);
  // Taken before mean_ moves; count_ too must stay the old one until squares_ is done.
  const double delta = other.mean_ - mean_;
  mean_ += delta * static_cast<double>(other.count_) / n;
  squares_ +=
      other.squares_ + delta * delta * static_cast<double>(count_) * static_cast<double>(other.count_) / n;
  count_ += other.count_;
  least_ = std::min(least_, other.least_);
  greatest_ = std::max(greatest_, other.greatest_);
  below_ += other.below_;
  above_ += other.above_;
  for (std::size_t i = 0; i < bins_.size() && i < other.bins_.size(); ++i) bins_[i] += other.bins_[i];
}

double FigureStatistics::deviation() const {
  if (count_ == 0) return NAN;
  return count_ < 2 ? 0 : std::sqrt(std::max(0.0, squares_) / static_cast<double>(count_ - 1));
}

double FigureStatistics::Percentile(double p) const {
  if (count_ == 0) return NAN;
  if (least_ == greatest_) return least_;
  const double target = p * static_cast<double>(count_);
  double seen = static_cast<double>(below_);
  if (target <= seen) return least_;
  const double width = (high_ - low_) / kHistogramBins;
  for (std::size_t i = 0; i < bins_.size(); ++i) {
    const double inBin = static_cast<double>(bins_[i]);
    if (inBin > 0 && seen + inBin >= target) {
      // Ex: bins 1 wide from 0, 8 seen, 4 in bin 10, target 10 -> 10.5
      const double value = low_ + width * (static_cast<double>(i) + (target - seen) / inBin);
      return std::clamp(value, least_, greatest_);
    }
    seen += inBin;
  }
  return greatest_;
}

std::vector<std::uint64_t> FigureStatistics::Histogram(std::size_t bins) const {
  std::vector<std::uint64_t> out(bins, 0);
  if (bins == 0 || bins_.empty()) return out;
  const std::size_t per = kHistogramBins / bins;
  // Ex: 8 bins take 512 each; 10 take 409 each, and the cap puts the 6 left over in the last
  for (std::size_t i = 0; i < bins_.size(); ++i) out[std::min(bins - 1, i / per)] += bins_[i];
  out.front() += below_;
  out.back() += above_;
  return out;
}

}  // namespace sepic
