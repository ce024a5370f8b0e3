#include "model/DesignState.h"

#include "model/CatalogueIndex.h"

#include <gtest/gtest.h>
#include <string>

namespace orx::model {
namespace {

// A state in which every value differs from its default.
DesignState editedState() {
    DesignState s;
    s.project = "Office";
    s.information = "Notes";
    s.productIdLine = "id";
    s.spaceLength = 10;
    s.occupiedZoneHeight = 1.2;
    s.to = 24;
    s.tz = 289;
    s.vH1 = 0.15;
    s.LpA = 40;
    s.thermalCategory = 0;
    s.draughtCategory = 2;
    s.airQualityCategory = 0;
    s.co2Category = 0;
    s.acousticCategory = 2;
    s.reverberationTime = 0.6;
    s.qHealth = 2.5;
    s.grille.type = 3;
    s.grille.supply = 1;
    s.grille.regulation = 50;
    s.grille.ductVelocityChoice = 2;
    s.diffuser.regulation = 60;
    s.slot.regulation = 70;
    s.variable.startingAngle = 45;
    s.variable.bladeAngle = 10;
    s.variable.reserved = 7;
    s.variable.startingAngleGiven = true;
    s.variable.metalRingsGiven = true;
    s.nozzle.ductDiameterIndex = 3;
    s.nozzle.reserved = 9;
    s.modified = 1;
    s.criteriaCaller = 5;
    s.flowDigits = {2, 3, 4};
    s.flowLatch = 1;
    return s;
}

TEST(ResetToDefaults, AssignsTheDefaultsAndKeepsWhatANewProjectKeeps) {
    DesignState s = editedState();
    resetToDefaults(s);

    EXPECT_EQ(s.to, 22.0);
    EXPECT_EQ(s.vH1, 0.2);
    EXPECT_EQ(s.LpA, 35.0);
    EXPECT_EQ(s.reverberationTime, 1.0);
    EXPECT_EQ(s.occupiedZoneHeight, 1.8);
    for (int category : {s.thermalCategory, s.draughtCategory, s.airQualityCategory, s.co2Category,
                         s.acousticCategory}) {
        EXPECT_EQ(category, 1);
    }
    EXPECT_EQ(s.grille.regulation, 100.0);
    EXPECT_EQ(s.diffuser.regulation, 100.0);
    EXPECT_EQ(s.slot.regulation, 100.0);
    EXPECT_EQ(s.variable.startingAngle, 30.0);
    EXPECT_EQ(s.variable.bladeAngle, 30.0);
    EXPECT_EQ(s.nozzle.ductDiameterIndex, 10);
    EXPECT_EQ(s.nozzle.reserved, 0);
    EXPECT_EQ(s.spaceLength, 0.0);
    EXPECT_EQ(s.tz, 0.0);
    EXPECT_EQ(s.qHealth, 0.0);
    EXPECT_EQ(s.grille.type, 0);
    EXPECT_EQ((std::array<int, 3>{1, 1, 1}), s.flowDigits);

    EXPECT_EQ(s.project.str(), "Office");
    EXPECT_EQ(s.information.str(), "Notes");
    EXPECT_EQ(s.productIdLine.str(), "id");
    EXPECT_EQ(s.grille.supply, 1);
    EXPECT_EQ(s.grille.ductVelocityChoice, 2);
    EXPECT_EQ(s.variable.reserved, 7);
    EXPECT_TRUE(s.variable.startingAngleGiven);
    EXPECT_TRUE(s.variable.metalRingsGiven);
    EXPECT_EQ(s.modified, 1);
    EXPECT_EQ(s.criteriaCaller, 5);
    EXPECT_EQ(s.flowLatch, 1);
}

TEST(SupplyTemperature, IsStoredInKelvinWith273) {
    EXPECT_EQ(kelvinFromCelsius(16.0), 289.0);
    EXPECT_EQ(celsiusFromKelvin(289.0), 16.0);
    DesignState s;
    s.tz = kelvinFromCelsius(16.0);
    s.to = 22.0;
    EXPECT_DOUBLE_EQ(supplyTemperatureDifference(s), -6.0);
}

struct FlowCase {
    FlowField entered;
    double value;
    double qFloor, qSpace, n;
    friend void PrintTo(const FlowCase& c, std::ostream* out) {
        *out << "field " << static_cast<int>(c.entered) << " = " << c.value;
    }
};

class FlowTriple : public ::testing::TestWithParam<FlowCase> {};

TEST_P(FlowTriple, ComputesTheOtherTwoInATenBySixByThreeRoom) {
    const FlowCase& c = GetParam();
    DesignState s;
    s.spaceLength = 10;
    s.spaceWidth = 6;
    s.spaceHeight = 3;
    double* fields[] = {&s.qFloor, &s.qSpace, &s.n};
    *fields[static_cast<int>(c.entered)] = c.value;
    ASSERT_TRUE(updateFlowTriple(s, c.entered));
    EXPECT_NEAR(s.qFloor, c.qFloor, 1e-12);
    EXPECT_NEAR(s.qSpace, c.qSpace, 1e-12);
    EXPECT_NEAR(s.n, c.n, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(, FlowTriple,
                         ::testing::Values(FlowCase{FlowField::perFloorArea, 5.0, 5.0, 300.0, 6.0},
                                           FlowCase{FlowField::inSpace, 300.0, 5.0, 300.0, 6.0},
                                           FlowCase{FlowField::airChange, 6.0, 5.0, 300.0, 6.0}));

TEST(FlowTripleGuard, WithAnUnsetRoomStoresZeroInsteadOfAnInfinity) {
    DesignState s;
    s.spaceLength = 10;
    s.spaceWidth = 6;
    s.qSpace = 99;
    s.n = 4;
    EXPECT_FALSE(updateFlowTriple(s, FlowField::inSpace));
    EXPECT_EQ(s.qSpace, 99.0);
    EXPECT_EQ(s.qFloor, 0.0);
    EXPECT_EQ(s.n, 0.0);
}

TEST(FlowTripleGuard, CubicMetresPerHourConvertToLitresPerSecond) {
    EXPECT_NEAR(litresPerSecondFromCubicMetresPerHour(1080.0), 300.0, 1e-12);
}

TEST(FlowDigits, CountCharactersAfterTheLastSeparator) {
    DesignState s;
    recordFlowDigits(s, FlowField::perFloorArea, "12,25");
    EXPECT_EQ((std::array<int, 3>{2, 1, 1}), s.flowDigits);
    recordFlowDigits(s, FlowField::inSpace, "300.125");
    EXPECT_EQ((std::array<int, 3>{1, 3, 1}), s.flowDigits);
    recordFlowDigits(s, FlowField::airChange, "6");
    EXPECT_EQ((std::array<int, 3>{1, 1, 1}), s.flowDigits);
    recordFlowDigits(s, FlowField::airChange, "12");
    EXPECT_EQ((std::array<int, 3>{1, 1, 2}), s.flowDigits);
}

TEST(ProjectTexts, AreCutAtTheirCapacityWithoutSplittingACharacter) {
    ProjectText text;
    text = std::string(300, 'x');
    EXPECT_EQ(text.str().size(), 255u);
    text = std::string(255, 'y');
    EXPECT_EQ(text.str(), std::string(255, 'y'));

    std::string umlauts;
    for (int i = 0; i < 300; ++i) {
        umlauts += "\xC3\xA4"; // a with diaeresis, two bytes
    }
    text = umlauts;
    EXPECT_EQ(utf8Length(text.str()), 255u);
    EXPECT_EQ(text.str().size(), 510u);

    InformationText information;
    information = std::string(1100, 'z');
    EXPECT_EQ(information.str().size(), 1023u);
}

TEST(ProjectTexts, StoreLineBreaksAsBlanks) {
    ProjectText text;
    text = "first\r\nsecond\nthird";
    EXPECT_EQ(text.str(), "first  second third");
}

TEST(CatalogueIndex, AnIndexOutsideTheListSelectsTheFirstEntry) {
    static_assert(catalogueIndex(3, 22) == 3);
    static_assert(catalogueIndex(21, 22) == 21);
    static_assert(catalogueIndex(22, 22) == 0);
    static_assert(catalogueIndex(-1, 22) == 0);
    static_assert(catalogueIndex(0, 0) == 0);
    EXPECT_FALSE(isCatalogueIndex(-5, 3));
    EXPECT_TRUE(isCatalogueIndex(2, 3));
}

} // namespace
} // namespace orx::model
