// One whole report for the window's defaults, from the thirteen texts to the
// Windows-1251 bytes: what one press of "Ок" computes, in-process. bench/web.sh runs
// it in a build on the software extended arithmetic to weigh the page's report against.
#include <benchmark/benchmark.h>

#include "command/CalculateAndReport.h"

namespace sepic {
namespace {

void BM_ReportBytes(benchmark::State& state) {
  const FieldTexts texts = DefaultFieldTexts();
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReportBytes(texts, u'.', ReportEncoding::Cp1251, kDefaultLanguage));
  }
}
BENCHMARK(BM_ReportBytes);

}  // namespace
}  // namespace sepic
