#include "nozzles/NozzlePageRules.h"

#include "forms/CalculateCourse.h"
#include "nozzles/NozzleCatalogue.h"
#include "nozzles/NozzleControls.h"
#include "nozzles/NozzlePlacementRules.h"
#include "tests/support/PageFixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace orx::nozzles {
namespace {

using orx::testing::PageFixture;

// A sports hall 30 x 12 x 6 m cooled with 2000 l/s at 16 degC from JN-10 125
// nozzles, in each arrangement, ready to calculate.
void hall(model::DesignState& state, int supply) {
    state.spaceLength = 30;
    state.spaceWidth = 12;
    state.spaceHeight = 6;
    state.to = 20;
    state.tz = 16 + 273.0;
    state.qSpace = 2000;
    model::NozzleBlock& n = state.nozzle;
    n.type = kJn10;
    n.size = 2;
    n.supply = supply;
    n.jetAngle = 0;
    n.X3 = 1.5;
    n.X4 = 1.5;
    n.nb = 4;
    n.db = 3;
    n.H = 4;
    n.ductDiameterIndex = 10; // 630 mm
    if (supply == kOppositeDucts) {
        n.X1 = 5;
        n.X2 = 5;
        n.opposedDistance = 20;
    } else {
        n.X1 = 10;
        n.X2 = 20;
    }
    updateNozzleFlow(state);
}

std::optional<std::string> calculate(const model::DesignState& state) {
    return forms::calculateChecks(state, NozzlePageRules());
}

TEST(NozzleCalculate, EveryArrangementOfTheHallPasses) {
    for (int supply : {kOneWall, kOppositeWalls, kCeiling, kOneDuct, kOppositeDucts}) {
        model::DesignState state;
        model::resetToDefaults(state);
        hall(state, supply);
        EXPECT_EQ(calculate(state), std::nullopt) << supply;
        EXPECT_EQ(parallelJetsNotice(state), std::nullopt) << supply;
    }
}

// Each case breaks the hall in one way, or in two ways of which the earlier
// check must be the one reported.
TEST(NozzleCalculate, TheChecksRunInTheirOrder) {
    using Change = std::function<void(model::DesignState&)>;
    struct Case {
        const char* what;
        int supply;
        Change change;
        std::string message;
    };
    const std::vector<Case> cases{
        {"no supply temperature", kOneWall,
         [](auto& s) {
             s.tz = 0;
             s.nozzle.nb = 0;
         },
         "Determine supply air temperature !"},
        {"dtz below -15 before the angle", kOneWall,
         [](auto& s) {
             s.tz = 4 + 273.0;
             s.nozzle.jetAngle = 40;
         },
         "Maximum temperature difference for cooling is -15°C !"},
        {"wall cooling angle -11", kOneWall, [](auto& s) { s.nozzle.jetAngle = -11; },
         "Angle of the jet for cooling should be within range [ from -10° to 30° ] !"},
        {"wall cooling angle -10 passes", kOneWall, [](auto& s) { s.nozzle.jetAngle = -10; }, ""},
        {"wall heating angle 11", kOppositeWalls,
         [](auto& s) {
             s.tz = 30 + 273.0;
             s.nozzle.jetAngle = 11;
         },
         "Angle of the jet for heating should be within range [ from 10° to -30° ] !"},
        {"wall heating angle -30 passes", kOneWall,
         [](auto& s) {
             s.tz = 30 + 273.0;
             s.nozzle.jetAngle = -30;
         },
         ""},
        {"ceiling cooling angle 31", kCeiling, [](auto& s) { s.nozzle.jetAngle = 31; },
         "Angle of the jet for cooling should be within range [ from -30° to 30° ] !"},
        {"duct heating angle -31", kOneDuct,
         [](auto& s) {
             s.tz = 30 + 273.0;
             s.nozzle.jetAngle = -31;
         },
         "Angle of the jet for heating should be within range [ from -30° to 30° ] !"},
        {"angle before placement", kCeiling,
         [](auto& s) {
             s.nozzle.jetAngle = 31;
             s.nozzle.X1 = 0;
         },
         "Angle of the jet for cooling should be within range [ from -30° to 30° ] !"},
        {"wall without X3", kOneWall, [](auto& s) { s.nozzle.X3 = 0; }, "Determine placement !"},
        {"wall without X1 is placed", kOneWall,
         [](auto& s) {
             s.nozzle.X1 = 0;
             s.nozzle.X2 = 0;
         },
         ""},
        {"ceiling without X2", kCeiling, [](auto& s) { s.nozzle.X2 = 0; }, "Determine placement !"},
        {"duct without H", kOneDuct, [](auto& s) { s.nozzle.H = 0; }, "Determine placement !"},
        {"row 2 mm too wide", kOneWall, [](auto& s) { s.spaceWidth = 12.002; },
         "Inconsistency in placement !"},
        {"one duct off the length", kOneDuct, [](auto& s) { s.nozzle.X2 = 19; },
         "Inconsistency in placement !"},
        {"ceiling off the length still placed", kCeiling, [](auto& s) { s.nozzle.X2 = 19; }, ""},
        {"wall nozzle at the ceiling", kOneWall, [](auto& s) { s.nozzle.H = 5.85; },
         "Minimum distance from the nozzle to the ceiling is 0.1m !"},
        {"placement before the ceiling distance", kOneWall,
         [](auto& s) {
             s.nozzle.H = 5.85;
             s.nozzle.X4 = 1.4;
         },
         "Inconsistency in placement !"},
        {"duct too small", kOppositeDucts, [](auto& s) { s.nozzle.ductDiameterIndex = 6; },
         "Minimum diameter of the duct is 0.300m !"},
        {"duct of the smallest size passes", kOneDuct,
         [](auto& s) {
             s.nozzle.size = 1;
             s.nozzle.ductDiameterIndex = 6;
         },
         ""},
        {"a wall arrangement ignores the duct", kOneWall,
         [](auto& s) { s.nozzle.ductDiameterIndex = 0; }, ""},
        {"space length from the common course", kCeiling, [](auto& s) { s.spaceLength = 0; },
         "Determine space length !"},
        // Values the boxes refuse, from a file, before the list.
        {"installation angle of a duct", kOneDuct,
         [](auto& s) {
             s.nozzle.installationAngle = 31;
             s.tz = 0;
         },
         "Maximum value for installation angle is 30° !"},
        {"installation angle of a wall nozzle is not used", kOneWall,
         [](auto& s) { s.nozzle.installationAngle = 31; }, ""},
        {"negative count", kOneWall, [](auto& s) { s.nozzle.nb = -3; },
         "Minimum number of nozzles on broad side of the space is 1 !"},
        {"nozzles too close", kOneWall,
         [](auto& s) {
             s.nozzle.nb = 31;
             s.nozzle.db = 0.3;
         },
         "Minimum distance between the nozzles is 0.3m !"},
        {"X1 of the ceiling", kCeiling,
         [](auto& s) {
             s.nozzle.X1 = 0.4;
             s.nozzle.X2 = 29.6;
         },
         "Minimum distance from the left wall to the nozzle is 0.5m !"},
        {"duct under the ceiling", kOneDuct, [](auto& s) { s.nozzle.H = 5.6; },
         "Minimum distance from the ceiling to the duct is 0.1m !"},
        {"stale flow per nozzle", kOneWall, [](auto& s) { s.nozzle.Vol = 2500; },
         "Air flow rate of one nozzle must be above 0 and not above the required supply air "
         "flow rate in space !"},
    };
    for (const Case& k : cases) {
        model::DesignState state;
        model::resetToDefaults(state);
        hall(state, k.supply);
        k.change(state);
        EXPECT_EQ(calculate(state).value_or(""), k.message) << k.what;
    }
}

TEST(NozzleCalculate, NamesTheBoxOfEachMessage) {
    model::DesignState state;
    model::resetToDefaults(state);
    hall(state, kCeiling);
    state.nozzle.X2 = 0;
    const auto boxes = NozzlePageRules().namedBoxes(state);
    EXPECT_EQ(forms::boxNamedBy("Determine placement !", boxes)->name, "Edit107");
    EXPECT_EQ(forms::boxNamedBy("Minimum diameter of the duct is 0.300m !", boxes)->name,
              "ComboBox16");
    EXPECT_EQ(forms::boxNamedBy("Minimum distance between the nozzles is 0.3m !", boxes)->name,
              "Edit111");

    hall(state, kOneDuct);
    state.nozzle.X2 = 19;
    EXPECT_EQ(forms::boxNamedBy("Inconsistency in placement !", NozzlePageRules().namedBoxes(state))
                  ->name,
              "Edit106");
    state.spaceWidth = 13;
    EXPECT_EQ(forms::boxNamedBy("Inconsistency in placement !", NozzlePageRules().namedBoxes(state))
                  ->name,
              "Edit108");
}

TEST(NozzleCalculate, ParallelJetsAreToldAndTheWindowStillOpens) {
    struct Case {
        int supply;
        int nb;
        double db;
        bool told;
    };
    // 7 nozzles 1.5 m apart: 1.5 x 13.2 = 19.8 m of throw, less than the hall's
    // 30 m but more than the 15 m that each of two opposite rows throws.
    for (const Case& k : {Case{kOneWall, 7, 1.5, true}, Case{kOppositeWalls, 7, 1.5, false},
                          Case{kOppositeWalls, 10, 1.0, true}, Case{kOneWall, 1, 0.0, false},
                          Case{kCeiling, 7, 1.5, false}, Case{kOneDuct, 7, 1.5, false}}) {
        model::DesignState state;
        model::resetToDefaults(state);
        hall(state, k.supply);
        state.nozzle.nb = k.nb;
        state.nozzle.db = k.db;
        state.nozzle.X3 = (12 - (k.nb - 1) * k.db) / 2;
        state.nozzle.X4 = state.nozzle.X3;
        updateNozzleFlow(state);
        EXPECT_EQ(calculate(state), std::nullopt) << k.supply << " " << k.nb;
        EXPECT_EQ(parallelJetsNotice(state).has_value(), k.told) << k.supply << " " << k.nb;
    }
    model::DesignState state;
    model::resetToDefaults(state);
    hall(state, kOneWall);
    state.nozzle.db = 2.2;
    EXPECT_EQ(parallelJetsNotice(state).value_or(""),
              "Due to interaction between parallel jets the throw of the jet might be higher "
              "than calculated !");
}

struct HallPage : PageFixture {
    explicit HallPage(int supply, char separator = '.')
        : PageFixture(separator) {
        hall(state, supply);
    }
};

TEST(NozzleDuct, ChoosingADuctShowsItsVelocityAndChoosesTheDuctVelocity) {
    HallPage f(kOneDuct);
    f.state.qSpace = 500;
    // 200 mm where the 125 mm nozzle needs 300 mm.
    EXPECT_FALSE(chooseDuctDiameter(f.context, 5));
    EXPECT_EQ(f.prompter.texts(),
              std::vector<std::string>{"Minimum diameter of the duct is 0.300m !"});
    EXPECT_EQ(f.view.focus, "ComboBox16");
    EXPECT_EQ(f.state.nozzle.ductDiameterIndex, 5);
    EXPECT_EQ(f.view.text(kDuctVelocityBox), "15.9");
    EXPECT_EQ(f.state.nozzle.ductVelocityChoice, 5);
    EXPECT_TRUE(f.view.isChecked(kDuctVelocityButtons[5]));

    // Opposite ducts carry half each; the velocity follows the flow.
    HallPage opposite(kOppositeDucts, ',');
    opposite.state.qSpace = 500;
    EXPECT_FALSE(chooseDuctDiameter(opposite.context, 6));
    EXPECT_EQ(opposite.prompter.texts().back(), "Minimum diameter of the duct is 0,300m !");
    EXPECT_EQ(opposite.view.text(kDuctVelocityBox), "5,1");
    EXPECT_EQ(opposite.state.nozzle.ductVelocityChoice, 3);
    EXPECT_TRUE(chooseDuctDiameter(opposite.context, 8));
    opposite.state.qSpace = 3000;
    NozzlePageRules().flowChanged(opposite.context);
    EXPECT_DOUBLE_EQ(opposite.state.nozzle.Vol, 375.0);
    EXPECT_EQ(opposite.view.text(kDuctVelocityBox), "11,9");
    EXPECT_EQ(opposite.state.nozzle.ductVelocityChoice, 5);
}

TEST(NozzleSupply, TheArrangementSetsTheFlowAndTheControlsThatApply) {
    HallPage f(kOneWall);
    EXPECT_DOUBLE_EQ(f.state.nozzle.Vol, 500.0);
    f.state.nozzle.installation = kAxial;
    chooseSupply(f.context, kOppositeWalls);
    EXPECT_DOUBLE_EQ(f.state.nozzle.Vol, 250.0);
    EXPECT_EQ(f.view.text(kVolBox), "250.0");
    EXPECT_FALSE(f.view.enabled["Edit106"]);
    EXPECT_TRUE(f.view.enabled["GroupBox10"]);
    EXPECT_FALSE(f.view.enabled["GroupBox11"]); // no duct passes an axial nozzle
    EXPECT_FALSE(f.view.enabled["ComboBox16"]);
    chooseInstallation(f.context, kBranch);
    EXPECT_TRUE(f.view.enabled["GroupBox11"]);
    chooseDuctVelocity(f.context, 3);
    EXPECT_EQ(f.state.nozzle.ductVelocityChoice, 3);

    chooseSupply(f.context, kOppositeDucts);
    EXPECT_DOUBLE_EQ(f.state.nozzle.opposedDistance, 0.0); // 30 - 10 - 20
    EXPECT_TRUE(f.view.enabled["Edit106"]);
    EXPECT_TRUE(f.view.enabled["ComboBox16"]);
    EXPECT_TRUE(f.view.enabled["Edit124"]);
    EXPECT_FALSE(f.view.enabled["GroupBox10"]);
    EXPECT_FALSE(f.view.enabled["GroupBox11"]);
    EXPECT_TRUE(f.view.isChecked(kBranchButton));
    // 1000 l/s in each 630 mm duct.
    EXPECT_EQ(f.view.text(kDuctVelocityBox), "3.2");
    EXPECT_EQ(f.state.nozzle.ductVelocityChoice, 2);

    chooseSupply(f.context, kCeiling);
    EXPECT_DOUBLE_EQ(f.state.nozzle.Vol, 500.0);
    EXPECT_TRUE(f.view.isChecked(kBranchButton)); // the stored choice again
    EXPECT_EQ(f.state.nozzle.installation, kBranch);
}

TEST(NozzleAngles, TheBoxesStoreAndCheckTheirAngles) {
    struct Case {
        model::FieldId box;
        bool (*rule)(forms::PageContext&);
        const char* typed;
        const char* message; // empty when accepted
    };
    for (const Case& k : {Case{kJetAngleBox, leaveJetAngle, "-45", ""},
                          Case{kJetAngleBox, leaveJetAngle, "", "Determine angle of the jet !"},
                          Case{kInstallationAngleBox, leaveInstallationAngle, "-30", ""},
                          Case{kInstallationAngleBox, leaveInstallationAngle, "30", ""},
                          Case{kInstallationAngleBox, leaveInstallationAngle, "-30.5",
                               "Minimum value for installation angle is -30° !"},
                          Case{kInstallationAngleBox, leaveInstallationAngle, "31",
                               "Maximum value for installation angle is 30° !"},
                          Case{kInstallationAngleBox, leaveInstallationAngle, "",
                               "Determine installation angle !"}}) {
        HallPage f(kOneDuct);
        f.view.type(k.box, k.typed);
        const bool accepted = k.rule(f.context);
        EXPECT_EQ(accepted, std::string(k.message).empty()) << k.typed;
        if (!accepted) {
            EXPECT_EQ(f.prompter.texts(), std::vector<std::string>{k.message});
            EXPECT_EQ(f.view.focus, std::string(k.box.name));
        }
    }
    HallPage f(kOneDuct);
    f.view.type(kInstallationAngleBox, "45");
    leaveInstallationAngle(f.context);
    EXPECT_EQ(f.state.nozzle.installationAngle, 45.0); // stored as typed
}

TEST(NozzlePage, ShowingThePageFillsTheControlsFromTheDesign) {
    HallPage f(kOppositeDucts);
    f.state.nozzle.type = kJn20;
    f.state.nozzle.size = 6;
    f.state.nozzle.jetAngle = -12.5;
    f.state.nozzle.ductDiameterIndex = 99;
    showNozzlePage(f.context);
    EXPECT_EQ(f.view.currentIndex(kTypeList), 1);
    EXPECT_EQ(f.view.currentIndex(kSizeList), 6);
    EXPECT_EQ(f.view.currentIndex(kSupplyList), kOppositeDucts);
    EXPECT_EQ(f.view.currentIndex(kDuctDiameterList), 0);
    EXPECT_EQ(f.view.text(kJetAngleBox), "-12.5");
    EXPECT_EQ(f.view.text(kDuctDistanceBox), "20.00");
    EXPECT_EQ(f.view.text(kX1Box), "5.00");
    EXPECT_EQ(f.view.text(kVolBox), "250.0");
    EXPECT_TRUE(f.view.isChecked(kBranchButton));
    // Showing changes nothing stored.
    EXPECT_EQ(f.state.nozzle.ductDiameterIndex, 99);

    chooseNozzleType(f.context, kJn10);
    EXPECT_EQ(f.state.nozzle.size, 0);
    EXPECT_EQ(f.view.currentIndex(kSizeList), 0);
}

} // namespace
} // namespace orx::nozzles
