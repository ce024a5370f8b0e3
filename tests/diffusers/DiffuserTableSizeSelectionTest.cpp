#include "app/Families.h"
#include "diffusers/DiffuserTableKit.h"
#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "model/NumberFormat.h"
#include "tests/support/ExampleProjects.h"
#include "tests/support/RecordingFormView.h"
#include "tests/support/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <string>

namespace orx::diffusers {
namespace {

// The line of the Results text that starts with the given words, or nothing.
std::string lineStarting(const std::string& text, const std::string& start) {
    const std::size_t at = text.find(start);
    return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at) - at);
}

// The figures the size selection compares are the numbers of the Results
// text of the same design, for two sizes of the RX-50 of the office example.
TEST(DiffuserTableSizeSelection, KeyFiguresAreThoseOfTheResultsText) {
    const forms::TerminalFamily& rules = app::familyOf(forms::TerminalPageKind::diffusers).rules;
    const engine::SqliteProductData data(engine::dataFolder());
    const model::NumberFormat format;
    const model::DesignState design = testing::exampleProject("diffusers-table-office.orx");
    const auto choices = rules.sizeChoices(design, false);
    ASSERT_GT(choices.size(), 6u);
    for (const std::size_t index : {std::size_t{4}, std::size_t{6}}) {
        const forms::SizeChoice& choice = choices[index];
        SCOPED_TRACE(choice.designation);
        model::DesignState state = design;
        testing::RecordingFormView view;
        testing::ScriptedPrompter prompter;
        forms::PageContext context{state, view, prompter, format};
        rules.chooseSize(context, choice);

        const results::ResultSheet sheet = diffuserTableWindowContent(state, data, format)->sheet();
        const std::string text = sheet.text();
        const results::KeyFigures& f = sheet.figures;
        ASSERT_TRUE(f.vH1 && f.dpt && f.LwA && f.LpA && f.NR) << text;
        EXPECT_EQ(f.errorLine, "");
        // The tables give no floor velocity; dtz keeps the column of the other
        // ceiling diffusers.
        ASSERT_EQ(f.familyFigures.size(), 2u);
        EXPECT_EQ(f.familyFigures[0].name, "vfloor");
        EXPECT_FALSE(f.familyFigures[0].value);
        ASSERT_TRUE(f.familyFigures[1].value);

        // vH1 is the higher of the velocity between the diffusers and the one
        // by the wall.
        const std::string between =
            lineStarting(text, "Air velocity between the diffusers at the distance H1");
        const std::string wall = lineStarting(text, "Air velocity by the wall at the distance L");
        const std::string vH1 = model::formatTemplate("= %1.2f m/s", *f.vH1);
        EXPECT_TRUE(between.ends_with(vH1) || wall.ends_with(vH1)) << vH1 << "\n" << text;
        for (const std::string& line : {between, wall}) {
            const std::size_t at = line.rfind("= ");
            ASSERT_NE(at, std::string::npos) << line;
            EXPECT_LE(std::stod(line.substr(at + 2)), *f.vH1 + 0.005) << line;
        }
        for (const std::string& line :
             {"Diffuser type : " + choice.designation,
              model::formatTemplate("Temperature difference : dtz = %1.1f K",
                                    *f.familyFigures[1].value),
              model::formatTemplate("dpt = %1.1f Pa", *f.dpt),
              model::formatTemplate("LwA = %1.0f dB(A)", *f.LwA),
              model::formatTemplate("LpA = %1.1f dB(A)   NR = %d", *f.LpA, *f.NR)}) {
            EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
        }
    }
}

// A size whose flow lies outside its tables fails on the first error line
// the Results text prints, without the line feed and indent it is printed
// with.
TEST(DiffuserTableSizeSelection, ErrorLineIsTheFirstOneOfTheResultsText) {
    const forms::TerminalFamily& rules = app::familyOf(forms::TerminalPageKind::diffusers).rules;
    const engine::SqliteProductData data(engine::dataFolder());
    const model::NumberFormat format;
    const model::DesignState design = testing::exampleProject("diffusers-table-office.orx");
    bool seen = false;
    for (const forms::SizeChoice& choice : rules.sizeChoices(design, false)) {
        model::DesignState state = design;
        testing::RecordingFormView view;
        testing::ScriptedPrompter prompter;
        forms::PageContext context{state, view, prompter, format};
        rules.chooseSize(context, choice);
        const results::ResultSheet sheet = diffuserTableWindowContent(state, data, format)->sheet();
        const std::string text = sheet.text();
        const std::size_t at = text.find("     Error : ");
        const results::KeyFigures& figures = sheet.figures;
        if (at == std::string::npos) {
            EXPECT_EQ(figures.errorLine, "") << choice.designation;
            continue;
        }
        seen = true;
        EXPECT_EQ(figures.errorLine, lineStarting(text.substr(at + 5), "Error : "))
            << choice.designation << "\n"
            << text;
    }
    EXPECT_TRUE(seen) << "no size of the example prints an error line";
}

} // namespace
} // namespace orx::diffusers
