// The whole Results text (jets, pressure drop, sound power and the room
// sound pressure of every diffuser) and the "Air diffusion" chart as drawing
// primitives of each formula-based diffuser window, on the product databases
// beside the program. Budgets: under 1 ms per text, under 10 ms per chart.

#include "bench/BenchExamples.h"
#include "diffusers/DiffuserCatalogue.h"
#include "diffusers/DiffuserChart.h"
#include "diffusers/DiffuserKit.h"
#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"

#include <benchmark/benchmark.h>

namespace {

using orx::model::DesignState;
namespace diffusers = orx::diffusers;

using orx::bench::example;

// The office (RX-30 CC) with the model of another formula window in the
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

// A design for the window of each formula model: the office's grid with
// the model, the meeting room for the CQ-10.
DesignState window(int model) {
    switch (model) {
    case diffusers::kRx70:
        return office(diffusers::kRx70, 1, 60.0, 80.0);
    case diffusers::kRx30Cc:
        return example("diffusers-office.orx");
    case diffusers::kRx20Cc:
        return office(diffusers::kRx20Cc, 0, 90.0);
    case diffusers::kRx30:
        return office(diffusers::kRx30, 3, 150.0);
    case diffusers::kRx10:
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
        benchmark::DoNotOptimize(diffusers::diffuserWindowContent(design, data, format)->sheet());
    }
}

void BM_Chart(benchmark::State& run) {
    const DesignState design = window(static_cast<int>(run.range(0)));
    const orx::model::NumberFormat format('.');
    for (auto _ : run) {
        benchmark::DoNotOptimize(diffusers::diffuserChart(design, format));
    }
}

// The argument is the model of the window.
void formulaModels(benchmark::internal::Benchmark* run) {
    for (const int model : {diffusers::kRx70, diffusers::kRx30Cc, diffusers::kRx20Cc,
                            diffusers::kRx30, diffusers::kRx10, diffusers::kCq10}) {
        run->Arg(model);
    }
}
BENCHMARK(BM_ResultsText)->Apply(formulaModels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Chart)->Apply(formulaModels)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
