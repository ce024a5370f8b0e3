// The whole Results text of the grille window (jet model, pressure drop,
// sound power and room sound pressure) for a few designs, on the product
// databases beside the program. Budget: under 1 ms per text for designs up
// to veff 12 m/s, under 10 ms for any design Calculate accepts.

#include "bench/BenchExamples.h"
#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "grilles/GrilleCatalogue.h"
#include "grilles/GrilleKit.h"

#include <benchmark/benchmark.h>

namespace {

using orx::model::DesignState;

using orx::bench::example;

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

// The classroom with the flow of its grilles raised until the effective
// supply velocity is veff: a long throw, whose jet runs far beyond the room.
DesignState classroomAt(double veff) {
    DesignState state = example("grilles-classroom.orx");
    const double Aeff = orx::grilles::grilleDimensions(state.grille.type, state.grille.size).Aeff;
    state.grille.Vol = veff * Aeff * 1000.0;
    state.qSpace = state.grille.Vol * state.grille.nb;
    return state;
}

// The longest Coanda search found among designs with values as a user types
// them: a GS-80 250 x 100 (type 16, size 13) blowing air 0.1 K cooler than
// the room up at 10 degrees at 48 m/s under a 6.51 m ceiling. Its jet meets
// the ceiling shallowly (C4), and the Coanda exponent is lowered 77 times
// before the jet's boundary leaves the ceiling: 78 boundary scans of about
// 130 m of jet each. No design within the Calculate checks was found that
// runs the search to its bound of 115 lowerings: lowering the exponent that
// far multiplies the bend by 100, which brings down any jet that decays
// within the 2 km a scan follows.
DesignState longestCoandaSearch() {
    DesignState state = example("grilles-classroom.orx");
    state.spaceLength = 784.34;
    state.spaceHeight = 6.51;
    state.to = 22;
    state.tz = 294.9;
    state.vH1 = 0.49;
    state.grille.type = 16;
    state.grille.size = 13;
    state.grille.H = 4.36;
    state.grille.jetAngle = 10;
    state.grille.Vol = 581.4;
    state.qSpace = state.grille.Vol * state.grille.nb;
    return state;
}

// The slowest of 200 000 random designs up to veff 12 m/s that pass the
// Calculate checks: a GA-80/TR 825 x 525 (type 8, size 39) at 5.89 m in a
// 10.31 m high, 47.05 m long hall, blowing air 0.1 K cooler than the room
// up at 10 degrees at 11.84 m/s. Its jet meets the ceiling shallowly (C4),
// and the Coanda search walks 49 trajectories.
DesignState slowestFoundUpToVeff12() {
    DesignState state = example("grilles-classroom.orx");
    state.spaceLength = 47.05;
    state.spaceHeight = 10.31;
    state.tz = state.to + 273.0 - 0.1;
    state.grille.type = 8;
    state.grille.size = 39;
    state.grille.H = 5.89;
    state.grille.jetAngle = 10;
    const double Aeff = orx::grilles::grilleDimensions(state.grille.type, state.grille.size).Aeff;
    state.grille.Vol = 11.84 * Aeff * 1000.0;
    state.qSpace = state.grille.Vol * state.grille.nb;
    return state;
}

// The slowest design constructed: the classroom at veff 375 m/s with its
// grilles at 2.5 m blowing isothermal air up at 9 degrees under a 4 m
// ceiling in a 20 m room; its Coanda search walks 33 trajectories (the last
// few ahead of the answer), each the whole 2 km a walk may follow.
DesignState slowestConstructed() {
    DesignState state = classroomAt(375.0);
    state.spaceLength = 20;
    state.spaceHeight = 4;
    state.tz = state.to + 273.0;
    state.grille.H = 2.5;
    state.grille.jetAngle = 9;
    return state;
}

void resultsText(benchmark::State& run, const DesignState& design) {
    const orx::engine::SqliteProductData data(orx::engine::dataFolder());
    const orx::model::NumberFormat format('.');
    for (auto _ : run) {
        benchmark::DoNotOptimize(orx::grilles::grilleWindowContent(design, data, format)->sheet());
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

void BM_ClassroomAtVeff12(benchmark::State& run) {
    resultsText(run, classroomAt(12.0));
}
void BM_ClassroomAtVeff20(benchmark::State& run) {
    resultsText(run, classroomAt(20.0));
}
void BM_ClassroomAtVeff375(benchmark::State& run) {
    resultsText(run, classroomAt(375.0));
}
void BM_LongestCoandaSearch(benchmark::State& run) {
    resultsText(run, longestCoandaSearch());
}
void BM_SlowestFoundUpToVeff12(benchmark::State& run) {
    resultsText(run, slowestFoundUpToVeff12());
}
void BM_SlowestConstructed(benchmark::State& run) {
    resultsText(run, slowestConstructed());
}

BENCHMARK(BM_ClassroomCooledFromOneWall)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HallHeatedFromOppositeWalls)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WallJetWithCeilingContactAndDamperE)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClassroomAtVeff12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClassroomAtVeff20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClassroomAtVeff375)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LongestCoandaSearch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SlowestFoundUpToVeff12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SlowestConstructed)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
