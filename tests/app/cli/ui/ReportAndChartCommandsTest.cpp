#include "app/cli/ui/ReportAndChartCommands.h"

#include "model/ProjectFile.h"
#include "tests/support/ui/GuiCommandRun.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace orx::app::cli::ui {
namespace {

using orx::testing::CommandRun;
using orx::testing::TempFolder;
using orx::testing::ui::runCommandWithGui;

std::string example(const char* name) {
    return std::string(qgetenv("ORX_SOURCE_DIR").constData()) + "/examples/" + name;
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
         "Determine supply air temperature !\n"},
        {{"report", output("missing.orx"), "--page", "grilles", "-o", output("out.pdf")}, 1, ""},
        {{"report", example("grilles-classroom.orx"), "--page", "grilles", "-o",
          output("no/such/folder/out.pdf")},
         1,
         ""},
        {{"chart", example("grilles-classroom.orx"), "--page", "grilles"}, 2, ""},
        {{"chart", example("grilles-classroom.orx"), "--page", "diffusers", "-o", png}, 2, ""},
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

} // namespace
} // namespace orx::app::cli::ui
