// The "Air Diffusion" chart of the SL-40 and SL-50 windows: every jet traced
// along its path and its envelopes contoured. Budget: under 10 ms per chart.

#include "bench/BenchExamples.h"
#include "slots/SlotChart.h"

#include <benchmark/benchmark.h>

namespace {

using orx::model::DesignState;

using orx::bench::example;

void chart(benchmark::State& run, const DesignState& design) {
    const orx::model::NumberFormat format('.');
    for (auto _ : run) {
        benchmark::DoNotOptimize(orx::slots::slotChart(design, format));
    }
}

void BM_CeilingCoolingChartOfTwoJets(benchmark::State& run) {
    chart(run, example("slots-open-plan-office.orx"));
}
void BM_VerticalHeatingChart(benchmark::State& run) {
    chart(run, example("slots-shop-window.orx"));
}

BENCHMARK(BM_CeilingCoolingChartOfTwoJets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerticalHeatingChart)->Unit(benchmark::kMillisecond);

} // namespace
