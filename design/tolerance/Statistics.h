#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sepic {

// The statistics of one figure over a stream of samples, in memory that does not grow
// with their number: count, mean and the sum of squared deviations by Welford's update
// (merged by Chan's pairwise rule), the least and the greatest, and a histogram of
// kHistogramBins equal bins over a range fixed before the first sample (the worst
// case's), with the samples below and above it counted apart. The percentiles come
// from the histogram, interpolated within a bin: exact to a bin's width, which the
// JSON states. Merging two in a fixed order gives the same bits however the samples
// were split, as long as the splits are the same: a run merges fixed blocks in order.
inline constexpr std::size_t kHistogramBins = 4096;

class FigureStatistics {
 public:
  FigureStatistics() = default;
  FigureStatistics(double low, double high);

  void Add(double value);
  void Merge(const FigureStatistics& other);

  std::uint64_t count() const { return count_; }
  double mean() const { return count_ ? mean_ : NAN; }
  // The sample standard deviation (N - 1); 0 for one sample.
  double deviation() const;
  double least() const { return count_ ? least_ : NAN; }
  double greatest() const { return count_ ? greatest_ : NAN; }
  double low() const { return low_; }
  double high() const { return high_; }
  // The value below which a share `p` (0..1) of the samples lies.
  //   Ex: 1000 samples uniform on [0, 1) over the range [0, 1] -> Percentile(0.5) ~ 0.5
  double Percentile(double p) const;
  // The histogram's counts in `bins` equal bins over [low, high] (a divisor of
  // kHistogramBins), the samples outside the range in the first and the last.
  std::vector<std::uint64_t> Histogram(std::size_t bins) const;

 private:
  std::uint64_t count_ = 0;
  double mean_ = 0, squares_ = 0;
  double least_ = 0, greatest_ = 0;
  double low_ = 0, high_ = 0;
  std::uint64_t below_ = 0, above_ = 0;
  std::vector<std::uint64_t> bins_;
};

}  // namespace sepic
