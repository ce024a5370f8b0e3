// The size selection of the Grilles page: every size of a model evaluated,
// checked and ranked, on the product databases beside the program. Budget:
// the 169 sizes of a GA-50 model (list B) under 50 ms.

#include "app/Families.h"
#include "app/SizeSelection.h"
#include "bench/BenchExamples.h"
#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"

#include <benchmark/benchmark.h>

namespace {

using orx::model::DesignState;

using orx::bench::example;

void selection(benchmark::State& run, const DesignState& design, bool allModels) {
    const orx::engine::SqliteProductData data(orx::engine::dataFolder());
    const orx::model::NumberFormat format('.');
    const orx::app::FamilyDescriptor& grilles =
        orx::app::familyOf(orx::forms::TerminalPageKind::grilles);
    for (auto _ : run) {
        benchmark::DoNotOptimize(orx::app::selectSizes(grilles, design, data, format, allModels,
                                                       orx::app::SecondKey::soundPressure));
    }
}

void BM_HallEverySizeOfGa50(benchmark::State& run) {
    selection(run, example("grilles-hall.orx"), false);
}
void BM_ClassroomEverySizeOfGa10(benchmark::State& run) {
    selection(run, example("grilles-classroom.orx"), false);
}
void BM_ClassroomEverySizeOfAllModels(benchmark::State& run) {
    selection(run, example("grilles-classroom.orx"), true);
}

BENCHMARK(BM_HallEverySizeOfGa50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassroomEverySizeOfGa10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassroomEverySizeOfAllModels)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
