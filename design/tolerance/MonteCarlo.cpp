/*
 * Workers claim block numbers from an atomic counter, rate those samples without holding the lock,
 * then wait their turn to add the block to one shared summary. The count of merged blocks decides
 * whose turn it is; it, the stop flag and the summary are touched only under the mutex while
 * workers run. The calling thread is a worker too, so a run with no helpers takes the same path.
 */
#include "design/tolerance/MonteCarlo.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace sepic {
namespace {

constexpr double kRangeMargin = 0.1;

MonteCarloSummary EmptySummary(const WorstCase& worst) {
  MonteCarloSummary summary;
  for (std::size_t i = 0; i < kFigureCount; ++i) {
    const FigureWorst& f = worst.figures[i];
    // A NaN lowest gives the empty range 0 to 0. Otherwise, for 10 to 20, the span is 10 and the
    // histogram runs from 9 to 21.
    const double span = std::isnan(f.lowest) ? 0 : f.highest - f.lowest;
    summary.figures[i] = std::isnan(f.lowest) ? FigureStatistics(0, 0)
                                              : FigureStatistics(f.lowest - kRangeMargin * span,
                                                                 f.highest + kRangeMargin * span);
  }
  return summary;
}

struct Block {
  std::vector<std::vector<double>> values;
  std::vector<SampleOutcome> outcomes;
};

Block RateBlock(const ToleranceStudy& study, const MonteCarloPlan& plan, std::uint64_t first,
                std::uint64_t count) {
  Block block;
  for (std::uint64_t i = first; i < first + count; ++i) {
    block.values.push_back(DrawSample(study, plan.seed, i));
    block.outcomes.push_back(EvaluateSample(study, block.values.back()));
  }
  return block;
}

void Tally(MonteCarloSummary& summary, const MonteCarloSummary& empty, std::uint64_t first,
           const Block& block) {
  MonteCarloSummary part = empty;  // the block's statistics, merged whole so that the order is the blocks'
  for (std::size_t s = 0; s < block.outcomes.size(); ++s) {
    const SampleOutcome& outcome = block.outcomes[s];
    ++summary.samples;
    if (outcome.fault) {
      ++summary.noSolution;
      if (!summary.firstFault) {
        summary.firstFault = outcome.fault;
        // Blocks arrive in index order, so the first fault met is the lowest-numbered one.
        summary.firstFaultIndex = first + s;
      }
      // A faulted sample stays in the sample count but reaches no limit or figure.
      continue;
    }
    if (outcome.runaway) ++summary.runaway;
    bool within = true;
    for (std::size_t i = 0; i < kLimitCount; ++i) {
      // One sample may break several limits, so these counts can add up to more than the failing
      // samples.
      if (outcome.broken[i]) ++summary.broken[i], within = false;
    }
    if (within) ++summary.withinEveryLimit;
    for (std::size_t i = 0; i < kFigureCount; ++i) {
      if (!std::isnan(outcome.figures[i])) part.figures[i].Add(outcome.figures[i]);
    }
  }
  for (std::size_t i = 0; i < kFigureCount; ++i) summary.figures[i].Merge(part.figures[i]);
}

}  // namespace

MonteCarloSummary RunMonteCarlo(const ToleranceStudy& study, const WorstCase& worst,
                                const MonteCarloPlan& plan, const SampleBlockVisit& visit) {
  const MonteCarloSummary empty = EmptySummary(worst);
  MonteCarloSummary summary = empty;
  // Rounds up: 10000 samples make 40 blocks, the last starting at 9984 and holding 16.
  const std::uint64_t blocks = (plan.samples + kBlockSamples - 1) / kBlockSamples;
  std::atomic<std::uint64_t> next{0};
  std::mutex mutex;
  std::condition_variable merged;
  std::uint64_t mergedBlocks = 0;
  bool stopped = false;

  const auto work = [&] {
    for (;;) {
      const std::uint64_t b = next.fetch_add(1);
      if (b >= blocks) return;
      const std::uint64_t first = b * kBlockSamples;
      const Block block = RateBlock(study, plan, first, std::min(kBlockSamples, plan.samples - first));
      std::unique_lock<std::mutex> lock(mutex);
      // Numbers are claimed without gaps, so the block awaited here already belongs to some
      // worker. Each worker holds at most one finished block.
      merged.wait(lock, [&] { return mergedBlocks == b || stopped; });
      if (stopped) return;
      Tally(summary, empty, first, block);
      if (visit && !visit(first, block.values, block.outcomes)) stopped = true;
      ++mergedBlocks;
      // Each waiter awaits a different number, so waking just one could wake the wrong one.
      merged.notify_all();
      if (stopped) return;
    }
  };
  std::vector<std::thread> helpers;
  for (unsigned t = 1; t < std::max(1u, plan.threads); ++t) {
    try {
      helpers.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // no threads here: the calling thread takes what is left
    }
  }
  work();
  // The helpers use this function's locals by reference, so they must end before it returns.
  for (std::thread& helper : helpers) helper.join();
  return summary;
}

}  // namespace sepic
