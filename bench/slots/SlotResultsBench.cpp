// The whole Results text of the SL-40 and SL-50 windows (jet lines,
// pressure drop, sound power and the room sound pressure of every diffuser)
// on the product databases beside the program. Budget: under 1 ms per text.

#include "bench/BenchExamples.h"
#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "slots/SlotKit.h"

#include <benchmark/benchmark.h>

namespace {

using orx::model::DesignState;

using orx::bench::example;

void resultsText(benchmark::State& run, const DesignState& design) {
    const orx::engine::SqliteProductData data(orx::engine::dataFolder());
    const orx::model::NumberFormat format('.');
    const auto window = orx::slots::slotWindowContent(design, data, format);
    for (auto _ : run) {
        benchmark::DoNotOptimize(window->sheet());
    }
}

void BM_OfficeCooledByFourSl40(benchmark::State& run) {
    resultsText(run, example("slots-open-plan-office.orx"));
}
void BM_ShopWindowHeatedBySixSl50(benchmark::State& run) {
    resultsText(run, example("slots-shop-window.orx"));
}

BENCHMARK(BM_OfficeCooledByFourSl40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShopWindowHeatedBySixSl50)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
