// The whole Results sheet of the nozzle windows (jet model, pressure drop,
// sound power and room sound pressure) for every example arrangement, on the
// product databases beside the program. Budget: under 1 ms per sheet.

#include "bench/BenchExamples.h"
#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "nozzles/NozzleCatalogue.h"
#include "nozzles/NozzleKit.h"

#include <benchmark/benchmark.h>

namespace {

using orx::bench::example;

void resultsText(benchmark::State& run, const orx::model::DesignState& design) {
    const orx::engine::SqliteProductData data(orx::engine::dataFolder());
    const orx::model::NumberFormat format('.');
    for (auto _ : run) {
        benchmark::DoNotOptimize(orx::nozzles::nozzleWindowContent(design, data, format)->sheet());
    }
}

void resultsText(benchmark::State& run, const char* project) {
    resultsText(run, example(project));
}

// The wall nozzles of the hall example with the flow raised until the outlet
// velocity is veff: a long throw, whose jet runs far beyond the hall.
orx::model::DesignState wallNozzlesAt(double veff) {
    orx::model::DesignState state = example("nozzles-hall-walls.orx");
    // Mounted 6 m high rather than just below the ceiling, so that the jet
    // flies free into the hall and the scans follow it its whole throw.
    state.nozzle.H = 6.0;
    const double A0 = orx::nozzles::nozzleDimensions(state.nozzle.type, state.nozzle.size).A0;
    state.nozzle.Vol = veff * A0 * 1000.0;
    state.qSpace = state.nozzle.Vol * state.nozzle.nb;
    return state;
}

void BM_ResultsWallsCooling(benchmark::State& run) {
    resultsText(run, "nozzles-hall-walls.orx");
}
void BM_ResultsOppositeWalls(benchmark::State& run) {
    resultsText(run, "nozzles-hall-opposite.orx");
}
void BM_ResultsWallHeating(benchmark::State& run) {
    resultsText(run, "nozzles-hall-heating.orx");
}
void BM_ResultsDuct(benchmark::State& run) {
    resultsText(run, "nozzles-hall-duct.orx");
}
void BM_ResultsCeilingCooling(benchmark::State& run) {
    resultsText(run, "nozzles-hall-ceiling.orx");
}
void BM_ResultsCeilingHeating(benchmark::State& run) {
    resultsText(run, "nozzles-hall-ceiling-heating.orx");
}

void BM_ResultsWallsCoolingAtVeff20(benchmark::State& run) {
    resultsText(run, wallNozzlesAt(20.0));
}
void BM_ResultsWallsCoolingAtVeff375(benchmark::State& run) {
    resultsText(run, wallNozzlesAt(375.0));
}

BENCHMARK(BM_ResultsWallsCooling)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResultsOppositeWalls)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResultsWallHeating)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResultsDuct)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResultsCeilingCooling)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResultsCeilingHeating)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResultsWallsCoolingAtVeff20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResultsWallsCoolingAtVeff375)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
