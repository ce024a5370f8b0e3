#include "app/Families.h"
#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "model/NumberFormat.h"
#include "nozzles/NozzleKit.h"
#include "tests/support/ExampleProjects.h"
#include "tests/support/RecordingFormView.h"
#include "tests/support/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <string>

namespace orx::nozzles {
namespace {

// The figures the size selection compares are the numbers of the Results
// text of the same design, for a small and a large nozzle of the wall
// example. The row is mounted 6 m high rather than just below the ceiling:
// there the jet of the small nozzle falls into the hall and the Results
// text gives both velocities, where under the ceiling that jet would reach
// the ceiling and give none.
TEST(NozzleSizeSelection, KeyFiguresAreThoseOfTheResultsText) {
    const forms::TerminalFamily& rules = app::familyOf(forms::TerminalPageKind::nozzles).rules;
    model::DesignState design = testing::exampleProject("nozzles-hall-walls.orx");
    design.nozzle.H = 6.0;
    const engine::SqliteProductData data(engine::dataFolder());
    const model::NumberFormat format;
    const auto choices = rules.sizeChoices(design, false);
    ASSERT_GE(choices.size(), 4u);
    for (const forms::SizeChoice& choice : {choices[1], choices[3]}) {
        SCOPED_TRACE(choice.designation);
        model::DesignState state = design;
        testing::RecordingFormView view;
        testing::ScriptedPrompter prompter;
        forms::PageContext context{state, view, prompter, format};
        rules.chooseSize(context, choice);
        ASSERT_EQ(state.nozzle.size, choice.size);

        const auto window = nozzleWindowContent(state, data, format);
        const std::string text = window->results().text;
        const results::KeyFigures f = window->keyFigures();
        ASSERT_TRUE(f.vH1 && f.dpt && f.LwA && f.LpA && f.NR);
        ASSERT_EQ(f.familyFigures.size(), 2u);
        ASSERT_TRUE(f.familyFigures[0].value && f.familyFigures[1].value);
        EXPECT_EQ(f.errorLine, "");
        const auto velocity = [](const char* name, double value) {
            return value < 0.1 ? model::formatTemplate("%s < 0.10 m/s", name)
                               : model::formatTemplate("%s = %1.2f m/s", name, value);
        };
        for (const std::string& line :
             {"Nozzle type : " + choice.designation.substr(0, 5) +
                  "     Size : " + choice.designation.substr(6),
              velocity("vH1", *f.vH1), velocity("vH2", *f.familyFigures[0].value),
              model::formatTemplate("Temperature difference : %1.1f K", *f.familyFigures[1].value),
              model::formatTemplate(*f.dpt < 25 ? "dpt = %1.1f Pa" : "dpt = %1.0f Pa", *f.dpt),
              model::formatTemplate("LWA = %1.1f dB(A)", *f.LwA),
              model::formatTemplate("LpA = %1.1f dB(A)   NR = %d", *f.LpA, *f.NR)}) {
            EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
        }
    }
}

} // namespace
} // namespace orx::nozzles
