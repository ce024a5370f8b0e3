// The "Air diffusion" chart of the grille window as drawing primitives (the
// jet boundaries traced from the jet kernel, the spreading along the
// surfaces and the room frame): what every showing of the chart page, the
// report and `orx chart` compute before painting.

#include "bench/BenchExamples.h"
#include "grilles/GrilleChart.h"

#include <benchmark/benchmark.h>

namespace {

using orx::bench::example;

void chart(benchmark::State& run, const char* project) {
    const orx::model::DesignState design = example(project);
    const orx::model::NumberFormat format('.');
    for (auto _ : run) {
        benchmark::DoNotOptimize(orx::grilles::grilleChart(design, format));
    }
}

void BM_ClassroomChart(benchmark::State& run) {
    chart(run, "grilles-classroom.orx");
}
void BM_HallChart(benchmark::State& run) {
    chart(run, "grilles-hall.orx");
}

BENCHMARK(BM_ClassroomChart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HallChart)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
