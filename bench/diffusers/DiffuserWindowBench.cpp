// The whole Results text (jets, pressure drop, sound power and the room
// sound pressure of every diffuser) and the "Air diffusion" chart as drawing
// primitives of each formula-based diffuser window, on the product databases
// beside the program. Budgets: under 1 ms per text, under 10 ms per chart.

#include "bench/BenchExamples.h"
#include "diffusers/DiffuserCatalogue.h"
#include "diffusers/DiffuserChart.h"
#include "diffusers/DiffuserResultsText.h"
#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"

#include <benchmark/benchmark.h>

namespace {

using orx::model::DesignState;
namespace diffusers = orx::diffusers;

using orx::bench::example;

// The office (TForm21, RX-30 CC) with the model of another window in the
// same grid of four.
DesignState office(int type, int size, double Vol, double regulation = 100.0) {
    DesignState state = example("diffusers-office.orx");
    state.diffuser.type = type;
    state.diffuser.size = size;
    state.diffuser.Vol = Vol;
    state.diffuser.regulation = regulation;
    state.diffuser.registerType = diffusers::workingRegister(type, state.diffuser.registerType);
    return state;
}

DesignState window(int form) {
    switch (form) {
    case 20:
        return office(diffusers::kRx70, 1, 60.0, 80.0);
    case 21:
        return example("diffusers-office.orx");
    case 22:
        return office(diffusers::kRx20Cc, 0, 90.0);
    case 23:
        return office(diffusers::kRx30, 3, 150.0);
    case 24:
        return office(diffusers::kRx10, 3, 80.0, 60.0);
    default:
        return example("diffusers-meeting-room.orx");
    }
}

void BM_ResultsText(benchmark::State& run) {
    const DesignState design = window(static_cast<int>(run.range(0)));
    const orx::engine::SqliteProductData data(orx::engine::dataFolder());
    const orx::model::NumberFormat format('.');
    for (auto _ : run) {
        benchmark::DoNotOptimize(diffusers::diffuserResultsText(design, data, format));
    }
}

void BM_Chart(benchmark::State& run) {
    const DesignState design = window(static_cast<int>(run.range(0)));
    const orx::model::NumberFormat format('.');
    for (auto _ : run) {
        benchmark::DoNotOptimize(diffusers::diffuserChart(design, format));
    }
}

// The argument is the number of the window: 20 for TForm20 and so on.
BENCHMARK(BM_ResultsText)->DenseRange(20, 25)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Chart)->DenseRange(20, 25)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
