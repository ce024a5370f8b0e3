#include "grilles/GrillePageRules.h"

#include "forms/CalculateCourse.h"
#include "forms/TerminalPages.h"
#include "grilles/GrilleControls.h"
#include "grilles/GrilleSound.h"
#include "tests/support/PageFixture.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace orx::grilles {
namespace {

using orx::testing::PageFixture;

TEST(TrBladeAngle, FollowsTheSupplyTemperature) {
    struct Case {
        double tz, alpha;
    };
    for (const Case& k : {Case{15.0, -10}, Case{19.74, -10}, Case{22.0, -17 - 0.35 / 0.54 * 5},
                          Case{23.09, -30}, Case{26.23, -53}, Case{30.0, -53}, Case{-273.0, -10}}) {
        EXPECT_NEAR(trBladeAngle(k.tz), k.alpha, 1e-9) << k.tz;
    }
}

TEST(TrBladeAngle, IsComputedForTrModelsAndShownWhole) {
    PageFixture f;
    f.state.tz = 22.0 + 273.0;
    chooseGrilleType(f.context, 8);
    EXPECT_NEAR(f.state.grille.jetAngle, -20.24, 0.005);
    EXPECT_EQ(f.view.text(kJetAngleBox), "-20");
    EXPECT_EQ(f.state.grille.size, 0);
    EXPECT_EQ(f.view.currentIndex(kSizeList), 0);

    // Leaving the box that shows it keeps the unrounded angle.
    EXPECT_TRUE(leaveJetAngle(f.context));
    EXPECT_NEAR(f.state.grille.jetAngle, -20.24, 0.005);

    // Leaving the supply temperature refreshes it.
    f.state.tz = 26.5 + 273.0;
    GrillePageRules().supplyTemperatureChanged(f.context);
    EXPECT_EQ(f.view.text(kJetAngleBox), "-53");

    chooseGrilleType(f.context, 0);
    f.state.tz = 20.0 + 273.0;
    GrillePageRules().supplyTemperatureChanged(f.context);
    EXPECT_EQ(f.state.grille.jetAngle, -53.0);
}

// An angle typed for one model does not carry over to a model whose rule
// forbids it; an allowed one is kept.
TEST(ChoosingAGrilleType, AModelWithFixedAnglesTakesTheAngleItAllows) {
    struct Case {
        int type;
        double tzCelsius;
        double typed;
        double expected;
        const char* shown;
    };
    const Case cases[] = {
        {2, 17.0, 10.0, 0.0, "0.0"},      // GA-30
        {3, 17.0, 10.0, 15.0, "15.0"},    // GA-40 cooling
        {3, 30.0, -20.0, -15.0, "-15.0"}, // GA-40 heating
        {3, 17.0, -15.0, -15.0, ""},      // already allowed: kept, not shown again
        {1, 17.0, 25.0, 25.0, ""},        // GA-20 has no fixed angle
    };
    for (const Case& k : cases) {
        PageFixture f;
        f.state.to = 24.0;
        f.state.tz = k.tzCelsius + 273.0;
        f.state.grille.jetAngle = k.typed;
        chooseGrilleType(f.context, k.type);
        EXPECT_EQ(f.state.grille.jetAngle, k.expected) << k.type << " " << k.typed;
        EXPECT_EQ(f.view.text(kJetAngleBox), k.shown) << k.type << " " << k.typed;
        EXPECT_EQ(modelAngleFailure(f.state.grille.type, f.state.grille.jetAngle), std::nullopt);
    }
}

TEST(TrBladeAngle, TheCharacteristicMarksTheCurrentSupplyTemperature) {
    const auto texts = bladeAngleCharacteristic(22.0, model::NumberFormat(',')).texts();
    EXPECT_EQ(texts.back(), "-20");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Supply air temperature [°C]"), texts.end());
    EXPECT_EQ(bladeAngleCharacteristic(35.0, model::NumberFormat('.')).texts().back(),
              "Supply air temperature [°C]");
}

TEST(JetAngleBox, GA30AndGA40AllowOnlyTheirAngles) {
    struct Case {
        int type;
        const char* text;
        const char* message; // empty when accepted
    };
    for (const Case& k :
         {Case{2, "0", ""}, Case{2, "5", "Allowed angle of the jet is 0° !"}, Case{3, "15", ""},
          Case{3, "-15", ""}, Case{3, "0", "Allowed angle of the jet is +15° or -15° !"},
          Case{0, "12.5", ""}, Case{8, "", ""}, Case{0, "", "Determine angle of the jet !"}}) {
        PageFixture f;
        f.state.grille.type = k.type;
        f.view.type(kJetAngleBox, k.text);
        const bool accepted = leaveJetAngle(f.context);
        EXPECT_EQ(accepted, std::string(k.message).empty()) << k.type << " " << k.text;
        if (!accepted) {
            EXPECT_EQ(f.prompter.texts(), std::vector<std::string>{k.message});
            EXPECT_EQ(f.view.focus, "Edit14");
        }
    }
}

TEST(Regulation, TheDamperSetsTheRegulationAndItsControls) {
    PageFixture f;
    f.state.grille.regulation = 80;
    const RegulationSlider t = chooseDamper(f.context, 0);
    EXPECT_EQ(f.state.grille.regulation, 50.0);
    EXPECT_EQ(t.position, 50);
    EXPECT_FALSE(t.enabled);
    EXPECT_FALSE(f.view.enabled["TrackBar1"]);
    EXPECT_FALSE(f.view.enabled["GroupBox2"]);
    EXPECT_EQ(f.view.text(kRegulationText), "50 %");

    const RegulationSlider fSlider = chooseDamper(f.context, 1);
    EXPECT_EQ(f.state.grille.regulation, 100.0);
    EXPECT_EQ(fSlider.position, 0);
    EXPECT_TRUE(fSlider.enabled);
    EXPECT_FALSE(f.view.enabled["GroupBox2"]);

    chooseDamper(f.context, 2);
    EXPECT_TRUE(f.view.enabled["GroupBox2"]);
    EXPECT_TRUE(f.view.enabled["TrackBar1"]);
    moveRegulationSlider(f.context, 75);
    EXPECT_EQ(f.state.grille.regulation, 25.0);
    EXPECT_EQ(f.view.text(kRegulationText), "25 %");
    EXPECT_EQ(regulationSliderOf(f.state).position, 75);
}

TEST(Regulation, DamperTShowsFiftyPercentWhateverIsStored) {
    PageFixture f; // a new project: damper T with the stored regulation at 100 %
    showGrillePage(f.context);
    EXPECT_EQ(f.view.text(kRegulationText), "50 %");
    EXPECT_TRUE(f.view.isChecked(kDamperTButton));
    EXPECT_TRUE(f.view.isChecked(kDuctVelocity4Button));
    EXPECT_EQ(regulationSliderOf(f.state).position, 50);
}

TEST(GrilleSupply, OppositeWallsHalveTheFlowOfEachGrille) {
    PageFixture f;
    f.state.qSpace = 240;
    f.state.grille.nb = 4;
    chooseSupply(f.context, 1);
    EXPECT_DOUBLE_EQ(f.state.grille.Vol, 30.0);
    EXPECT_EQ(f.view.text(kVolBox), "30.0");
    chooseSupply(f.context, 0);
    EXPECT_DOUBLE_EQ(f.state.grille.Vol, 60.0);
    f.state.qSpace = 120;
    GrillePageRules().flowChanged(f.context);
    EXPECT_EQ(f.view.text(kVolBox), "30.0");
}

// A design that passes every check: a classroom cooled from one wall.
struct CalculateFixture : PageFixture {
    CalculateFixture() {
        state.spaceLength = 8;
        state.spaceWidth = 6;
        state.spaceHeight = 3;
        state.tz = 16 + 273.0;
        state.grille.type = 0;
        state.grille.size = 12; // 625 x 125
        state.grille.jetAngle = 10;
        state.grille.nb = 3;
        state.grille.X3 = 0.6875;
        state.grille.X4 = 0.6875;
        state.grille.db = 1.375;
        state.grille.H = 2.7;
        state.qSpace = 300;
        state.grille.Vol = 100;
    }
};

TEST(GrilleCalculate, ChecksRunInOrderAndTheFirstFailureIsReported) {
    using Edit = std::function<void(model::DesignState&)>;
    struct Case {
        const char* message;
        Edit edit;
    };
    const Case cases[] = {
        {"Determine optimal operative temperature !",
         [](auto& s) {
             s.to = 0;
         }},
        {"Determine supply air temperature !",
         [](auto& s) {
             s.tz = 0;
         }},
        {"Maximum temperature difference for cooling is -15°C !",
         [](auto& s) {
             s.tz = 279;
         }},
        {"Maximum temperature difference for heating is +15°C !",
         [](auto& s) {
             s.tz = 311;
         }},
        {"Determine permissible mean air velocity in the occupied zone !",
         [](auto& s) {
             s.vH1 = 0;
         }},
        {"Minimum value for permissible mean air velocity in the occupied zone is 0.10m/s !",
         [](auto& s) {
             s.vH1 = 0.05;
         }},
        {"Determine permissible sound pressure level in the occupied zone !",
         [](auto& s) {
             s.LpA = 0;
         }},
        {"Angle of the jet for cooling should be within range [ from 0° to 30° ] !",
         [](auto& s) {
             s.grille.jetAngle = 35;
         }},
        {"Angle of the jet for heating should be within range [ from 0° to -30° ] !",
         [](auto& s) {
             s.tz = 28 + 273.0;
             s.grille.jetAngle = 10;
         }},
        {"Determine placement !",
         [](auto& s) {
             s.grille.X4 = 0;
         }},
        {"Determine placement !",
         [](auto& s) {
             s.grille.H = 0;
         }},
        {"Inconsistency in placement !",
         [](auto& s) {
             s.grille.db = 1.0;
         }},
        {"Minimum distance from the grille to the ceiling is 0.1m !",
         [](auto& s) {
             s.grille.H = 2.85;
         }},
        {"Determine space length !",
         [](auto& s) {
             s.spaceLength = 0;
         }},
    };
    const GrillePageRules family;
    {
        CalculateFixture f;
        EXPECT_TRUE(forms::runCalculateChecks(f.context, family));
        EXPECT_TRUE(f.prompter.messages.empty());
    }
    for (const Case& k : cases) {
        CalculateFixture f;
        k.edit(f.state);
        EXPECT_FALSE(forms::runCalculateChecks(f.context, family));
        EXPECT_EQ(f.prompter.texts(), std::vector<std::string>{k.message});
    }
    // Two failures at once: only the earlier check speaks.
    CalculateFixture f;
    f.state.grille.jetAngle = -5;
    f.state.grille.nb = 0;
    EXPECT_EQ(GrillePageRules().calculateChecks(f.state),
              "Angle of the jet for cooling should be within range [ from 0° to 30° ] !");
    f.state.grille.jetAngle = 5;
    f.state.grille.H = 2.9;
    EXPECT_EQ(GrillePageRules().calculateChecks(f.state), "Determine placement !");
}

// What a project file can hold but no box accepts fails Calculate with the
// box's own message, before a check or a model works with it: a negative
// spacing of minus the grille length would pass the placement check for any
// count, and a count of INT_MIN would overflow it.
TEST(GrilleCalculate, StoredValuesOutsideTheirBoxesFailWithTheBoxMessage) {
    using Edit = std::function<void(model::DesignState&)>;
    struct Case {
        const char* message;
        Edit edit;
    };
    const Case cases[] = {
        {"Minimum distance between the grilles is 0.0m !",
         [](auto& s) {
             s.grille.nb = 10000000;
             s.grille.db = -0.625;
         }},
        {"Minimum number of grilles on broad side of the space is 1 !",
         [](auto& s) {
             s.grille.nb = -3;
         }},
        {"Minimum number of grilles on broad side of the space is 1 !",
         [](auto& s) {
             s.grille.nb = std::numeric_limits<int>::min();
         }},
        {"Minimum distance from the lower wall to the grille is 0.1m !",
         [](auto& s) {
             s.grille.X3 = 0.05;
         }},
        {"Minimum distance from the upper wall to the grille is 0.1m !",
         [](auto& s) {
             s.grille.X4 = -1;
         }},
        {"Minimum value for installation height is 0.0m !",
         [](auto& s) {
             s.grille.H = -2.7;
         }},
        {"Air flow rate of one grille must be above 0 and not above the required supply air flow "
         "rate in space !",
         [](auto& s) {
             s.grille.Vol = -1;
         }},
        {"Air flow rate of one grille must be above 0 and not above the required supply air flow "
         "rate in space !",
         [](auto& s) {
             s.grille.Vol = 1e308;
         }},
        {"Air flow regulation should be within range [ from 25 % to 100 % ] !",
         [](auto& s) {
             s.grille.damper = kDamperF;
             s.grille.regulation = -1e9;
         }},
        {"Air flow regulation should be within range [ from 25 % to 100 % ] !",
         [](auto& s) {
             s.grille.damper = kDamperE;
             s.grille.regulation = 101;
         }},
        {"Allowed angle of the jet is 0° !",
         [](auto& s) {
             s.grille.type = 2; // GA-30
         }},
        {"Allowed angle of the jet is +15° or -15° !",
         [](auto& s) {
             s.grille.type = 3; // GA-40
         }},
        {"Maximum value for space length is 1000.0m !",
         [](auto& s) {
             s.spaceLength = 1e11;
         }},
        {"Minimum value for space width is 2.0m !",
         [](auto& s) {
             s.spaceWidth = 1.5;
         }},
        {"Maximum value for space width is 1000.0m !",
         [](auto& s) {
             s.spaceWidth = 2147483647.0;
         }},
        {"Maximum value for space height is 35.0m !",
         [](auto& s) {
             s.spaceHeight = 40;
         }},
        {"Maximum value for occupied zone above floor level is 2.8m !",
         [](auto& s) {
             s.occupiedZoneHeight = 2.9;
         }},
    };
    const GrillePageRules family;
    for (const Case& k : cases) {
        CalculateFixture f;
        f.state.occupiedZoneHeight = 1.8;
        k.edit(f.state);
        EXPECT_EQ(forms::calculateChecks(f.state, family), k.message) << k.message;
    }
    // A file cannot bring in what typing cannot, but what it can type stays
    // as it was: damper T works at 50 % whatever regulation is stored, a TR
    // model at the angle it computes, and a 0 is still "not given".
    CalculateFixture f;
    f.state.occupiedZoneHeight = 1.8;
    f.state.grille.regulation = -1e9;
    EXPECT_EQ(forms::calculateChecks(f.state, family), std::nullopt);
    f.state.grille.X3 = 0;
    EXPECT_EQ(forms::calculateChecks(f.state, family), "Determine placement !");
    f.state.grille.X3 = 0.6875;
    f.state.spaceLength = 0;
    EXPECT_EQ(forms::calculateChecks(f.state, family), "Determine space length !");
}

TEST(GrilleCalculate, TrModelsAndIsothermalSupplyHaveNoAngleRange) {
    CalculateFixture f;
    f.state.grille.jetAngle = -45;
    f.state.grille.type = 8;
    f.state.grille.size = 0; // 425 x 175
    f.state.grille.nb = 4;
    f.state.grille.X3 = 0.4;
    f.state.grille.X4 = 0.4;
    f.state.grille.db = (6 - 0.8 - 4 * 0.425) / 3;
    EXPECT_EQ(GrillePageRules().calculateChecks(f.state), std::nullopt);
    f.state.grille.type = 4; // GA-50, list B: 425 x 175 is another index there
    f.state.grille.size = 54;
    f.state.tz = 22 + 273.0;
    EXPECT_EQ(GrillePageRules().calculateChecks(f.state), std::nullopt);
}

TEST(GrillePage, ListsTheCatalogue) {
    EXPECT_EQ(grilleTypeItems().size(), 22u);
    EXPECT_EQ(grilleSizeItems(9).size(), 27u);
    EXPECT_EQ(grilleSizeItems(9).front(), "GS-10 225  x  125");
    EXPECT_EQ(grilleSizeItems(17).front(), "GS-80 425  x  175");
}

TEST(GrilleStoredIndices, NameEveryListIndexWithItsListSize) {
    model::DesignState state;
    state.grille.type = 8; // GA-80/TR: the TR size list
    const auto indices = GrillePageRules().storedIndices(state);
    ASSERT_EQ(indices.size(), 4u);
    EXPECT_EQ(indices[0].field, "grille type");
    EXPECT_EQ(indices[0].listSize, 22u);
    EXPECT_EQ(indices[1].field, "grille size");
    EXPECT_EQ(indices[1].listSize, 44u);
    EXPECT_EQ(indices[2].listSize, 2u);
    EXPECT_EQ(indices[3].listSize, 3u);
}

} // namespace
} // namespace orx::grilles
