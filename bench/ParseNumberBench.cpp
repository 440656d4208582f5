#include <benchmark/benchmark.h>

#include <array>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "design/ParseNumber.h"

namespace {

// What users type into the fields.
const std::array<std::string, 16> kFieldTexts = {
    // The window's defaults.
    "12",
    "12.5",
    "13",
    "25",
    "0.01",
    "5",
    "0.05",
    "0.4",
    "250000",
    // Exponents, signs, a comma and longer digit strings.
    "2.5e6",
    "1e-3",
    "-0.5",
    "1,5",
    "3.14159265358979",
    "12345678901234567890",
    "0.000123456789",
};

void BM_ParseNumber(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& text : kFieldTexts) benchmark::DoNotOptimize(sepic::ParseNumber(text));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kFieldTexts.size()));
}
BENCHMARK(BM_ParseNumber);

// The C library's conversion on the same texts, in the "C" locale, for comparison.
void BM_Strtod(benchmark::State& state) {
  std::setlocale(LC_NUMERIC, "C");
  for (auto _ : state) {
    for (const std::string& text : kFieldTexts) benchmark::DoNotOptimize(std::strtod(text.c_str(), nullptr));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kFieldTexts.size()));
}
BENCHMARK(BM_Strtod);

}  // namespace
