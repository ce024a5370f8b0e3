// The SL-10, SL-20 and SL-30 window: the Results text (every jet function,
// the pressure drop and the sound from the product tables) and the "Air
// Diffusion" chart. Budgets: under 1 ms per text, under 10 ms per chart.

#include "bench/BenchExamples.h"
#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "slots/SmallSlotKit.h"

#include <benchmark/benchmark.h>

namespace {

using orx::model::DesignState;

using orx::bench::example;

template <typename Page> void page(benchmark::State& run, const char* name, Page compute) {
    const DesignState design = example(name);
    const orx::engine::SqliteProductData data(orx::engine::dataFolder());
    orx::slots::SmallSlotKit kit(design, data, orx::model::NumberFormat('.'));
    for (auto _ : run) {
        benchmark::DoNotOptimize(compute(kit));
    }
}

void BM_SmallSlotCeilingResults(benchmark::State& run) {
    page(run, "slots-small-classroom.orx", [](auto& kit) { return kit.sheet(); });
}
void BM_SmallSlotWallHeatingResults(benchmark::State& run) {
    page(run, "slots-small-shop-heating.orx", [](auto& kit) { return kit.sheet(); });
}
void BM_SmallSlotCeilingChart(benchmark::State& run) {
    page(run, "slots-small-classroom.orx",
         [](auto& kit) { return kit.chart(orx::results::kChartImage); });
}
void BM_SmallSlotWallHeatingChart(benchmark::State& run) {
    page(run, "slots-small-shop-heating.orx",
         [](auto& kit) { return kit.chart(orx::results::kChartImage); });
}

BENCHMARK(BM_SmallSlotCeilingResults)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallSlotWallHeatingResults)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallSlotCeilingChart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallSlotWallHeatingChart)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
