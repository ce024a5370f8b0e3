// The "Air diffusion" chart of the nozzle windows as drawing primitives (the
// jet boundaries traced from the jet model and the room frame): what every
// showing of the chart page, the report and `orx chart` compute before
// painting. Budget: under 10 ms per chart.

#include "bench/BenchExamples.h"
#include "nozzles/NozzleChart.h"

#include <benchmark/benchmark.h>

namespace {

using orx::bench::example;

void chart(benchmark::State& run, const char* name) {
    const orx::model::DesignState design = example(name);
    const orx::model::NumberFormat format('.');
    for (auto _ : run) {
        benchmark::DoNotOptimize(orx::nozzles::nozzleChart(design, format));
    }
}

void BM_ChartWallsCooling(benchmark::State& run) {
    chart(run, "nozzles-hall-walls.orx");
}
void BM_ChartOppositeWalls(benchmark::State& run) {
    chart(run, "nozzles-hall-opposite.orx");
}
void BM_ChartDuct(benchmark::State& run) {
    chart(run, "nozzles-hall-duct.orx");
}
void BM_ChartCeilingHeating(benchmark::State& run) {
    chart(run, "nozzles-hall-ceiling-heating.orx");
}

BENCHMARK(BM_ChartWallsCooling)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartOppositeWalls)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartDuct)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartCeilingHeating)->Unit(benchmark::kMillisecond);

} // namespace
