#include "app/Families.h"
#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "model/NumberFormat.h"
#include "results/CriteriaVerdict.h"
#include "tests/support/ExampleProjects.h"
#include "tests/support/RecordingFormView.h"
#include "tests/support/ScriptedPrompter.h"
#include "variable/VariableDiffuserCatalogue.h"
#include "variable/VariableDiffuserJetModel.h"
#include "variable/VariableDiffuserKit.h"

#include <gtest/gtest.h>
#include <string>

namespace orx::variable {
namespace {

// The figures the size selection compares are the numbers of the Results
// text of the same design, for two sizes of the foyer example; the velocity
// criterion is the throw to the permissible velocity against the distance
// to the occupied zone.
TEST(VariableDiffuserSizeSelection, KeyFiguresAreThoseOfTheResultsText) {
    const forms::TerminalFamily& rules =
        app::familyOf(forms::TerminalPageKind::variableDiffusers).rules;
    const model::DesignState design = testing::exampleProject("variable-foyer.orx");
    const engine::SqliteProductData data(engine::dataFolder());
    const model::NumberFormat format;
    const auto choices = rules.sizeChoices(design, false);
    ASSERT_EQ(choices.size(), kSizeCount);
    // 250 is too loud, 400 meets both criteria.
    for (const forms::SizeChoice& choice : {choices[3], choices[5]}) {
        SCOPED_TRACE(choice.designation);
        model::DesignState state = design;
        testing::RecordingFormView view;
        testing::ScriptedPrompter prompter;
        forms::PageContext context{state, view, prompter, format};
        rules.chooseSize(context, choice);

        const auto window = variableWindowContent(state, data, format);
        const results::ResultSheet sheet = window->sheet();
        const std::string text = sheet.text();
        const results::KeyFigures& f = sheet.figures;
        EXPECT_FALSE(f.vH1);
        ASSERT_TRUE(f.throwCriterion && f.throwCriterion->h1);
        EXPECT_DOUBLE_EQ(f.throwCriterion->clearance, JetConditions::of(state).clearance());
        ASSERT_TRUE(f.dpt && f.LwA && f.LpA && f.NR);
        ASSERT_EQ(f.familyFigures.size(), 2u);
        ASSERT_TRUE(f.familyFigures[0].value && f.familyFigures[1].value);
        EXPECT_EQ(f.errorLine, "");
        for (const std::string& line :
             {"Diffuser type : " + choice.designation,
              model::formatTemplate("Throw of the diffuser : h1 = %1.1f m", *f.throwCriterion->h1),
              model::formatTemplate("Angle of the vanes : Angle = %1.0f °",
                                    *f.familyFigures[0].value),
              model::formatTemplate("Temperature difference : dtz = %1.1f K",
                                    *f.familyFigures[1].value),
              model::formatTemplate("dpt = %1.1f Pa", *f.dpt),
              model::formatTemplate("LWA = %1.1f dB(A)", *f.LwA),
              model::formatTemplate("LpA = %1.1f dB(A)   NR = %d", *f.LpA, *f.NR)}) {
            EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
        }
        const auto verdict = window->criteriaVerdict(sheet);
        ASSERT_EQ(verdict.size(), 2u);
        EXPECT_TRUE(verdict[0].text.starts_with("Throw to the permissible velocity : h1 = "))
            << verdict[0].text;
        EXPECT_EQ(verdict[0].met, results::meetsVelocityCriterion(f, state.vH1));
    }
}

} // namespace
} // namespace orx::variable
