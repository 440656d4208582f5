// The whole computation for the window's defaults and for inputs whose ratios never
// settle (every pass does full work either way: there is no early exit).
#include <benchmark/benchmark.h>

#include "design/ComputeDesign.h"

namespace sepic {
namespace {

void BM_ComputeDesign(benchmark::State& state, DesignInputs inputs) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(inputs);
    benchmark::DoNotOptimize(ComputeDesign(inputs));
  }
}

BENCHMARK_CAPTURE(BM_ComputeDesign, defaults,
                  DesignInputs{12, 12.5, 13, 25, 0.01, 5, 0.05, 0.05, 0.01, 0.01, 0.4, 5, 250000});
BENCHMARK_CAPTURE(BM_ComputeDesign, unsettled,
                  DesignInputs{12, 12.5, 13, 25, 0.01, 5, 1, 0.05, 0.01, 0.01, 0.4, 5, 250000});

}  // namespace
}  // namespace sepic
