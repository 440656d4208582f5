#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "report/FormatGeneral.h"

namespace {

// Values of the kind a report holds: rounded results, echoed inputs, a few extremes.
constexpr double kReportValues[] = {
    12.5, 250000, 0.2319, 3183, 1e-5,    69.58, 1.23456789012346e15,     0.13, -0.01, 5, 0.0001, 47.2, 1.5e-6,
    3.3,  100000, 0.86,   2.35, 1.0 / 3, 1e100, 4.9406564584124654e-324,
};

void BM_FormatGeneral(benchmark::State& state) {
  for (auto _ : state) {
    for (double x : kReportValues) {
      std::u16string text = sepic::FormatGeneral(x, u'.');
      benchmark::DoNotOptimize(text);
    }
  }
  state.SetItemsProcessed(state.iterations() * std::size(kReportValues));
}
BENCHMARK(BM_FormatGeneral);

// The C library's general format with the same precision, into a stack buffer.
void BM_SnprintfG15(benchmark::State& state) {
  char buffer[32];
  for (auto _ : state) {
    for (double x : kReportValues) {
      const int length = std::snprintf(buffer, sizeof buffer, "%.15G", x);
      benchmark::DoNotOptimize(length);
      benchmark::DoNotOptimize(buffer);
    }
  }
  state.SetItemsProcessed(state.iterations() * std::size(kReportValues));
}
BENCHMARK(BM_SnprintfG15);

}  // namespace
