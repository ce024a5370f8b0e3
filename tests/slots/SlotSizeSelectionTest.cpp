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

// The figures the size selection compares are the numbers of the Results
// text of the same design: the SL-50 heating example with two and with four
// slots.
TEST(SlotSizeSelection, KeyFiguresAreThoseOfTheResultsText) {
    const forms::TerminalFamily& rules =
        app::familyOf(forms::TerminalPageKind::slotDiffusers).rules;
    const model::DesignState design = testing::exampleProject("slots-shop-window.orx");
    const engine::SqliteProductData data(engine::dataFolder());
    const model::NumberFormat format;
    const auto choices = rules.sizeChoices(design, false);
    ASSERT_EQ(choices.size(), 4u);
    for (const forms::SizeChoice& choice : {choices[1], choices[3]}) {
        SCOPED_TRACE(choice.designation);
        model::DesignState state = design;
        testing::RecordingFormView view;
        testing::ScriptedPrompter prompter;
        forms::PageContext context{state, view, prompter, format};
        rules.chooseSize(context, choice);
        ASSERT_EQ(slotDesignation(slotSelection(state.slot)), choice.designation);

        const results::ResultSheet sheet = slotWindowContent(state, data, format)->sheet();
        const std::string text = sheet.text();
        const results::KeyFigures& f = sheet.figures;
        ASSERT_TRUE(f.vH1 && f.dpt && f.LwA && f.LpA && f.NR);
        ASSERT_EQ(f.familyFigures.size(), 2u);
        ASSERT_TRUE(f.familyFigures[0].value && f.familyFigures[1].value);
        EXPECT_EQ(f.errorLine, "");
        // The velocity lines end with the value, or with "< 0.10 m/s".
        const auto velocityLine = [&text](const char* level) {
            const std::size_t start = text.find(std::string("Mean air velocity at the ") + level);
            return start == std::string::npos ? std::string()
                                              : text.substr(start, text.find('\n', start) - start);
        };
        const auto velocityText = [](double value) {
            return value < 0.1 ? std::string(" < 0.10 m/s")
                               : model::formatTemplate(" = %1.2f m/s", value);
        };
        EXPECT_TRUE(velocityLine("occupied zone level").ends_with(velocityText(*f.vH1))) << text;
        EXPECT_TRUE(velocityLine("floor level").ends_with(velocityText(*f.familyFigures[0].value)))
            << text;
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

} // namespace
} // namespace orx::slots
