#include "app/Families.h"
#include "diffusers/DiffuserKit.h"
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

struct SizePair {
    const char* example;
    int first;
    int second;
    const char* powerTemplate; // the wall jets print LwA with a decimal
};

// The figures the size selection compares are the numbers of the Results
// text of the same design, for two sizes of a wall-jet model (CQ-10) and of
// a regression model (RX-30 CC).
TEST(DiffuserSizeSelection, KeyFiguresAreThoseOfTheResultsText) {
    const forms::TerminalFamily& rules = app::familyOf(forms::TerminalPageKind::diffusers).rules;
    const engine::SqliteProductData data(engine::dataFolder());
    const model::NumberFormat format;
    for (const SizePair& pair : {SizePair{"diffusers-meeting-room.orx", 0, 1, "LwA = %1.1f dB(A)"},
                                 SizePair{"diffusers-office.orx", 1, 2, "LwA = %1.0f dB(A)"}}) {
        const model::DesignState design = testing::exampleProject(pair.example);
        const auto choices = rules.sizeChoices(design, false);
        ASSERT_GT(choices.size(), static_cast<std::size_t>(pair.second));
        for (const int index : {pair.first, pair.second}) {
            const forms::SizeChoice& choice = choices[static_cast<std::size_t>(index)];
            SCOPED_TRACE(choice.designation);
            model::DesignState state = design;
            testing::RecordingFormView view;
            testing::ScriptedPrompter prompter;
            forms::PageContext context{state, view, prompter, format};
            rules.chooseSize(context, choice);

            const results::ResultSheet sheet = diffuserWindowContent(state, data, format)->sheet();
            const std::string text = sheet.text();
            const results::KeyFigures& f = sheet.figures;
            ASSERT_TRUE(f.vH1 && f.dpt && f.LwA && f.LpA && f.NR);
            ASSERT_EQ(f.familyFigures.size(), 2u);
            ASSERT_TRUE(f.familyFigures[0].value && f.familyFigures[1].value);
            EXPECT_EQ(f.errorLine, "");
            // vH1 is the higher of the velocity between the diffusers and the
            // one by the wall at the occupied zone level.
            const std::string between =
                lineStarting(text, "Mean air velocity between the diffusers");
            const std::string wall =
                lineStarting(text, "Mean air velocity by the wall at the occupied zone level");
            const std::string vH1 = model::formatTemplate("= %1.2f m/s", *f.vH1);
            EXPECT_TRUE(between.ends_with(vH1) || wall.ends_with(vH1)) << vH1 << "\n" << text;
            for (const std::string& line : {between, wall}) {
                const std::size_t at = line.rfind("= ");
                if (at != std::string::npos) {
                    EXPECT_LE(std::stod(line.substr(at + 2)), *f.vH1 + 0.005) << line;
                }
            }
            EXPECT_TRUE(
                lineStarting(text, "Mean air velocity by the wall at the floor level")
                    .ends_with(model::formatTemplate("vL = %1.2f m/s", *f.familyFigures[0].value)))
                << text;
            for (const std::string& line :
                 {"Diffuser type : " + choice.designation,
                  model::formatTemplate("Temperature difference : dtz = %1.1f K",
                                        *f.familyFigures[1].value),
                  model::formatTemplate("dpt = %1.1f Pa", *f.dpt),
                  model::formatTemplate(pair.powerTemplate, *f.LwA),
                  model::formatTemplate("LpA = %1.1f dB(A)   NR = %d", *f.LpA, *f.NR)}) {
                EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
            }
        }
    }
}

} // namespace
} // namespace orx::diffusers
