#include "app/Families.h"
#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "model/NumberFormat.h"
#include "slots/SlotCatalogue.h"
#include "slots/SlotKit.h"
#include "tests/support/ExampleProjects.h"
#include "tests/support/RecordingFormView.h"
#include "tests/support/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <string>

namespace orx::slots {
namespace {

// The line of the text that starts with `start`, without its line break;
// empty when there is none.
std::string lineStarting(const std::string& text, const std::string& start) {
    const std::size_t at = text.find(start);
    return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at) - at);
}

std::string velocityText(double value) {
    return value < 0.1 ? std::string(" < 0.10 m/s") : model::formatTemplate(" = %1.2f m/s", value);
}

// The figures the size selection compares are the numbers of the Results
// text of the same design: the small-slot classroom (SL-20, two-sided, which
// works with two or four slots) laid out in two rows of two 2 m diffusers
// 5 m apart for 420 l/s, with both. Its wall line is faster than the line
// between the diffusers printed before it, so vH1 is the highest of the
// lines, not the first.
TEST(SmallSlotSizeSelection, KeyFiguresAreThoseOfTheResultsText) {
    const forms::TerminalFamily& rules =
        app::familyOf(forms::TerminalPageKind::slotDiffusers).rules;
    model::DesignState design = testing::exampleProject("slots-small-classroom.orx");
    design.qSpace = 420.0;
    design.slot.length = 2.0;
    design.slot.nl = 2;
    design.slot.dl = 5.0;
    design.slot.X1 = design.slot.X2 = 2.0;
    design.slot.db = 1.0;
    design.slot.X3 = design.slot.X4 = 1.0;
    design.slot.Vol = 52.5;
    const engine::SqliteProductData data(engine::dataFolder());
    const model::NumberFormat format;
    const auto choices = rules.sizeChoices(design, false);
    ASSERT_EQ(choices.size(), 2u);
    for (const forms::SizeChoice& choice : choices) {
        SCOPED_TRACE(choice.designation);
        model::DesignState state = design;
        testing::RecordingFormView view;
        testing::ScriptedPrompter prompter;
        forms::PageContext context{state, view, prompter, format};
        rules.chooseSize(context, choice);
        ASSERT_EQ(slotDesignation(slotSelection(state.slot)), choice.designation);

        const auto window = slotWindowContent(state, data, format);
        const results::ResultSheet sheet = window->sheet();
        const std::string text = sheet.text();
        const results::KeyFigures& f = sheet.figures;
        ASSERT_TRUE(f.vH1 && f.dpt && f.LwA && f.LpA && f.NR);
        EXPECT_FALSE(f.throwCriterion);
        ASSERT_EQ(f.familyFigures.size(), 2u);
        ASSERT_TRUE(f.familyFigures[0].value && f.familyFigures[1].value);
        EXPECT_EQ(f.errorLine, "");

        const std::string between =
            lineStarting(text, "Mean air velocity between the diffusers at the distance H1");
        const std::string wall =
            lineStarting(text, "Mean air velocity by the wall at the occupied zone level");
        const std::string floor = lineStarting(text, "Mean air velocity by the wall at the floor");
        ASSERT_FALSE(between.empty() || wall.empty() || floor.empty()) << text;
        EXPECT_TRUE(wall.ends_with(velocityText(*f.vH1))) << text;
        EXPECT_TRUE(floor.ends_with(velocityText(*f.familyFigures[0].value))) << text;
        for (const std::string& line :
             {"Diffuser type : " + choice.designation,
              model::formatTemplate("Temperature difference : dtz = %1.1f K",
                                    *f.familyFigures[1].value),
              model::formatTemplate("dpt = %1.1f Pa", *f.dpt),
              model::formatTemplate("LwA = %1.1f dB(A)", *f.LwA),
              model::formatTemplate("LpA = %1.1f dB(A)   NR = %d", *f.LpA, *f.NR)}) {
            EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
        }

        // The verdict holds the same figures against the design's criteria.
        const auto verdict = window->criteriaVerdict(sheet);
        ASSERT_EQ(verdict.size(), 2u);
        EXPECT_NE(verdict[0].text.find(model::formatTemplate("vH1 = %1.2f m/s", *f.vH1)),
                  std::string::npos)
            << verdict[0].text;
        EXPECT_EQ(verdict[0].met, *f.vH1 <= state.vH1);
    }
}

// In the heating modes the Results give the throw to the permissible
// velocity, and the velocity criterion is judged by it: the wall jet of the
// heating example is to end above the occupied zone below the diffuser.
TEST(SmallSlotSizeSelection, HeatingIsJudgedByTheThrowOfTheResultsText) {
    const model::DesignState state = testing::exampleProject("slots-small-shop-heating.orx");
    const engine::SqliteProductData data(engine::dataFolder());
    const auto window = slotWindowContent(state, data, model::NumberFormat());
    const results::ResultSheet sheet = window->sheet();
    const std::string text = sheet.text();
    const results::KeyFigures& figures = sheet.figures;
    ASSERT_TRUE(figures.throwCriterion && figures.throwCriterion->h1);
    const results::ThrowCriterion& jet = *figures.throwCriterion;
    EXPECT_FALSE(figures.vH1);
    EXPECT_EQ(lineStarting(text, "Vertical throw of the diffuser : h1"),
              model::formatTemplate("Vertical throw of the diffuser : h1 = %1.1f m", *jet.h1));
    EXPECT_DOUBLE_EQ(jet.clearance, state.slot.H - state.occupiedZoneHeight);
    EXPECT_EQ(window->criteriaVerdict(sheet).at(0).met, *jet.h1 <= jet.clearance);
}

} // namespace
} // namespace orx::slots
