#include "diffusers/DiffuserPageRules.h"

#include "diffusers/DiffuserCatalogue.h"
#include "diffusers/DiffuserControls.h"
#include "diffusers/DiffuserPlacementRules.h"
#include "forms/CalculateCourse.h"
#include "tests/support/PageFixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace orx::diffusers {
namespace {

// A 10 m x 6 m x 3 m office with six RX-30 CC 400 diffusers at 50 l/s, set
// so that every check of the page passes.
struct DiffuserFixture : orx::testing::PageFixture {
    DiffuserFixture() {
        state.spaceLength = 10;
        state.spaceWidth = 6;
        state.spaceHeight = 3;
        state.to = 22;
        state.tz = 16 + 273.0;
        state.qSpace = 300;
        model::DiffuserBlock& d = state.diffuser;
        d.type = kRx30Cc;
        d.size = 1;
        d.X1 = d.X2 = 1;
        d.nl = 3;
        d.dl = 4;
        d.X3 = d.X4 = 1.5;
        d.nb = 2;
        d.db = 3;
        d.Vol = 50;
    }
    std::string calculate() const { return forms::calculateChecks(state, family).value_or(""); }
    DiffuserPageRules family;
};

TEST(DiffuserPageRules, AModelChangeAppliesItsOptionRules) {
    DiffuserFixture f;
    f.state.diffuser.registerType = kRegisterE1;
    f.state.diffuser.plenumEntry = kSideEntry;
    f.state.diffuser.size = 3;
    chooseDiffuserType(f.context, kCq10);
    EXPECT_EQ(f.state.diffuser.size, 0);
    EXPECT_EQ(f.view.currentIndex(kSizeList), 0);
    EXPECT_EQ(f.state.diffuser.registerType, kRegisterJ1);
    EXPECT_TRUE(f.view.isChecked(kRegisterJ1Button));
    EXPECT_FALSE(f.view.isChecked(kRegisterE1Button));
    EXPECT_TRUE(f.view.enabled.at("RadioButton17"));  // E1
    EXPECT_FALSE(f.view.enabled.at("RadioButton18")); // E2
    EXPECT_FALSE(f.view.enabled.at("RadioButton22")); // entry
    EXPECT_FALSE(f.view.enabled.at("CheckBox1"));

    chooseDiffuserType(f.context, kRx10);
    EXPECT_EQ(f.state.diffuser.registerType, kRegisterJ2);
    EXPECT_TRUE(f.view.isChecked(kRegisterJ2Button));

    // Other models keep the register, the entry and the insulation.
    f.state.diffuser.plenumInsulation = 1;
    chooseDiffuserType(f.context, kRx30);
    EXPECT_EQ(f.state.diffuser.registerType, kRegisterJ2);
    EXPECT_EQ(f.state.diffuser.plenumEntry, kSideEntry);
    EXPECT_EQ(f.state.diffuser.plenumInsulation, 1);
    EXPECT_TRUE(f.view.enabled.at("RadioButton23"));
    EXPECT_TRUE(f.view.isChecked(kSideEntryButton));
    EXPECT_FALSE(f.view.enabled.at("CheckBox1"));
    EXPECT_TRUE(f.view.isChecked(kInsulationBox)); // kept, shown, unused
    chooseDiffuserType(f.context, kRx30Cc);
    EXPECT_TRUE(f.view.enabled.at("CheckBox1"));
}

TEST(DiffuserPageRules, TheRegulationAModelWorksWithIsShownButTheStoredOneKept) {
    DiffuserFixture f;
    f.state.diffuser.type = kRx70;
    f.state.diffuser.regulation = 20;
    EXPECT_EQ(regulationSliderOf(f.state).maximum, 80);
    EXPECT_EQ(regulationSliderOf(f.state).position, 80);

    // A project with RX-10 and 20 % (from an RX-70) shows and uses 25 %, and
    // keeps 20 % so that it is saved as it was opened.
    f.state.diffuser.type = kRx10;
    showDiffuserPage(f.context);
    EXPECT_EQ(f.view.text(kRegulationText), "25 %");
    EXPECT_EQ(regulationSliderOf(f.state).position, 75);
    EXPECT_EQ(regulationSliderOf(f.state).maximum, 75);
    EXPECT_DOUBLE_EQ(f.state.diffuser.regulation, 20.0);

    // Choosing a model makes the stored value the one it works with.
    f.state.diffuser.type = kRx70;
    const RegulationSlider slider = chooseDiffuserType(f.context, kCq10);
    EXPECT_DOUBLE_EQ(f.state.diffuser.regulation, 25.0);
    EXPECT_EQ(slider.position, 75);
    EXPECT_EQ(slider.maximum, 75);
    chooseDiffuserType(f.context, kRx70);
    EXPECT_DOUBLE_EQ(f.state.diffuser.regulation, 25.0);
    EXPECT_EQ(regulationSliderOf(f.state).maximum, 80);

    moveRegulationSlider(f.context, 80);
    EXPECT_DOUBLE_EQ(f.state.diffuser.regulation, 20.0);
    EXPECT_EQ(f.view.text(kRegulationText), "20 %");
}

TEST(DiffuserPageRules, ThePageShowsTheStoredSelection) {
    DiffuserFixture f;
    f.state.diffuser.size = 9; // a file's index outside the list
    f.state.diffuser.plenumInsulation = 1;
    showDiffuserPage(f.context);
    EXPECT_EQ(f.view.currentIndex(kTypeList), kRx30Cc);
    EXPECT_EQ(f.view.currentIndex(kSizeList), 0);
    EXPECT_TRUE(f.view.isChecked(kInsulationBox));
    EXPECT_TRUE(f.view.isChecked(kTopEntryButton));
    EXPECT_EQ(f.view.text(kX3Box), "1.50");
    EXPECT_EQ(f.view.text(kNlBox), "3");
    EXPECT_EQ(f.view.text(kDbBox), "3.00");
    EXPECT_EQ(f.view.text(kVolBox), "50.0");
    EXPECT_EQ(f.view.text(kRegulationText), "100 %");
    EXPECT_EQ(f.family.storedIndices(f.state)[1].listSize, 4u);
}

TEST(DiffuserPageRules, CalculateChecksRunInTheirOrder) {
    struct Case {
        const char* name;
        std::function<void(model::DesignState&)> change;
        std::string message;
    };
    const std::vector<Case> cases{
        {"all given", [](model::DesignState&) {}, ""},
        {"no operative temperature", [](model::DesignState& s) { s.to = 0; },
         "Determine optimal operative temperature !"},
        {"warmer supply", [](model::DesignState& s) { s.tz = 22.1 + 273.0; },
         std::string(kCoolingSupplyMessage)},
        {"supply at operative temperature", [](model::DesignState& s) { s.tz = 22 + 273.0; }, ""},
        {"no permissible velocity", [](model::DesignState& s) { s.vH1 = 0; },
         "Determine permissible mean air velocity in the occupied zone !"},
        {"permissible velocity low", [](model::DesignState& s) { s.vH1 = 0.09; },
         "Minimum value for permissible mean air velocity in the occupied zone is 0.10m/s !"},
        {"no sound level", [](model::DesignState& s) { s.LpA = 0; },
         "Determine permissible sound pressure level in the occupied zone !"},
        {"RX-30 CC 400 at 41.9 l/s", [](model::DesignState& s) { s.diffuser.Vol = 41.9; },
         "Out of range !\nVol = ( 42 ... 97 ) l/s"},
        {"RX-30 CC 400 at 42 l/s", [](model::DesignState& s) { s.diffuser.Vol = 42; }, ""},
        {"RX-30 CC 400 at 97.1 l/s", [](model::DesignState& s) { s.diffuser.Vol = 97.1; },
         "Out of range !\nVol = ( 42 ... 97 ) l/s"},
        {"RX-20 CC 600 at 50 l/s",
         [](model::DesignState& s) {
             s.diffuser.type = kRx20Cc;
             s.diffuser.X3 = s.diffuser.X4 = 1.5;
         },
         "Out of range !\nVol = ( 64 ... 170 ) l/s"},
        {"RX-70 160 at 50 l/s", [](model::DesignState& s) { s.diffuser.type = kRx70; }, ""},
        {"RX-70 160 at 50 l/s and 30 %",
         [](model::DesignState& s) {
             s.diffuser.type = kRx70;
             s.diffuser.size = 0;
             s.diffuser.regulation = 30;
         },
         "Out of range !\nVol = ( 12 ... 41 ) l/s"},
        {"RX-70 160 at 10 l/s and 20 %",
         [](model::DesignState& s) {
             s.diffuser.type = kRx70;
             s.diffuser.size = 0;
             s.diffuser.regulation = 20;
             s.qSpace = 60;
             s.diffuser.Vol = 10;
         },
         ""},
        {"long side does not add up", [](model::DesignState& s) { s.diffuser.X2 = 1.5; },
         "Inconsistency in placement !"},
        {"broad side does not add up", [](model::DesignState& s) { s.diffuser.X4 = 2; },
         "Inconsistency in placement !"},
        {"no X1",
         [](model::DesignState& s) {
             s.diffuser.X1 = 0;
             s.diffuser.X2 = 2;
         },
         "Determine distance from wall X1 !"},
        {"no nb",
         [](model::DesignState& s) {
             s.diffuser.nb = 0;
             s.diffuser.db = 0;
             s.diffuser.X4 = 4.5;
         },
         "Determine number of diffusers on broad side of the space !"},
        {"dl beyond 6 m",
         [](model::DesignState& s) {
             s.diffuser.nl = 2;
             s.diffuser.dl = 8;
             s.diffuser.Vol = 75;
         },
         "Out of range !\ndl = ( 1.2 ... 6.0 ) m"},
        {"dl beyond 6 m for a wall-jet model",
         [](model::DesignState& s) {
             s.diffuser.type = kRx30;
             s.diffuser.nl = 2;
             s.diffuser.dl = 8;
             s.diffuser.Vol = 75;
         },
         ""},
        {"no supply temperature", [](model::DesignState& s) { s.tz = 0; },
         "Determine supply air temperature !"},
        {"a stored value its box refuses first",
         [](model::DesignState& s) {
             s.to = 0;
             s.diffuser.X1 = 0.2;
         },
         "Minimum distance from the left wall is 0.30m !"},
        {"the space last", [](model::DesignState& s) { s.spaceHeight = 0; },
         "Determine space height !"},
    };
    for (const Case& c : cases) {
        DiffuserFixture f;
        c.change(f.state);
        EXPECT_EQ(f.calculate(), c.message) << c.name;
    }
}

TEST(DiffuserPageRules, MessagesNameTheirBoxes) {
    DiffuserFixture f;
    const auto boxOf = [&f](std::string_view message) {
        const auto boxes = f.family.namedBoxes(f.state);
        return std::string(forms::boxNamedBy(message, boxes).value_or(model::FieldId{""}).name);
    };
    EXPECT_EQ(boxOf("Out of range !\nVol = ( 42 ... 97 ) l/s"), "Edit19");
    EXPECT_EQ(boxOf(kOutOfRangeSpacingMessage), "Edit202");
    EXPECT_EQ(boxOf(kCoolingSupplyMessage), "Edit16");
    EXPECT_EQ(boxOf("Minimum distance from the upper wall is 0.30m !"), "Edit199");
    f.state.diffuser.X4 = 2;
    EXPECT_EQ(boxOf(forms::kInconsistentPlacementMessage), "Edit198");
    f.state.diffuser.X2 = 2;
    EXPECT_EQ(boxOf(forms::kInconsistentPlacementMessage), "Edit196");
    EXPECT_EQ(boxOf("Minimum distance between the diffusers is 1.0m !"), "Edit203");
    f.state.diffuser.dl = 0.5;
    EXPECT_EQ(boxOf("Minimum distance between the diffusers is 1.0m !"), "Edit202");
}

} // namespace
} // namespace orx::diffusers
