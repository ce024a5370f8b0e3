#include "app/cli/ui/ReportAndChartCommands.h"

#include "model/ProjectFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/ui/GuiCommandRun.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>

namespace orx::app::cli::ui {
namespace {

using orx::testing::CommandRun;
using orx::testing::fileContents;
using orx::testing::FileSizeLimit;
using orx::testing::ScopedEnvironment;
using orx::testing::TempFolder;
using orx::testing::ui::runCommandWithGui;

namespace fs = std::filesystem;

std::string example(const char* name) {
    return std::string(ORX_EXAMPLES_DIR "/") + name;
}

int pdfPages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QRegularExpression count(
        QStringLiteral("/Type /Pages\\s*/Kids\\s*\\[[^\\]]*\\]\\s*/Count (\\d+)"));
    const auto match = count.match(QString::fromLatin1(file.readAll()));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

class DrawingCommands : public ::testing::Test {
protected:
    std::string output(const char* name) const { return (folder_.path() / name).string(); }
    TempFolder folder_;
};

TEST_F(DrawingCommands, ChartIsTheImageOfTheChartPage) {
    for (const char* project : {"grilles-classroom.orx", "grilles-hall.orx"}) {
        const std::string png = output("chart.png");
        const CommandRun result =
            runCommandWithGui({"chart", example(project), "--page", "grilles", "-o", png});
        EXPECT_EQ(result.exitCode, 0) << project << ": " << result.err;
        const QImage image(QString::fromStdString(png));
        EXPECT_EQ(image.size(), QSize(1005, 650)) << project;
    }
}

TEST_F(DrawingCommands, ReportIsOnePage) {
    for (const char* project : {"grilles-classroom.orx", "grilles-hall.orx"}) {
        const std::string pdf = output("report.pdf");
        const CommandRun result =
            runCommandWithGui({"report", "-o", pdf, "--page", "grilles", example(project)});
        EXPECT_EQ(result.exitCode, 0) << project << ": " << result.err;
        EXPECT_EQ(pdfPages(QString::fromStdString(pdf)), 1) << project;
    }
}

TEST_F(DrawingCommands, FailuresGiveTheirExitCodes) {
    // A new project has no supply temperature: the first Calculate check fails.
    model::DesignState fresh;
    model::resetToDefaults(fresh);
    const std::string unchecked = output("new.orx");
    ASSERT_FALSE(model::saveProject(unchecked, fresh));

    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string err;
    };
    const std::string png = output("out.png");
    const Case cases[] = {
        {{"chart", unchecked, "--page", "grilles", "-o", png},
         3,
         unchecked + ": Determine supply air temperature !\n"},
        {{"report", output("missing.orx"), "--page", "grilles", "-o", output("out.pdf")}, 1, ""},
        {{"report", example("grilles-classroom.orx"), "--page", "grilles", "-o",
          output("no/such/folder/out.pdf")},
         1,
         ""},
        {{"chart", example("grilles-classroom.orx"), "--page", "grilles"}, 2, ""},
        // The two windows without a chart: the command line was right.
        {{"chart", example("variable-foyer.orx"), "--page", "variable", "-o", png},
         kExitNoChart,
         "orx chart: the window of the page \"variable\" has no chart\n"},
        {{"chart", example("diffusers-table-office.orx"), "--page", "diffusers", "-o", png},
         kExitNoChart,
         "orx chart: the window of the page \"diffusers\" has no chart\n"},
        {{"chart", example("grilles-classroom.orx"), "extra", "--page", "grilles", "-o", png},
         2,
         ""},
    };
    for (const Case& c : cases) {
        const CommandRun result = runCommandWithGui(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments[1] << " " << result.err;
        if (!c.err.empty()) {
            EXPECT_EQ(result.err, c.err);
        } else {
            EXPECT_FALSE(result.err.empty());
        }
    }
}

// A new output replaces the old one whole or not at all: a write that cannot
// finish leaves the old file byte for byte, and its message names the file.
TEST(DrawingCommandOutput, AFailedWriteKeepsTheOldFile) {
    const std::string previous = "the previous output\n";
    enum class Obstacle { fullDisk, missingFolder };
    struct Case {
        const char* command;
        const char* output;
        Obstacle obstacle;
        const char* reason;
    };
    const Case cases[] = {
        {"report", "report.pdf", Obstacle::fullDisk, "File too large"},
        {"chart", "chart.png", Obstacle::fullDisk, "File too large"},
        {"report", "no such folder/report.pdf", Obstacle::missingFolder,
         "No such file or directory"},
        {"chart", "no such folder/chart.png", Obstacle::missingFolder, "No such file or directory"},
    };
    for (const Case& c : cases) {
        const TempFolder folder;
        const std::string path = (folder.path() / c.output).string();
        if (c.obstacle == Obstacle::fullDisk) {
            folder.write(c.output, previous);
        }
        const CommandRun result = [&] {
            // Well below the size of any chart or report.
            const std::optional<FileSizeLimit> fullDisk =
                c.obstacle == Obstacle::fullDisk ? std::optional<FileSizeLimit>(std::in_place, 4096)
                                                 : std::nullopt;
            return runCommandWithGui(
                {c.command, example("grilles-classroom.orx"), "--page", "grilles", "-o", path});
        }();
        EXPECT_EQ(result.exitCode, kExitFileOrDataError) << c.output;
        EXPECT_EQ(result.err, "orx: cannot write \"" + path + "\": " + c.reason + "\n");
        if (c.obstacle == Obstacle::fullDisk) {
            EXPECT_EQ(fileContents(path), previous) << c.output;
            EXPECT_EQ(
                std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1)
                << c.output << ": nothing is left beside the old file";
        }
    }
}

// A device takes no output file: the command says so, naming it, and exits 1.
TEST(DrawingCommandOutput, ADeviceIsRefusedByName) {
    for (const char* command : {"report", "chart"}) {
        const CommandRun result = runCommandWithGui(
            {command, example("grilles-classroom.orx"), "--page", "grilles", "-o", "/dev/full"});
        EXPECT_EQ(result.exitCode, kExitFileOrDataError) << command;
        EXPECT_TRUE(result.err.starts_with("orx: cannot write \"/dev/full\": ")) << result.err;
    }
}

// The report's logo is read from the data folder, where the product
// databases are; without it nothing is written, and the old report stays.
TEST(DrawingCommandOutput, AMissingLogoKeepsTheOldReport) {
    const TempFolder data;
    for (const auto& entry : fs::directory_iterator(std::string(ORX_BUILD_DATA_DIR))) {
        if (entry.path().extension() == ".db") {
            fs::create_symlink(entry.path(), data.path() / entry.path().filename());
        }
    }
    const ScopedEnvironment dataFolder("ORX_DATA_DIR", data.path().string());
    const TempFolder folder;
    const std::string previous = "the previous report\n";
    const std::string pdf = folder.write("report.pdf", previous).string();

    const CommandRun result = runCommandWithGui(
        {"report", example("grilles-classroom.orx"), "--page", "grilles", "-o", pdf});
    EXPECT_EQ(result.exitCode, kExitFileOrDataError);
    EXPECT_EQ(result.err, "orx: Cannot read the logo bitmap \"" +
                              (data.path() / "halvik logo.bmp").string() + "\".\n");
    EXPECT_EQ(fileContents(pdf), previous);
}

} // namespace
} // namespace orx::app::cli::ui
