// The whole Results text of the variable diffuser window (the vane-angle
// operation the options select, pressure drop, sound power and room sound
// pressure) for a few designs, and the characteristic-curve picture of the
// page, on the product databases beside the program. Budgets: under 1 ms
// per text, under 10 ms per picture.

#include "bench/BenchExamples.h"
#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "variable/VariableDiffuserCharacteristicCurves.h"
#include "variable/VariableDiffuserKit.h"

#include <benchmark/benchmark.h>

namespace {

using orx::model::DesignState;

using orx::bench::example;

// The slowest design found: "Angle=f(dtz)" in heating with the diffusers
// hung just above the occupied zone, so that every one of the fifteen
// searches (and the design's own) runs from 90 down to 45 degrees.
DesignState heatingAngleListToItsBound() {
    DesignState state = example("variable-workshop.orx");
    state.variable.type = 0;
    state.variable.angleFromDtz = true;
    state.variable.H = 2.0;
    return state;
}

void resultsText(benchmark::State& run, const DesignState& design) {
    const orx::engine::SqliteProductData data(orx::engine::dataFolder());
    const orx::model::NumberFormat format('.');
    for (auto _ : run) {
        benchmark::DoNotOptimize(
            orx::variable::variableWindowContent(design, data, format)->sheet());
    }
}

void BM_FoyerCooledAngleSearched(benchmark::State& run) {
    resultsText(run, example("variable-foyer.orx"));
}
void BM_WorkshopHeatedRingsSearched(benchmark::State& run) {
    resultsText(run, example("variable-workshop.orx"));
}
void BM_HeatingAngleListToItsBound(benchmark::State& run) {
    resultsText(run, heatingAngleListToItsBound());
}

void BM_CharacteristicCurves(benchmark::State& run) {
    const DesignState design = example("variable-foyer.orx");
    const orx::engine::SqliteProductData data(orx::engine::dataFolder());
    const orx::model::NumberFormat format('.');
    for (auto _ : run) {
        benchmark::DoNotOptimize(
            orx::variable::Diffuser_CharacteristicCurves(design, data, format));
    }
}

BENCHMARK(BM_FoyerCooledAngleSearched)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorkshopHeatedRingsSearched)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeatingAngleListToItsBound)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CharacteristicCurves)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
