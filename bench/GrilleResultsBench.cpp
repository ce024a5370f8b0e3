// The whole Results text of the grille window (jet model, pressure drop,
// sound power and room sound pressure) for a few designs, on the product
// databases beside the program. Budget: under 1 ms per text.

#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "grilles/GrilleResultsText.h"
#include "model/ProjectFile.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <stdexcept>

namespace {

using orx::model::DesignState;

DesignState example(const char* name) {
    DesignState state;
    const std::filesystem::path path = std::filesystem::path(ORX_EXAMPLES_DIR) / name;
    if (const auto failure = orx::model::openProject(path, state)) {
        throw std::runtime_error(failure->message);
    }
    return state;
}

// A shorter classroom with its two grilles mounted at 2 m and blowing up at
// 20 degrees: a jet that reaches the opposite wall with ceiling contact (the
// Coanda search), with damper E on top.
DesignState coandaWithDamperE() {
    DesignState state = example("grilles-classroom.orx");
    state.spaceLength = 4;
    state.grille.H = 2.0;
    state.grille.jetAngle = 20;
    state.grille.damper = 2;
    state.grille.regulation = 60;
    state.grille.ductVelocityChoice = 1;
    return state;
}

// The slowest design found: a large GA-50 1025 x 225 blowing isothermal air
// up at 10 degrees at 6 m/s in a tall hall; its long jet meets the ceiling
// shallowly, and the Coanda search runs to its bound of -1.
DesignState coandaSearchToItsBound() {
    DesignState state = example("grilles-classroom.orx");
    state.spaceLength = 20;
    state.spaceHeight = 8;
    state.to = 22;
    state.tz = 295;
    state.vH1 = 0.1;
    state.grille.type = 4;
    state.grille.size = 85; // 1025 x 225
    state.grille.H = 7;
    state.grille.Vol = 900;
    return state;
}

void resultsText(benchmark::State& run, const DesignState& design) {
    const orx::engine::SqliteProductData data(orx::engine::dataFolder());
    const orx::model::NumberFormat format('.');
    for (auto _ : run) {
        benchmark::DoNotOptimize(orx::grilles::grilleResultsText(design, data, format));
    }
}

void BM_ClassroomCooledFromOneWall(benchmark::State& run) {
    resultsText(run, example("grilles-classroom.orx"));
}
void BM_HallHeatedFromOppositeWalls(benchmark::State& run) {
    resultsText(run, example("grilles-hall.orx"));
}
void BM_WallJetWithCeilingContactAndDamperE(benchmark::State& run) {
    resultsText(run, coandaWithDamperE());
}

void BM_CoandaSearchToItsBound(benchmark::State& run) {
    resultsText(run, coandaSearchToItsBound());
}

BENCHMARK(BM_ClassroomCooledFromOneWall)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HallHeatedFromOppositeWalls)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WallJetWithCeilingContactAndDamperE)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CoandaSearchToItsBound)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
