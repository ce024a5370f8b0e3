// The whole Results text of the window of the table models (the four jet
// look-ups, the pressure drop, the sound power and the room sound pressure
// of every diffuser), on the product databases beside the program, warm.
// Budget: under 1 ms per text.

#include "bench/BenchExamples.h"
#include "diffusers/DiffuserCatalogue.h"
#include "diffusers/DiffuserTableKit.h"
#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"

#include <benchmark/benchmark.h>

namespace {

using orx::model::DesignState;
namespace diffusers = orx::diffusers;

DesignState office() {
    return orx::bench::example("diffusers-table-office.orx");
}

// The example office (RX-50 600/24), and the same grid with an RX-20 600,
// an RX-40 250 and an RX-60 600R at a flow each size takes.
DesignState withModel(int model) {
    DesignState state = office();
    switch (model) {
    case diffusers::kRx20:
        state.diffuser.type = model;
        state.diffuser.size = 2;
        break;
    case diffusers::kRx40:
        state.diffuser.type = model;
        state.diffuser.size = 5;
        break;
    case diffusers::kRx60:
        state.diffuser.type = model;
        state.diffuser.size = 7;
        break;
    default:
        break;
    }
    state.diffuser.Vol = model == diffusers::kRx50 ? state.diffuser.Vol : 100.0;
    return state;
}

void BM_TableResultsText(benchmark::State& run) {
    const DesignState state = withModel(static_cast<int>(run.range(0)));
    const orx::engine::SqliteProductData data(orx::engine::dataFolder());
    const orx::model::NumberFormat format('.');
    const auto window = diffusers::diffuserTableWindowContent(state, data, format);
    window->sheet();
    for (auto _ : run) {
        benchmark::DoNotOptimize(window->sheet());
    }
}
BENCHMARK(BM_TableResultsText)
    ->Arg(diffusers::kRx20)
    ->Arg(diffusers::kRx40)
    ->Arg(diffusers::kRx50)
    ->Arg(diffusers::kRx60)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
