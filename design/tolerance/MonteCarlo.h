#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "design/tolerance/Statistics.h"
#include "design/tolerance/Study.h"
#include "design/tolerance/WorstCase.h"

namespace sepic {

// How many samples a run may take: ten million is an hour of one core and more than
// any yield needs (the rule of three puts 3e-7 on a run without a failure).
inline constexpr std::uint64_t kMostSamples = 10'000'000;
inline constexpr unsigned kMostThreads = 256;
// The samples are drawn, rated and merged in blocks of this many, in index order.
inline constexpr std::uint64_t kBlockSamples = 256;

struct MonteCarloPlan {
  std::uint64_t samples = 10'000;
  std::uint64_t seed = 1;
  unsigned threads = 1;
};

struct MonteCarloSummary {
  std::uint64_t samples = 0;     // drawn (all of the plan's unless the output stopped)
  std::uint64_t noSolution = 0;  // counted, never rated
  std::uint64_t runaway = 0;     // of those with a solution
  std::uint64_t withinEveryLimit = 0;
  std::array<std::uint64_t, kLimitCount> broken{};
  std::array<FigureStatistics, kFigureCount> figures;
  std::optional<FloatingPointFault> firstFault;  // the lowest-numbered sample's without a solution
  std::uint64_t firstFaultIndex = 0;
};

// One block of samples as it is merged: the first one's index, each sample's values
// and outcome. Returns false to stop the run (the output failed).
using SampleBlockVisit = std::function<bool(std::uint64_t first, const std::vector<std::vector<double>>&,
                                            const std::vector<SampleOutcome>&)>;

// Draws plan.samples samples (DrawSample), rates each (EvaluateSample) on plan.threads
// threads and merges their blocks in index order: the same seed gives the same
// summary, bit for bit, for any number of threads. Each figure's histogram spans
// what the worst case saw, widened by a tenth either way. `visit` sees every block in
// index order (may be empty). Where threads can't be started, the calling thread
// does the work.
MonteCarloSummary RunMonteCarlo(const ToleranceStudy& study, const WorstCase& worst,
                                const MonteCarloPlan& plan, const SampleBlockVisit& visit);

}  // namespace sepic
