#include "app/cli/Command.h"

#include "model/ProjectFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace orx::cli {
namespace {

namespace fs = std::filesystem;

struct CommandRun {
    int exitCode;
    std::string out;
    std::string err;
};

CommandRun run(std::vector<std::string> arguments) {
    CommandRegistry registry;
    registerCoreCommands(registry);
    std::ostringstream out;
    std::ostringstream err;
    const int code = dispatch(registry, arguments, out, err);
    return {code, out.str(), err.str()};
}

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class ProjectCommands : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("orx-cli-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_;
};

TEST_F(ProjectCommands, NewThenResaveIsByteIdentical) {
    const fs::path created = folder_ / "x.orx";
    const CommandRun made = run({"new", created.string()});
    ASSERT_EQ(made.exitCode, kExitOk) << made.err;
    EXPECT_EQ(made.out, "");
    const std::string text = readFile(created);
    EXPECT_NE(text.find("\n0.00 0.00 1 0.20\n"), std::string::npos);

    const CommandRun toStdout = run({"resave", created.string(), "-"});
    EXPECT_EQ(toStdout.exitCode, kExitOk) << toStdout.err;
    EXPECT_EQ(toStdout.out, text);

    const fs::path resaved = folder_ / "y.orx";
    EXPECT_EQ(run({"resave", created.string(), resaved.string()}).exitCode, kExitOk);
    EXPECT_EQ(readFile(resaved), text);
}

TEST_F(ProjectCommands, RefusedFileExitsOneAndWritesNothing) {
    const fs::path bad = folder_ / "bad.orx";
    std::ofstream(bad) << "only\nthree\nlines\n";
    const fs::path target = folder_ / "out.orx";
    const CommandRun result = run({"resave", bad.string(), target.string()});
    EXPECT_EQ(result.exitCode, kExitFileOrDataError);
    EXPECT_NE(result.err.find(bad.string()), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("ends before line 17"), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(target));

    const CommandRun missing = run({"resave", (folder_ / "none.orx").string(), "-"});
    EXPECT_EQ(missing.exitCode, kExitFileOrDataError);
    EXPECT_EQ(missing.out, "");
}

TEST(Dispatcher, UsageErrorsExitTwo) {
    EXPECT_EQ(run({}).exitCode, kExitUsage);
    EXPECT_EQ(run({"frobnicate"}).exitCode, kExitUsage);
    EXPECT_EQ(run({"new"}).exitCode, kExitUsage);
    EXPECT_EQ(run({"resave", "a.orx"}).exitCode, kExitUsage);
    const CommandRun help = run({"--help"});
    EXPECT_EQ(help.exitCode, kExitOk);
    EXPECT_NE(help.out.find("orx resave IN.orx OUT.orx"), std::string::npos) << help.out;
    const CommandRun version = run({"--version"});
    EXPECT_EQ(version.out, "orx 5.6.0 (Tevaro Orx 5.6 / 5.6.0)\n");
}

} // namespace
} // namespace orx::cli
