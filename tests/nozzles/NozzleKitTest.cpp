#include "nozzles/NozzleKit.h"

#include "engine/DataFolder.h"
#include "engine/InMemoryProductData.h"
#include "engine/SqliteProductData.h"
#include "model/NumberFormat.h"
#include "nozzles/NozzleSound.h"
#include "results/Report.h"
#include "tests/support/ExampleProjects.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orx::nozzles {
namespace {

using results::ResultSheet;

constexpr const char* kExamples[] = {
    "nozzles-hall-walls", "nozzles-hall-opposite", "nozzles-hall-heating",
    "nozzles-hall-duct",  "nozzles-hall-ceiling",  "nozzles-hall-ceiling-heating",
};

std::string frozenResults(const std::string& example) {
    return testing::fileContents(std::string(ORX_EXAMPLES_DIR "/") + example + ".nozzles.txt");
}

// The printed page takes its results from the window's sheet: the type line,
// the air flow in l/s and m3/h, then every Results line after the effective
// velocity (the jet, the throw of a warm ceiling jet, the pressure drop, the
// sound); the nozzle block starts with the supply line. Held against the
// frozen Results text of every arrangement, so a line given the wrong id
// shows in the report.
TEST(NozzleKit, ReportResultsAreTheFrozenResultsLines) {
    const engine::SqliteProductData data(engine::dataFolder());
    const model::NumberFormat format('.');
    for (const char* example : kExamples) {
        SCOPED_TRACE(example);
        const model::DesignState state = testing::exampleProject(std::string(example) + ".orx");
        const auto window = nozzleWindowContent(state, data, format);
        const ResultSheet sheet = window->sheet();
        ASSERT_EQ(sheet.text() + "\n", frozenResults(example));

        const std::vector<std::string> printed = results::splitLines(sheet.text());
        const auto veff = std::find_if(printed.begin(), printed.end(), [](const std::string& l) {
            return l.starts_with("Effective nozzle velocity : ");
        });
        ASSERT_NE(veff, printed.end());
        const results::ReportContent report = window->kit().report(sheet);
        ASSERT_GE(report.resultsLines.size(), 2u);
        EXPECT_EQ(report.resultsLines[0], printed.front());
        EXPECT_TRUE(report.resultsLines[1].starts_with("Nozzle air flow rate : Vol = "));
        EXPECT_EQ(
            std::vector<std::string>(report.resultsLines.begin() + 2, report.resultsLines.end()),
            std::vector<std::string>(veff + 1, printed.end()));
        ASSERT_FALSE(report.terminalLines.empty());
        EXPECT_EQ(report.terminalLines[0], printed[1]);
        EXPECT_TRUE(printed[1].starts_with("Supply : "));
    }
}

// Each key figure is the figure of the line that prints it, and that line
// prints it as the Results page shows it, for every arrangement.
TEST(NozzleKit, KeyFiguresAreThoseTheirLinesPrint) {
    const engine::SqliteProductData data(engine::dataFolder());
    const model::NumberFormat format('.');
    const auto lastText = [](const ResultSheet& sheet, const char* id) {
        const std::vector<std::string> texts = sheet.texts(id);
        return texts.empty() ? std::string() : texts.back();
    };
    const auto velocity = [](const char* name, double value) {
        return value < 0.1 ? model::formatTemplate("%s < 0.10 m/s", name)
                           : model::formatTemplate("%s = %1.2f m/s", name, value);
    };
    for (const char* example : kExamples) {
        SCOPED_TRACE(example);
        const model::DesignState state = testing::exampleProject(std::string(example) + ".orx");
        const ResultSheet sheet = nozzleWindowContent(state, data, format)->sheet();
        const results::KeyFigures& f = sheet.figures;
        ASSERT_TRUE(f.dpt && f.LwA && f.LpA && f.NR);
        ASSERT_EQ(f.familyFigures.size(), 2u);
        EXPECT_EQ(f.errorLine, "");
        const results::KeyFigure& vH2 = f.familyFigures[0];
        const results::KeyFigure& dtz = f.familyFigures[1];
        EXPECT_EQ(vH2.name, "vH2");
        EXPECT_EQ(dtz.name, "dtz");
        // The velocities are either both given or both left out.
        ASSERT_EQ(f.vH1.has_value(), sheet.line("vH1") != nullptr);
        ASSERT_EQ(vH2.value.has_value(), sheet.line("vH2") != nullptr);
        if (f.vH1) {
            EXPECT_EQ(sheet.line("vH1")->figure, f.vH1);
            EXPECT_TRUE(sheet.line("vH1")->text.ends_with(velocity("vH1", *f.vH1)));
            EXPECT_EQ(sheet.line("vH2")->figure, vH2.value);
            EXPECT_TRUE(sheet.line("vH2")->text.ends_with(velocity("vH2", *vH2.value)));
        }
        ASSERT_TRUE(sheet.line("dtz") && dtz.value);
        EXPECT_EQ(sheet.line("dtz")->figure, dtz.value);
        EXPECT_EQ(sheet.line("dtz")->text,
                  model::formatTemplate("Temperature difference : %1.1f K", *dtz.value));
        ASSERT_TRUE(sheet.line("dpt"));
        EXPECT_EQ(sheet.line("dpt")->figure, f.dpt);
        EXPECT_TRUE(sheet.line("dpt")->text.ends_with(
            model::formatTemplate(*f.dpt < 25 ? "dpt = %1.1f Pa" : "dpt = %1.0f Pa", *f.dpt)));
        EXPECT_NE(
            lastText(sheet, "soundPower").find(model::formatTemplate("LWA = %1.1f dB(A)", *f.LwA)),
            std::string::npos);
        EXPECT_NE(lastText(sheet, "soundPressure")
                      .find(model::formatTemplate("LpA = %1.1f dB(A)   NR = %d", *f.LpA, *f.NR)),
                  std::string::npos);
    }
}

// Sound rows whose levels give no finite spectrum: the line under the sound
// power heading says so, it is the key figures' error line, no sound figure
// is given, and the report prints the same line.
TEST(NozzleKit, SoundThatCannotBeComputedIsTheErrorLine) {
    using Cell = engine::InMemoryProductData::Cell;
    engine::InMemoryProductData data;
    data.addTable(kSoundPowerDatabase, "JN10_lw", std::vector<std::string>(8, "f"),
                  std::vector<std::vector<Cell>>(8, std::vector<Cell>(8, 1e300)));
    const model::DesignState state = testing::exampleProject("nozzles-hall-walls.orx");
    const auto window = nozzleWindowContent(state, data, model::NumberFormat('.'));
    const ResultSheet sheet = window->sheet();
    constexpr const char* kNotComputed = "The sound level cannot be computed from these data !";
    const std::string text = sheet.text();
    EXPECT_NE(text.find("\nSound power level of the nozzle ( axial installation ) :\n" +
                        std::string(kNotComputed)),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Sound pressure level"), std::string::npos) << text;
    const results::KeyFigures& f = sheet.figures;
    EXPECT_EQ(f.errorLine, kNotComputed);
    EXPECT_FALSE(f.LwA || f.LpA || f.NR);
    EXPECT_TRUE(f.dpt); // the axial pressure drop needs no table
    ASSERT_TRUE(sheet.line("soundPower"));
    EXPECT_EQ(sheet.line("soundPower")->status, results::LineStatus::error);
    const results::ReportContent report = window->kit().report(sheet);
    ASSERT_FALSE(report.resultsLines.empty());
    EXPECT_EQ(report.resultsLines.back(), kNotComputed);
}

} // namespace
} // namespace orx::nozzles
