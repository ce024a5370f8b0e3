#include "variable/VariableDiffuserPageRules.h"

#include "forms/CalculateCourse.h"
#include "forms/TerminalPages.h"
#include "tests/support/PageFixture.h"
#include "tests/variable/VariableDiffuserFixture.h"
#include "variable/VariableDiffuserControls.h"
#include "variable/VariableDiffuserPlacementRules.h"

#include <gtest/gtest.h>

namespace orx::variable {
namespace {

using orx::testing::PageFixture;
using testing::VariableTables;

// A cooled hall 12 m x 8 m x 4 m with four diffusers in a consistent row.
void designHall(model::DesignState& state) {
    state.spaceLength = 12;
    state.spaceWidth = 8;
    state.spaceHeight = 4;
    state.to = 24;
    state.tz = 289;
    state.qSpace = 200;
    model::VariableDiffuserBlock& v = state.variable;
    v.H = 4;
    v.nl = 2;
    v.nb = 2;
    v.dl = 6;
    v.db = 4;
    v.X1 = v.X2 = 3;
    v.X3 = v.X4 = 2;
    v.Vol = 50;
}

TEST(VariableCalculate, ChecksRunInTheirOrderAndTheSpaceComesLast) {
    const VariableDiffuserPageRules family;
    struct Case {
        const char* message;
        void (*breakIt)(model::DesignState&);
    };
    const Case cases[] = {
        {"Determine optimal operative temperature !",
         [](model::DesignState& s) {
             s.to = 0;
         }},
        {"Determine supply air temperature !",
         [](model::DesignState& s) {
             s.tz = 0;
         }},
        {"Determine permissible mean air velocity in the occupied zone !",
         [](model::DesignState& s) {
             s.vH1 = 0;
         }},
        {"Determine permissible sound pressure level in the occupied zone !",
         [](model::DesignState& s) {
             s.LpA = 0;
         }},
        {"Determine installation height of the diffuser !",
         [](model::DesignState& s) {
             s.variable.H = 0;
         }},
        {"Angle of the vanes database limitation. Maximum angle for cooling is 50",
         [](model::DesignState& s) {
             s.variable.angleCheck = 1;
             s.variable.bladeAngle = 60;
         }},
        {"Angle of the vanes database limitation. Minimum angle for heating is 45",
         [](model::DesignState& s) {
             s.tz = 300;
             s.variable.angleCheck = 1;
             s.variable.bladeAngle = 40;
         }},
        {"Determine placement !",
         [](model::DesignState& s) {
             s.variable.X1 = s.variable.X2 = s.variable.X3 = s.variable.X4 = 0;
             s.variable.nl = s.variable.nb = 0;
         }},
        {"Inconsistency in placement !",
         [](model::DesignState& s) {
             s.variable.X2 = 3.001;
         }},
        {"Installation height of the diffuser exceeds space height !",
         [](model::DesignState& s) {
             s.variable.H = 4.5;
         }},
        {"Determine space width !",
         [](model::DesignState& s) {
             s.spaceWidth = 0;
         }},
    };
    for (const Case& c : cases) {
        model::DesignState state;
        designHall(state);
        c.breakIt(state);
        EXPECT_EQ(forms::calculateChecks(state, family), std::optional<std::string>(c.message))
            << c.message;
    }
    model::DesignState state;
    designHall(state);
    EXPECT_EQ(forms::calculateChecks(state, family), std::nullopt);
    // The placement check accepts 0.0009 m and refuses 0.001 m.
    state.variable.X2 = 3.0009;
    EXPECT_EQ(forms::calculateChecks(state, family), std::nullopt);
}

TEST(VariableCalculate, TheAngleBeyondTheTablesIsSetToTheirLimitAndTheTrackBarFollows) {
    PageFixture page;
    designHall(page.state);
    page.state.variable.angleCheck = 1;
    page.state.variable.bladeAngle = 60;
    const VariableDiffuserPageRules family;
    const std::vector<forms::NamedBox> boxes = family.namedBoxes(page.state);
    EXPECT_FALSE(forms::runCalculateChecks(page.context, family, boxes));
    EXPECT_EQ(page.prompter.texts(),
              std::vector<std::string>{
                  "Angle of the vanes database limitation. Maximum angle for cooling is 50"});
    EXPECT_EQ(page.state.variable.bladeAngle, 50.0);
    EXPECT_EQ(page.view.currentIndex(kAngleTrackBar), 50);
    EXPECT_EQ(page.view.focus, std::string(kAngleTrackBar.name));
    EXPECT_TRUE(forms::runCalculateChecks(page.context, family, boxes));

    page.state.tz = 300;
    page.state.variable.bladeAngle = 30;
    EXPECT_FALSE(forms::runCalculateChecks(page.context, family, boxes));
    EXPECT_EQ(page.state.variable.bladeAngle, 45.0);
}

TEST(VariablePage, TheOptionsCarryTheirCouplings) {
    PageFixture page;
    page.state.vH1 = 0.3;
    page.state.variable.bladeAngle = 45;
    setCeilingEffect(page.context, true);
    EXPECT_EQ(page.state.variable.ceilingEffect, 1);
    EXPECT_EQ(page.state.variable.bladeAngle, 30.0);
    EXPECT_EQ(page.view.currentIndex(kAngleTrackBar), 30);
    setAngleFromDtz(page.context, true);
    EXPECT_EQ(page.state.vH1, 0.2);
    EXPECT_EQ(page.view.text(forms::terminalPage(forms::TerminalPageKind::variableDiffusers)
                                 .row(forms::SharedRow::permissibleVelocity)),
              "0.20");

    // The fixed angle is the RX-80's, starting angle and rings the TR's.
    chooseVariableType(page.context, kRx80Tr);
    EXPECT_FALSE(page.view.enabled[std::string(kFixedAngleCheck.name)]);
    EXPECT_TRUE(page.view.enabled[std::string(kStartingAngleCheck.name)]);
    EXPECT_FALSE(page.view.enabled[std::string(kStartingAngleBox.name)]);
    setStartingAngleGiven(page.context, true);
    EXPECT_TRUE(page.view.enabled[std::string(kStartingAngleBox.name)]);
}

TEST(VariablePage, BoxesRefuseWhatTheTablesCannotTake) {
    struct Case {
        model::FieldId box;
        bool (*leave)(forms::PageContext&);
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {kHeightBox, leaveInstallationHeight, "",
         "Determine installation height of the diffuser !"},
        {kHeightBox, leaveInstallationHeight, "4.1",
         "Installation height of the diffuser exceeds space height !"},
        {kStartingAngleBox, leaveStartingAngle, "", "Determine starting angle of the blades !"},
        {kStartingAngleBox, leaveStartingAngle, "29.9", "Minimum value for starting angle is 30"},
        {kStartingAngleBox, leaveStartingAngle, "50.1", "Maximum value for starting angle is 50"},
    };
    for (const Case& c : cases) {
        PageFixture page;
        page.state.spaceHeight = 4;
        page.view.type(c.box, c.typed);
        EXPECT_FALSE(c.leave(page.context)) << c.message;
        EXPECT_EQ(page.prompter.texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(page.view.focus, std::string(c.box.name));
    }
}

TEST(VariablePlacement, TheAirFlowPerDiffuserFollowsEveryCountAndTheFlowRows) {
    PageFixture page;
    page.state.qSpace = 600;
    page.view.type(kNlBox, "3");
    EXPECT_TRUE(leaveNl(page.context));
    EXPECT_EQ(page.state.variable.Vol, 0.0); // nb still 0
    page.view.type(kNbBox, "2");
    EXPECT_TRUE(leaveNb(page.context));
    EXPECT_EQ(page.state.variable.Vol, 100.0);
    EXPECT_EQ(page.view.text(kVolBox), "100.0");
    page.state.qSpace = 300;
    VariableDiffuserPageRules().flowChanged(page.context);
    EXPECT_EQ(page.view.text(kVolBox), "50.0");
    page.view.type(kNbBox, "1.5");
    EXPECT_FALSE(leaveNb(page.context));
    page.view.type(kNbBox, "1001");
    EXPECT_FALSE(leaveNb(page.context));
    EXPECT_EQ(page.state.variable.nb, 2);
}

TEST(VariableAutomaticPlacement, PlacesOneOrMoreDiffusersAndEndsOnAnImpossibleDesign) {
    // Minimum distance of the 125 size: 1.0 to 2.2 m.
    const VariableTables tables;
    PageFixture page;
    page.state.spaceLength = 10;
    page.state.spaceWidth = 8;
    page.state.qSpace = 45;
    placeDiffusersAutomatically(page.context, tables.data);
    const model::VariableDiffuserBlock& v = page.state.variable;
    EXPECT_EQ(v.nl, 1);
    EXPECT_EQ(v.nb, 1);
    EXPECT_EQ(v.dl, 0.0);
    EXPECT_EQ(v.X1, 5.0);
    EXPECT_EQ(v.X3, 4.0);
    EXPECT_EQ(page.view.text(kX2Box), "5.00");
    EXPECT_TRUE(page.prompter.texts().empty());

    page.state.qSpace = 55; // above the 50 l/s of one 125
    placeDiffusersAutomatically(page.context, tables.data);
    EXPECT_EQ(v.nl * v.nb, 2);
    EXPECT_EQ(v.Vol, 27.5);
    EXPECT_EQ(v.dl, 5.0);

    for (const double impossible : {0.0, 1.0e12}) {
        PageFixture none;
        none.state.spaceLength = 10;
        none.state.spaceWidth = 8;
        none.state.qSpace = impossible;
        placeDiffusersAutomatically(none.context, tables.data);
        EXPECT_EQ(none.prompter.texts(),
                  std::vector<std::string>{"No placement was found for specified conditions."})
            << impossible;
        EXPECT_EQ(none.state.variable.nl, 0);
    }
}

TEST(VariableAutomaticPlacement, WarnsWhenTheDiffusersStandTooDense) {
    EXPECT_TRUE(tooManyDiffusers(10, 8, 3, 3));   // 80 m2, 0.1125 per m2
    EXPECT_FALSE(tooManyDiffusers(10, 8, 4, 2));  // 0.1 per m2
    EXPECT_TRUE(tooManyDiffusers(20, 10, 11, 1)); // 200 m2, 0.055 per m2
    EXPECT_FALSE(tooManyDiffusers(20, 10, 5, 2));
    EXPECT_TRUE(tooManyDiffusers(50, 20, 21, 1)); // 1000 m2, 0.021 per m2
}

} // namespace
} // namespace orx::variable
