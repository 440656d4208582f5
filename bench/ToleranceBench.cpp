// The tolerance study's cost: one bare evaluation (the analysis at the three source
// voltages, the losses and the loop's margins with the nominal compensator), what the
// existing commands pay for the same figures (AnalyseStage and DesignLoop), and
// 100,000 Monte Carlo samples on 1 .. the machine's threads (real time, since the
// work is on other threads). bench/tolerance-speed.sh runs it and prints the ratio.
#include <benchmark/benchmark.h>

#include <thread>

#include "design/analysis/StageAnalysis.h"
#include "design/tolerance/MonteCarlo.h"
#include "design/tolerance/Request.h"
#include "design/tolerance/WorstCase.h"

namespace sepic {
namespace {

BuiltStudy DefaultStudy() {
  ToleranceRequest request;
  for (const char* name : {"L1", "L2", "Cp", "Cout"}) request.tolerances.push_back({name, {0.2, 0.2, false}});
  request.thermal.thetaSw = 20;
  request.thermal.rdsTc = 0.005;
  request.ambient = {{0, 70}};
  return BuildStudy(ParseInputs(DefaultFieldTexts()), PartChoice{}, PartData{}, request);
}

void BM_BareEvaluation(benchmark::State& state) {
  const BuiltStudy built = DefaultStudy();
  const std::vector<double> centre = CentreValues(built.study);
  for (auto _ : state) benchmark::DoNotOptimize(EvaluateSample(built.study, centre));
}
BENCHMARK(BM_BareEvaluation);

void BM_AnalyseAndDesignLoop(benchmark::State& state) {
  const DesignInputs inputs = ParseInputs(DefaultFieldTexts());
  for (auto _ : state) {
    benchmark::DoNotOptimize(AnalyseStage(inputs, PartChoice{}));
    benchmark::DoNotOptimize(DesignLoop(inputs, PartChoice{}, LoopOptions{}));
  }
}
BENCHMARK(BM_AnalyseAndDesignLoop);

void BM_WorstCase(benchmark::State& state) {
  const BuiltStudy built = DefaultStudy();
  for (auto _ : state) benchmark::DoNotOptimize(FindWorstCase(built.study));
}
BENCHMARK(BM_WorstCase)->Unit(benchmark::kMillisecond);

void BM_MonteCarlo100k(benchmark::State& state) {
  const BuiltStudy built = DefaultStudy();
  const WorstCase worst = FindWorstCase(built.study);
  MonteCarloPlan plan;
  plan.samples = 100'000;
  plan.threads = static_cast<unsigned>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(RunMonteCarlo(built.study, worst, plan, nullptr));
}
BENCHMARK(BM_MonteCarlo100k)
    ->DenseRange(1, 2, 1)
    ->Arg(4)
    ->Arg(8)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
}  // namespace sepic
