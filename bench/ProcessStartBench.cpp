// Whole processes of the text commands, each run side by side with a bare
// process (/bin/true) in the same iteration so that both meet the same load
// of the machine. The time reported is the command's; the counter `ratio`
// is its total time over the bare process's. Budgets: `orx results` at most
// 3 times a bare process; `orx select` over the 169 sizes of a GA-50 model
// (the hall example) under 50 ms.

#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

// The orx beside this benchmark in the build's program folder.
std::string orxProgram() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "orx").string();
}

// Runs a program to its end with its output thrown away; seconds taken.
double runProcess(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& word : command) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (failed != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        throw std::runtime_error("cannot run " + command.front());
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void sideBySide(benchmark::State& run, std::vector<std::string> arguments) {
    std::vector<std::string> command{orxProgram()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const std::vector<std::string> bare{"/bin/true"};
    double bareTotal = 0.0;
    double commandTotal = 0.0;
    for (auto _ : run) {
        bareTotal += runProcess(bare);
        const double taken = runProcess(command);
        commandTotal += taken;
        run.SetIterationTime(taken);
    }
    run.counters["ratio"] = bareTotal > 0.0 ? commandTotal / bareTotal : 0.0;
}

const std::string kExamples = ORX_EXAMPLES_DIR;

void BM_Version(benchmark::State& run) {
    sideBySide(run, {"--version"});
}
void BM_ResultsOfTheClassroom(benchmark::State& run) {
    sideBySide(run, {"results", kExamples + "/grilles-classroom.orx", "--page", "grilles"});
}
void BM_ResultsOfTheNozzleHall(benchmark::State& run) {
    sideBySide(run, {"results", kExamples + "/nozzles-hall-walls.orx", "--page", "nozzles"});
}
void BM_DefinitionsOfTheClassroom(benchmark::State& run) {
    sideBySide(run, {"definitions", kExamples + "/grilles-classroom.orx", "--page", "grilles"});
}
void BM_SelectEverySizeOfGa50(benchmark::State& run) {
    sideBySide(run, {"select", kExamples + "/grilles-hall.orx", "--page", "grilles"});
}

} // namespace

BENCHMARK(BM_Version)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResultsOfTheClassroom)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResultsOfTheNozzleHall)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DefinitionsOfTheClassroom)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectEverySizeOfGa50)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
