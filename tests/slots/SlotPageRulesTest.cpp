#include "slots/SlotPageRules.h"

#include "forms/CalculateCourse.h"
#include "forms/TerminalPages.h"
#include "model/ProjectFile.h"
#include "slots/SlotCatalogue.h"
#include "slots/SlotControls.h"
#include "slots/SlotPlacementRules.h"
#include "tests/support/PageFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace orx::slots {
namespace {

using orx::testing::PageFixture;

// An open-plan office, 12 x 6 x 3 m, with two SL-40/2 rows blowing one-sided
// in the ceiling: every Calculate check passes.
model::DesignState officeWithSl40() {
    model::DesignState state;
    model::resetToDefaults(state);
    state.spaceLength = 12.0;
    state.spaceWidth = 6.0;
    state.spaceHeight = 3.0;
    state.occupiedZoneHeight = 1.8;
    state.to = 24.0;
    state.tz = 16.0 + 273.0;
    state.qFloor = 5.0;
    state.qSpace = 360.0;
    state.n = 6.0;
    model::SlotDiffuserBlock& s = state.slot;
    s.type = kSl40;
    s.slotCount = 1;
    s.supply = kOneSided;
    s.length = 2.0;
    s.nl = 2;
    s.X1 = 3.0;
    s.X2 = 3.0;
    s.dl = 6.0;
    s.nb = 2;
    s.X3 = 0.5;
    s.X4 = 0.5;
    s.db = 1.0;
    s.Vol = 45.0;
    return state;
}

std::string calculate(const model::DesignState& state) {
    return forms::calculateChecks(state, SlotPageRules()).value_or("");
}

TEST(SlotFlowLimits, RefuseFlowsOutsideTheTableWithTheirOwnMessages) {
    struct Case {
        int type;
        int supply;
        int slotCount; // as stored; the coupling may move it
        double Vol;
        const char* message;
    };
    const Case cases[] = {
        // The minimum is refused a hair below its value.
        {kSl40, kOneSided, 0, 11.09999, ""},
        {kSl40, kOneSided, 0, 11.09998, "Minimum value for diffuser air flow is 11.1 l/sm !"},
        {kSl40, kOneSided, 0, 55.6, ""},
        {kSl40, kOneSided, 0, 55.60001, "Maximum value for diffuser air flow is 55.6 l/sm !"},
        {kSl40, kLargeHeatingVertical, 3, 55.49999, ""},
        {kSl40, kLargeHeatingVertical, 3, 166.70001,
         "Maximum value for diffuser air flow is 166.7 l/sm !"},
        {kSl40, kAlternateSided, 2, 138.9, ""},
        // SL-50 refuses below the minimum itself, except alternate-sided.
        {kSl50, kOneSided, 0, 13.79999, "Minimum value for diffuser air flow is 13.8 l/sm !"},
        {kSl50, kOneSided, 0, 13.8, ""},
        {kSl50, kAlternateSided, 0, 13.79999, ""},
        {kSl50, kLargeHeatingVertical, 2, 41.59999,
         "Minimum value for diffuser air flow is 41.6 l/sm !"},
        {kSl50, kAsymmetrical, 3, 208.40001, "Maximum value for diffuser air flow is 208.4 l/sm !"},
        // A stored slot count the supply does not allow is checked as the
        // coupling makes it: two-sided /1 is /2, asymmetrical /1 is /3.
        {kSl40, kTwoSided, 0, 22.19, "Minimum value for diffuser air flow is 22.2 l/sm !"},
        {kSl40, kTwoSided, 2, 44.3, "Minimum value for diffuser air flow is 44.4 l/sm !"},
        {kSl50, kAsymmetrical, 0, 41.59999, "Minimum value for diffuser air flow is 41.6 l/sm !"},
        // The small models have minima only, in their ceiling cooling modes.
        {kSl10, kOneSided, 0, 7.49999, ""},
        {kSl10, kOneSided, 0, 7.49998, "Minimum value for diffuser air flow is 7.5 l/sm !"},
        {kSl20, kTwoThirdsOneThird, 3, 29.9, "Minimum value for diffuser air flow is 30.0 l/sm !"},
        {kSl20, kTwoSided, 0, 14.9, "Minimum value for diffuser air flow is 15.0 l/sm !"},
        {kSl10, kOneSided, 3, 1000.0, ""},
        {kSl10, kCoolingWall, 0, 0.5, ""},
        {kSl30, kHeatingVertical, 0, 0.5, ""},
    };
    for (const Case& k : cases) {
        model::DesignState state;
        state.slot.type = k.type;
        state.slot.supply = k.supply;
        state.slot.slotCount = k.slotCount;
        state.slot.Vol = k.Vol;
        EXPECT_EQ(flowLimitFailure(state).value_or(""), k.message)
            << k.type << " mode " << k.supply << " /" << k.slotCount + 1 << " " << k.Vol;
    }
}

TEST(SlotCoupling, AStoredCombinationIsShownAsTheCouplingMakesItAndSavedAsStored) {
    model::DesignState written = officeWithSl40();
    written.slot.supply = kTwoSided;
    written.slot.slotCount = 2; // /3: two-sided needs /4
    const std::string file = model::serializeProject(written);

    PageFixture f;
    const auto opened = model::parseProject(file, f.state, "office.orx");
    ASSERT_TRUE(opened.state);
    f.state = *opened.state;
    showSlotPage(f.context);
    EXPECT_EQ(f.view.currentIndex(kSlotCountList), 3);
    EXPECT_EQ(f.view.currentIndex(kJetSideList), 0); // the single item "2-2"
    EXPECT_EQ(slotSelection(f.state.slot).slots, 4);
    EXPECT_EQ(slotDesignation(slotSelection(f.state.slot)), "SL-40/4");
    EXPECT_EQ(f.state.slot.slotCount, 2);
    EXPECT_EQ(model::serializeProject(f.state), file);

    // The user's change is stored, coupled.
    chooseSupplyMode(f.context, kAsymmetrical);
    EXPECT_EQ(f.state.slot.slotCount, 3);
    chooseSlotCount(f.context, 0);
    EXPECT_EQ(f.state.slot.slotCount, 2);
    chooseSupplyMode(f.context, kOneSided);
    chooseSlotCount(f.context, 0);
    EXPECT_EQ(f.state.slot.slotCount, 0);
}

TEST(SlotTypeChoice, ResetsSlotsAndModeAndWorksOutTheFlowForTheNewArrangement) {
    PageFixture f;
    f.state = officeWithSl40();
    f.state.slot.type = kSl10;
    f.state.slot.supply = kHeatingWall;
    f.state.slot.slotCount = 3;
    f.state.slot.jetSide = 1;
    f.state.slot.length = 1.5;
    updateSlotFlow(f.state); // a wall mode: q / nb / Ls
    EXPECT_DOUBLE_EQ(f.state.slot.Vol, 360.0 / 2 / 1.5);

    chooseSlotType(f.context, kSl40);
    EXPECT_EQ(f.state.slot.slotCount, 0);
    EXPECT_EQ(f.state.slot.supply, 0);
    EXPECT_EQ(f.state.slot.jetSide, 0);
    EXPECT_DOUBLE_EQ(f.state.slot.Vol, 360.0 / 2 / 2 / 1.5);
    EXPECT_EQ(f.view.text(kCeilingVolBox), "60.00");
    EXPECT_EQ(f.view.text(kWallVolBox), "60.00");

    // Mode 4 of SL-40 is a ceiling mode; of SL-10 a wall mode.
    chooseSupplyMode(f.context, 4);
    EXPECT_DOUBLE_EQ(f.state.slot.Vol, 60.0);
    chooseSlotType(f.context, kSl10);
    chooseSupplyMode(f.context, kCoolingWall);
    EXPECT_DOUBLE_EQ(f.state.slot.Vol, 120.0);
}

TEST(SlotLengthRule, FollowsTheModel) {
    struct Case {
        int type;
        double width;
        const char* typed;
        double stored;
        const char* message;
        const char* shown;
    };
    const Case cases[] = {
        {kSl10, 5.0, "0.73", 0.7, "", "0.7"},
        {kSl10, 5.0, "0.75", 0.7, "", "0.7"},
        {kSl10, 5.0, "0.76", 0.8, "", "0.8"},
        {kSl10, 5.0, "4.8", 4.8, "", "4.8"},
        {kSl10, 5.0, "4.9", 4.9, "Maximum length of the diffuser is 4.8m !", "4.9"},
        {kSl10, 5.0, "0.49", 0.49, "Minimum length of the diffuser is 0.5m !", "0.49"},
        // The maximum in single precision is 3.0999999: 3.1 is still taken.
        {kSl20, 3.3, "3.1", 3.1, "", "3.1"},
        {kSl40, 5.0, "0.19999", 0.19999, "", "0.19999"},
        {kSl40, 5.0, "0.19998", 0.19998, "Minimum length of the diffuser is 0.2m !", "0.19998"},
        {kSl50, 5.0, "1.234", 1.234, "", "1.234"},
        {kSl50, 5.0, "2.01", 2.01, "Maximum length of the diffuser is 2.0m !", "2.01"},
    };
    for (const Case& k : cases) {
        PageFixture f;
        f.state.spaceWidth = k.width;
        f.state.slot.type = k.type;
        f.view.type(kLengthBox, k.typed);
        const bool accepted = leaveLength(f.context);
        EXPECT_EQ(accepted, std::string(k.message).empty()) << k.typed;
        EXPECT_DOUBLE_EQ(f.state.slot.length, k.stored) << k.typed;
        EXPECT_EQ(f.prompter.texts().empty() ? "" : f.prompter.texts().back(), k.message)
            << k.typed;
        EXPECT_EQ(f.view.text(kLengthBox), k.shown) << k.typed;
    }
}

TEST(SlotLengthRule, AsksForWhatItCannotDoWithout) {
    PageFixture f;
    EXPECT_FALSE(leaveLength(f.context));
    EXPECT_EQ(f.prompter.texts(), std::vector<std::string>{"Determine length of the diffuser !"});
    EXPECT_EQ(f.view.focus, kLengthBox.name);

    // A small model's longest length needs the width of the space.
    f.view.type(kLengthBox, "1.5");
    EXPECT_FALSE(leaveLength(f.context));
    EXPECT_EQ(f.prompter.texts().back(), "Determine space width !");
    EXPECT_EQ(f.state.slot.length, 1.5);
}

TEST(SlotCalculate, AnOfficeWithSl40Passes) {
    EXPECT_EQ(calculate(officeWithSl40()), "");
}

TEST(SlotCalculate, ReportsTheFirstFailureInTheOrderOfTheModelsList) {
    struct Case {
        const char* what;
        void (*change)(model::DesignState&);
        const char* message;
    };
    const Case cases[] = {
        {"no supply temperature", [](model::DesignState& s) { s.tz = 0.0; },
         "Determine supply air temperature !"},
        {"no length and no placement",
         [](model::DesignState& s) {
             s.slot.length = 0.0;
             s.slot.X2 = 1.0;
         },
         "Determine length of the diffuser !"},
        {"placement short of the length", [](model::DesignState& s) { s.slot.X2 = 2.9; },
         "Inconsistency in placement !"},
        {"too near the left wall",
         [](model::DesignState& s) {
             s.slot.X1 = 0.4;
             s.slot.X2 = 5.6;
         },
         "Minimum distance from the left wall is 0.5 m !"},
        {"one-sided with three",
         [](model::DesignState& s) {
             s.slot.nl = 3;
             s.slot.dl = 3.0;
         },
         "Calculation is valid for one or two diffusers only ( nl=1 / nl=2 ) !"},
        {"long path by the wall",
         [](model::DesignState& s) {
             s.spaceLength = 24.0;
             s.slot.X1 = 9.0;
             s.slot.X2 = 9.0;
         },
         "Distance by the wall exceeds 10 m ( X1 + H1 > 10.0 m ) !\nH1 [ m ] : Distance between "
         "the diffuser and the occupied zone level"},
        {"warm supply in cooling", [](model::DesignState& s) { s.tz = 25.0 + 273.0; },
         "Supply temperature for cooling should be equal or lower than optimal operative "
         "temperature !"},
        {"cool supply in heating",
         [](model::DesignState& s) { s.slot.supply = kLargeHeatingVertical; },
         "Supply temperature for heating should be higher than optimal operative temperature !"},
        {"heating vertical is a ceiling mode with its counts",
         [](model::DesignState& s) {
             s.slot.supply = kLargeHeatingVertical;
             s.slot.nb = 0;
         },
         "Determine number of diffusers on broad side of the space !"},
        {"flow above the maximum", [](model::DesignState& s) { s.slot.Vol = 120.0; },
         "Maximum value for diffuser air flow is 111.2 l/sm !"},
        // A length typed for a small model and carried into SL-40.
        {"carried length", [](model::DesignState& s) { s.slot.length = 4.8; },
         "Maximum length of the diffuser is 2.0m !"},
        {"asymmetrical with two", [](model::DesignState& s) { s.slot.supply = kAsymmetrical; },
         "Calculation is valid for one diffuser only ( nl=1 ) !"},
    };
    for (const Case& k : cases) {
        model::DesignState state = officeWithSl40();
        k.change(state);
        EXPECT_EQ(calculate(state), k.message) << k.what;
    }
}

// A shop window: SL-20/2 on the wall heating, and the small models' ceiling
// modes.
TEST(SlotCalculate, SmallModelsFollowTheirOwnList) {
    model::DesignState shop = officeWithSl40();
    model::SlotDiffuserBlock& s = shop.slot;
    s.type = kSl20;
    s.slotCount = 1;
    s.supply = kHeatingWall;
    s.length = 1.5;
    s.nb = 2;
    s.X3 = 1.0;
    s.X4 = 1.0;
    s.db = 1.0;
    s.H = 2.5;
    s.Vol = 120.0;
    s.X1 = 0.0; // no ceiling placement: a wall mode does not ask for it
    shop.tz = 30.0 + 273.0;
    EXPECT_EQ(calculate(shop), "");

    struct Case {
        const char* what;
        void (*change)(model::DesignState&);
        const char* message;
    };
    const Case cases[] = {
        {"wall row short of the width", [](model::DesignState& m) { m.slot.X4 = 0.95; },
         "Inconsistency in placement !"},
        {"no installation height", [](model::DesignState& m) { m.slot.H = 0.0; },
         "Determine installation height of the diffuser !"},
        {"too near the ceiling", [](model::DesignState& m) { m.slot.H = 2.95; },
         "Minimum distance from the ceiling is 0.1m !"},
        {"cooling at the wall with warm air",
         [](model::DesignState& m) { m.slot.supply = kCoolingWall; },
         "Supply temperature for cooling should be equal or lower than optimal operative "
         "temperature !"},
        // The 2/3 + 1/3 supply is a ceiling mode and needs its wall distances.
        {"2/3 + 1/3 by the wall",
         [](model::DesignState& m) {
             m.tz = 16.0 + 273.0;
             m.slot.supply = kTwoThirdsOneThird;
             m.slot.nl = 1;
             m.slot.X1 = 0.0;
             m.slot.X2 = 12.0;
         },
         "Minimum distance from the left wall is 0.1m !"},
        {"SL-30 two-sided",
         [](model::DesignState& m) {
             m.tz = 16.0 + 273.0;
             m.slot.type = kSl30;
             m.slot.slotCount = 0;
             m.slot.supply = kTwoSided;
             m.slot.nl = 2;
             m.slot.X1 = 3.0;
             m.slot.X2 = 3.0;
             m.slot.dl = 6.0;
             m.slot.Vol = 30.0;
         },
         "Calculation is not valid for this type of diffuser !"},
        {"flow below the minimum",
         [](model::DesignState& m) {
             m.tz = 16.0 + 273.0;
             m.slot.supply = kAlternateSided;
             m.slot.nl = 2;
             m.slot.X1 = 3.0;
             m.slot.X2 = 3.0;
             m.slot.dl = 6.0;
             m.slot.Vol = 19.9;
         },
         "Minimum value for diffuser air flow is 20.0 l/sm !"},
    };
    for (const Case& k : cases) {
        model::DesignState state = shop;
        k.change(state);
        EXPECT_EQ(calculate(state), k.message) << k.what;
    }
}

TEST(SlotCalculate, TheFocusGoesToTheBoxOfTheMessage) {
    const SlotPageRules family;
    model::DesignState state = officeWithSl40();
    const auto boxes = family.namedBoxes(state);
    EXPECT_EQ(forms::boxNamedBy("Maximum length of the diffuser is 2.0m !", boxes), kLengthBox);
    EXPECT_EQ(forms::boxNamedBy("Minimum value for diffuser air flow is 11.1 l/sm !", boxes),
              forms::terminalPage(forms::TerminalPageKind::slotDiffusers)
                  .row(forms::SharedRow::flowInSpace));
    EXPECT_EQ(forms::boxNamedBy(kLowerWallMinimumMessage, boxes), kCeilingX3Box);
    state.slot.type = kSl10;
    state.slot.supply = kHeatingWall;
    EXPECT_EQ(forms::boxNamedBy(kLowerWallMinimumMessage, family.namedBoxes(state)), kWallX3Box);
}

TEST(SlotRegulation, FollowsTheTrackBar) {
    PageFixture f;
    moveRegulationSlider(f.context, 35);
    EXPECT_DOUBLE_EQ(f.state.slot.regulation, 65.0);
    EXPECT_EQ(f.view.text(kRegulationText), "65 %");
    EXPECT_EQ(regulationSliderPosition(f.state), 35);
    f.state.slot.regulation = 150.0; // from a file
    EXPECT_EQ(regulationSliderPosition(f.state), 0);
    EXPECT_EQ(SlotPageRules().storedValueChecks(f.state).value_or(""),
              "Air flow regulation should be within range [ from 0 % to 100 % ] !");
}

} // namespace
} // namespace orx::slots
