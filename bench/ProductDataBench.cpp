// Product data look-ups and the room sound-pressure sum: the work a Results
// page repeats on every recomputation.

#include "engine/RoomAcoustics.h"
#include "engine/SqliteProductData.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace orx::engine;

// A product file the size of a sound power table: 200 rows of 10 fields.
class ProductFile {
public:
    ProductFile() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "orx-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        folder_ = pattern;
        sqlite3* db = nullptr;
        sqlite3_open((folder_ / "GAlw.db").c_str(), &db);
        std::string sql = "BEGIN; CREATE TABLE \"ga_100%_supply\" (v, a, b, c, d, e, f, g, h, i);";
        for (int row = 0; row < 200; ++row) {
            sql += "INSERT INTO \"ga_100%_supply\" VALUES (" + std::to_string(row * 0.05);
            for (int column = 1; column < 10; ++column) {
                sql += ", " + std::to_string(20.0 + row * 0.2 + column);
            }
            sql += ");";
        }
        sql += "COMMIT;";
        const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
        if (rc != SQLITE_OK) {
            throw std::runtime_error("cannot write the benchmark table");
        }
    }
    ~ProductFile() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    ProductFile(const ProductFile&) = delete;
    ProductFile& operator=(const ProductFile&) = delete;

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

const ProductFile& productFile() {
    static const ProductFile file;
    return file;
}

void BM_WarmFieldLookUp(benchmark::State& state) {
    const SqliteProductData data(productFile().folder());
    data.field("GAlw", "ga_100%_supply", 0, 0);
    int row = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(data.field("GAlw", "ga_100%_supply", row, 5));
        row = (row + 37) % 200;
    }
}
BENCHMARK(BM_WarmFieldLookUp);

// Opening the file and reading the table, as the first look-up of a run does.
void BM_ColdFieldLookUp(benchmark::State& state) {
    for (auto _ : state) {
        const SqliteProductData data(productFile().folder());
        benchmark::DoNotOptimize(data.field("GAlw", "ga_100%_supply", 150, 5));
    }
}
BENCHMARK(BM_ColdFieldLookUp)->Unit(benchmark::kMicrosecond);

void BM_SoundPressureOf100Terminals(benchmark::State& state) {
    const Spectrum soundPower = {52, 50, 47, 44, 40, 36, 30, 22};
    std::vector<RoomPoint> terminals;
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j) {
            terminals.push_back({1.5 + 3.0 * i, 1.5 + 3.0 * j, 3.0});
        }
    }
    const Room room{30.0, 30.0, 3.0, 0.8};
    for (auto _ : state) {
        benchmark::DoNotOptimize(roomSoundPressure(soundPower, stepped::smerni_faktor_strop, 0.09,
                                                   terminals, {15.0, 15.0, 1.8}, room));
    }
}
BENCHMARK(BM_SoundPressureOf100Terminals)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
