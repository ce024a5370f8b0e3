#include "engine/DataFolder.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace orx::engine {
namespace {

using testing::TempFolder;

TEST(DataFolder, IsTheVariableThenTheProgramFolderThenShareOrx) {
    TempFolder root;
    const auto programFolder = root.path() / "built" / "bin";
    const auto installed = root.path() / "usr";
    std::filesystem::create_directories(programFolder);
    root.write("built/bin/dc.db", "");
    root.write("usr/share/orx/dc.db", "");
    std::filesystem::create_directories(installed / "bin");
    std::filesystem::create_directories(root.path() / "bare" / "bin");

    EXPECT_EQ(dataFolder("/opt/orx-data", programFolder / "orx"), "/opt/orx-data");
    EXPECT_EQ(dataFolder(nullptr, programFolder / "orx"), programFolder);
    EXPECT_EQ(dataFolder("", programFolder / "orx"), programFolder);
    EXPECT_EQ(dataFolder(nullptr, installed / "bin" / "orx"), installed / "share" / "orx");
    // Nothing anywhere: the program's own folder, where the error then points.
    EXPECT_EQ(dataFolder(nullptr, root.path() / "bare" / "bin" / "orx"),
              root.path() / "bare" / "bin");
}

TEST(DataFolder, KnowsTheRunningProgram) {
    EXPECT_EQ(executablePath().filename(), "orx_engine_tests");
}

} // namespace
} // namespace orx::engine
