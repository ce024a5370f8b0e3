#include "criteria/DesignCriteriaRules.h"

#include "CriteriaFixture.h"
#include "engine/InMemoryProductData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace orx::criteria {

using forms::PageContext;
namespace {

using fakes::DialogFixture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ThermalEnvironmentPage : public ::testing::Test, protected DialogFixture {
protected:
    void typeOfficeWear() {
        type("Edit9", "1.00");
        type("Edit10", "1.2");
        type("Edit11", "0.0");
        type("Edit12", "0.1");
        type("Edit13", "50");
    }
};

TEST_F(ThermalEnvironmentPage, ShownFillsPositiveFieldsAndExternalWorkWithClothing) {
    state.clo = 0.5;
    state.met = 1.2;
    state.relativeHumidity = 45;
    state.vH1 = 0.18;
    state.draughtCategory = 0;
    showThermalEnvironment(context);
    EXPECT_EQ(box("Edit9"), "0.50");
    EXPECT_EQ(box("Edit10"), "1.2");
    EXPECT_EQ(box("Edit11"), "0.0"); // zero work, shown because there is clothing
    EXPECT_EQ(box("Edit12"), "");
    EXPECT_EQ(box("Edit13"), "45");
    EXPECT_EQ(box("Edit14"), "22.0");
    EXPECT_EQ(box("Edit15"), "");
    EXPECT_EQ(box("Edit18"), "0.18");
    EXPECT_TRUE(view.isChecked({"RadioButton2"}));
    EXPECT_FALSE(view.isChecked({"RadioButton1"}));
    EXPECT_TRUE(view.isChecked({"RadioButton4"}));
    EXPECT_EQ(view.focus, "Edit9");

    DialogFixture unclothed;
    showThermalEnvironment(unclothed.context);
    EXPECT_EQ(unclothed.box("Edit11"), "");
}

TEST_F(ThermalEnvironmentPage, CalculateFindsTheOptimumAndCopiesItToTheDraughtSide) {
    typeOfficeWear();
    ASSERT_TRUE(calculateOperativeTemperature(context));
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_FLOAT_EQ(static_cast<float>(state.to), 21.6f);
    EXPECT_NEAR(state.comfortRange, 2.25, 1e-6);
    EXPECT_EQ(box("Edit14"), "21.6");
    EXPECT_EQ(box("Edit16"), "21.6");
    EXPECT_DOUBLE_EQ(state.localAirTemperature, 0.0);
    EXPECT_DOUBLE_EQ(state.clo, 1.0);
    EXPECT_DOUBLE_EQ(state.relativeHumidity, 50.0);
}

TEST_F(ThermalEnvironmentPage, ChangingTheCategoryRunsTheSearchAgain) {
    typeOfficeWear();
    ASSERT_TRUE(calculateOperativeTemperature(context));
    chooseThermalCategory(context, 0);
    EXPECT_EQ(state.thermalCategory, 0);
    // Band 20.7 .. 22.4 degC.
    EXPECT_NEAR(state.comfortRange, 0.85, 1e-5);
    EXPECT_EQ(box("Edit14"), "21.6");
}

TEST_F(ThermalEnvironmentPage, EmptyBoxStopsWithItsMessageKeepingWhatWasStored) {
    typeOfficeWear();
    type("Edit11", "");
    type("Edit14", "22.0");
    EXPECT_FALSE(calculateOperativeTemperature(context));
    EXPECT_THAT(messages(), ElementsAre("Determine external work !"));
    EXPECT_EQ(view.focus, "Edit11");
    EXPECT_DOUBLE_EQ(state.clo, 1.0);
    EXPECT_DOUBLE_EQ(state.met, 1.2);
    EXPECT_EQ(box("Edit14"), "22.0");
}

TEST_F(ThermalEnvironmentPage, UnreadableBoxShowsTheConversionError) {
    typeOfficeWear();
    type("Edit10", "1,2");
    EXPECT_FALSE(calculateOperativeTemperature(context));
    EXPECT_THAT(messages(), ElementsAre("'1,2' is not a valid floating point value"));
    EXPECT_DOUBLE_EQ(state.met, 0.0);
}

// Sleeping (0.7 met) or a heavy winter ensemble lies outside the comfort
// model's range: the designer is told, and the temperature is still worked
// out. The ends of the range are inside it (see the next test).
TEST_F(ThermalEnvironmentPage, OutsideTheComfortModelsRangeSaysSoAndGoesOn) {
    for (const auto& [clo, met] : {std::pair{"1.00", "0.7"}, std::pair{"2.50", "1.2"}}) {
        SCOPED_TRACE(std::string(clo) + " clo, " + met + " met");
        DialogFixture page;
        page.type("Edit9", clo);
        page.type("Edit10", met);
        page.type("Edit11", "0.0");
        page.type("Edit12", "0.1");
        page.type("Edit13", "50");
        EXPECT_TRUE(calculateOperativeTemperature(page.context));
        EXPECT_THAT(page.messages(), ElementsAre(std::string(kPmvValidityMessage)));
        EXPECT_NE(page.box("Edit14"), "");
        EXPECT_GT(page.state.to, 10.0);
    }
}

TEST_F(ThermalEnvironmentPage, NoBandLeavesTheResultsAsTheyWere) {
    state.comfortRange = 1.5;
    type("Edit9", "2.00");
    type("Edit10", "4.0");
    type("Edit11", "0.0");
    type("Edit12", "0.1");
    type("Edit13", "50");
    type("Edit15", "1.5");
    EXPECT_FALSE(calculateOperativeTemperature(context));
    EXPECT_THAT(messages(), ElementsAre(std::string(kNoComfortBandMessage)));
    EXPECT_DOUBLE_EQ(state.to, 22.0);
    EXPECT_DOUBLE_EQ(state.comfortRange, 1.5);
    EXPECT_EQ(box("Edit14"), "");
    EXPECT_EQ(box("Edit15"), "");
}

TEST_F(ThermalEnvironmentPage, DraughtSearchAndItsCategory) {
    type("Edit16", "23.0");
    type("Edit17", "40");
    ASSERT_TRUE(calculatePermissibleVelocity(context));
    EXPECT_EQ(box("Edit18"), "0.19");
    EXPECT_DOUBLE_EQ(state.localAirTemperature, 23.0);
    chooseDraughtCategory(context, 0);
    EXPECT_EQ(box("Edit18"), "0.15");
    EXPECT_FLOAT_EQ(static_cast<float>(state.vH1), 0.15f);

    type("Edit17", "");
    EXPECT_FALSE(calculatePermissibleVelocity(context));
    EXPECT_THAT(messages(), ElementsAre("Determine local turbulence intensity !"));
    EXPECT_EQ(view.focus, "Edit17");
}

TEST(CriteriaDialog, OpensOnTheAcousticPageForAnAcousticEnvironmentButton) {
    EXPECT_EQ(initialCriteriaPage(5), CriteriaPage::acousticEnvironment);
    EXPECT_EQ(initialCriteriaPage(1), CriteriaPage::thermalEnvironment);
    EXPECT_EQ(initialCriteriaPage(0), CriteriaPage::thermalEnvironment);
}

// The reference tables of the picking dialogs, in little.
engine::InMemoryProductData criteriaTables() {
    engine::InMemoryProductData data;
    data.addTable("dc", "occupancy", {"Space", "Occupancy"},
                  {{std::string("Office"), 0.1}, {std::string("Meeting room"), 0.5}});
    data.addTable("dc", "polload", {"Occupants", "olf", "CO2", "met"},
                  {{std::string("Adults"), 1.0, 19.0, std::string("1-1.2")},
                   {std::string("Children"), 1.2, 18.0, std::string("2.7")}});
    data.addTable("dc", "polloadb", {"Building", "olf"}, {{std::string("Low"), 0.1}});
    return data;
}

class PerceivedAirQualityPage : public ::testing::Test, protected DialogFixture {
protected:
    engine::InMemoryProductData data = criteriaTables();
    fakes::ScriptedPicker picker{state, data};
};

TEST_F(PerceivedAirQualityPage, ShownWritesTheCategoryValuesOverWhatWasSaved) {
    state.ventilationPerOlf = 3.0;
    state.ciDesired = 9.0;
    state.coOutdoor = 0.3;
    state.airQualityCategory = 0;
    state.effectivenessComfort = 0.9;
    showPerceivedAirQuality(context);
    EXPECT_DOUBLE_EQ(state.ventilationPerOlf, 10.0);
    EXPECT_DOUBLE_EQ(state.ciDesired, 1.0);
    EXPECT_DOUBLE_EQ(state.coOutdoor, 0.0);
    EXPECT_EQ(box("Edit23"), "10.0");
    EXPECT_EQ(box("Edit25"), "0.0");
    EXPECT_EQ(box("Edit26"), "0.9");
    EXPECT_EQ(box("Edit19"), "");
    EXPECT_TRUE(view.isChecked({"RadioButton7"}));
    EXPECT_EQ(view.focus, "Edit19");
}

TEST_F(PerceivedAirQualityPage, OccupantsAndBuildingGiveTheComfortRate) {
    showPerceivedAirQuality(context);
    type("Edit19", "0.10");
    picker.row = 0;
    chooseOccupantPollutionLoad(context, picker);
    EXPECT_EQ(box("Edit20"), "0.10");
    EXPECT_EQ(view.focus, "Edit20");
    EXPECT_DOUBLE_EQ(state.co2Load, 19.0); // the CO2 page's load comes along
    type("Edit21", "0.20");
    type("Edit26", "1.0");
    ASSERT_TRUE(calculateComfortVentilation(context));
    EXPECT_NEAR(state.olfTotal, 0.3, 1e-12);
    EXPECT_NEAR(state.qComfort, 0.3 * 10 / 1.4, 1e-12);
    EXPECT_EQ(box("Edit22"), "0.30");
    EXPECT_EQ(box("Edit30"), "2.1");
}

TEST_F(PerceivedAirQualityPage, OccupancyBecomesAPollutionLoadOnceAnOccupantIsChosen) {
    type("Edit19", "0.20");
    leaveComfortOccupancy(context);
    EXPECT_DOUBLE_EQ(state.occupancyComfort, 0.2);
    EXPECT_EQ(box("Edit20"), "");

    picker.row = 1;
    chooseOccupantPollutionLoad(context, picker);
    type("Edit19", "0.50");
    leaveComfortOccupancy(context);
    EXPECT_NEAR(state.olfOccupants, 0.6, 1e-12);
    EXPECT_EQ(box("Edit20"), "0.60");
}

TEST_F(PerceivedAirQualityPage, OccupantsWithoutOccupancyAsksForIt) {
    picker.row = 0;
    chooseOccupantPollutionLoad(context, picker);
    EXPECT_THAT(messages(), ElementsAre("Determine occupancy in space !"));
    EXPECT_EQ(view.focus, "Edit19");
    EXPECT_DOUBLE_EQ(state.olfPerOccupant, 1.0);
}

TEST_F(PerceivedAirQualityPage, ClosingAPickingDialogChangesNothing) {
    type("Edit21", "0.30");
    chooseBuildingPollutionLoad(context, picker);
    EXPECT_EQ(picker.opened, std::vector<CriteriaTable>{CriteriaTable::buildingPollution});
    EXPECT_EQ(box("Edit21"), "0.30");
    EXPECT_DOUBLE_EQ(state.olfBuilding, 0.0);
    picker.row = 0;
    chooseBuildingPollutionLoad(context, picker);
    EXPECT_EQ(box("Edit21"), "0.10");
}

TEST_F(PerceivedAirQualityPage, LeavingTheBuildingLoadSumsWhatIsThere) {
    type("Edit20", "0.10");
    type("Edit21", "0.25");
    type("Edit22", "9.99");
    leaveBuildingPollutionLoad(context);
    EXPECT_EQ(box("Edit22"), "0.35");
    type("Edit21", "");
    leaveBuildingPollutionLoad(context);
    EXPECT_EQ(box("Edit22"), "");
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(PerceivedAirQualityPage, CategoryButtonRecomputesFromTheLoadBox) {
    showPerceivedAirQuality(context);
    type("Edit22", "0.30");
    type("Edit26", "1.0");
    chooseAirQualityCategory(context, 0);
    EXPECT_EQ(box("Edit24"), "1.0");
    EXPECT_NEAR(state.qComfort, 3.0, 1e-12);
    EXPECT_EQ(box("Edit30"), "3.0");

    type("Edit22", "");
    chooseAirQualityCategory(context, 2);
    EXPECT_THAT(messages(), ElementsAre("Determine sensory pollution load !"));
    EXPECT_EQ(box("Edit30"), "");
    EXPECT_DOUBLE_EQ(state.ciDesired, 2.5);
}

TEST_F(PerceivedAirQualityPage, EqualQualitiesAreRefused) {
    showPerceivedAirQuality(context);
    state.qComfort = 1.7;
    type("Edit20", "0.10");
    type("Edit21", "0.20");
    type("Edit25", "1.4");
    type("Edit26", "1.0");
    EXPECT_FALSE(calculateComfortVentilation(context));
    EXPECT_THAT(messages(), ElementsAre(std::string(kEqualAirQualitiesMessage)));
    EXPECT_DOUBLE_EQ(state.qComfort, 1.7);
    EXPECT_EQ(box("Edit30"), "");

    type("Edit25", "0.0");
    type("Edit26", "0.0");
    EXPECT_FALSE(calculateComfortVentilation(context));
    EXPECT_EQ(messages().back(), kZeroEffectivenessMessage);
}

class Co2AirQualityPage : public ::testing::Test, protected DialogFixture {
protected:
    engine::InMemoryProductData data = criteriaTables();
    fakes::ScriptedPicker picker{state, data};
};

TEST_F(Co2AirQualityPage, OccupancyChosenOnceServesBothPages) {
    picker.row = 1;
    chooseComfortOccupancy(context, picker);
    EXPECT_EQ(box("Edit19"), "0.50");
    chooseHealthOccupancy(context, picker);
    EXPECT_EQ(box("Edit31"), "0.50");
    EXPECT_DOUBLE_EQ(state.occupancyHealth, 0.5);
}

TEST_F(Co2AirQualityPage, HealthRateOfTheWorkedExample) {
    state.co2Guideline = 500;
    showCo2AirQuality(context);
    EXPECT_EQ(box("Edit33"), "1010");
    EXPECT_EQ(box("Edit34"), "350");
    type("Edit31", "0.10");
    picker.row = 0;
    chooseCo2Load(context, picker);
    EXPECT_EQ(box("Edit32"), "19");
    type("Edit35", "1.0");
    ASSERT_TRUE(calculateHealthVentilation(context));
    EXPECT_NEAR(state.qHealth, 0.7996, 1e-4);
    EXPECT_EQ(box("Edit36"), "0.8");

    chooseCo2Category(context, 0);
    EXPECT_DOUBLE_EQ(state.co2Guideline, 810.0);
    EXPECT_NEAR(state.qHealth, 0.2777777777777778 * 19 * 0.1 * 1000 / 460, 1e-12);
}

TEST_F(Co2AirQualityPage, CategoryButtonNeedsOccupancyLoadAndEffectiveness) {
    type("Edit31", "0.10");
    type("Edit32", "19");
    chooseCo2Category(context, 2);
    EXPECT_THAT(messages(), ElementsAre("Determine ventilation effectiveness !"));
    EXPECT_EQ(view.focus, "Edit35");
    EXPECT_DOUBLE_EQ(state.co2Guideline, 1540.0);
}

TEST_F(Co2AirQualityPage, EqualConcentrationsAreRefused) {
    type("Edit31", "0.10");
    type("Edit32", "19");
    type("Edit33", "350");
    type("Edit34", "350");
    type("Edit35", "1.0");
    EXPECT_FALSE(calculateHealthVentilation(context));
    EXPECT_THAT(messages(), ElementsAre(std::string(kEqualCo2ConcentrationsMessage)));
    EXPECT_DOUBLE_EQ(state.qHealth, 0.0);
}

class ThermalDesignPage : public ::testing::Test, protected DialogFixture {};

TEST_F(ThermalDesignPage, UsesTheTemperatureTypedThereNotTheOptimum) {
    state.to = 21.6;
    state.coolingLoad = 40;
    state.tzDesign = 16;
    showThermalDesign(context);
    EXPECT_EQ(box("Edit8"), "40");
    EXPECT_EQ(box("Edit27"), "16.0");
    EXPECT_EQ(box("Edit28"), "21.6");
    EXPECT_EQ(view.focus, "Edit8");
    type("Edit28", "26.0");
    ASSERT_TRUE(calculateThermalDesign(context));
    EXPECT_DOUBLE_EQ(state.toDesign, 26.0);
    EXPECT_DOUBLE_EQ(state.to, 21.6);
    EXPECT_NEAR(state.qThermal, 0.8333333333333334 * 40 / 10, 1e-12);
    EXPECT_EQ(box("Edit29"), "3.3");
}

TEST_F(ThermalDesignPage, EmptyAndEqualTemperatures) {
    type("Edit8", "40");
    EXPECT_FALSE(calculateThermalDesign(context));
    EXPECT_THAT(messages(), ElementsAre("Determine supply air temperature for thermal design !"));
    EXPECT_EQ(view.focus, "Edit27");

    state.qThermal = 2.0;
    type("Edit27", "20.0");
    type("Edit28", "20.0");
    type("Edit29", "2.0");
    EXPECT_FALSE(calculateThermalDesign(context));
    EXPECT_EQ(messages().back(), kEqualDesignTemperaturesMessage);
    EXPECT_DOUBLE_EQ(state.qThermal, 2.0);
    EXPECT_EQ(box("Edit29"), "");
}

struct LeavingForACalculationCase {
    const char* name;
    bool (*leave)(PageContext&);
    std::vector<std::pair<const char*, const char*>> typed;
    std::string message;
    bool goesOn;       // false: the box was refused
    const char* focus; // where the focus is after the message, "" when not moved
};

class LeavingForACalculation : public ::testing::TestWithParam<LeavingForACalculationCase>,
                               protected DialogFixture {};

TEST_P(LeavingForACalculation, OnlyARefusedBoxHoldsTheUserBack) {
    const LeavingForACalculationCase& c = GetParam();
    for (const auto& [name, text] : c.typed) {
        type(name, text);
    }
    EXPECT_EQ(c.leave(context), c.goesOn);
    EXPECT_THAT(messages(), ElementsAre(c.message));
    EXPECT_EQ(view.focus, c.focus);
}

INSTANTIATE_TEST_SUITE_P(
    DesignCriteria, LeavingForACalculation,
    ::testing::Values(
        LeavingForACalculationCase{"noComfortBand",
                                   &leaveForOperativeTemperature,
                                   {{"Edit9", "2.00"},
                                    {"Edit10", "4.0"},
                                    {"Edit11", "0.0"},
                                    {"Edit12", "0.1"},
                                    {"Edit13", "50"}},
                                   std::string(kNoComfortBandMessage),
                                   true,
                                   ""},
        LeavingForACalculationCase{"clothingMissing",
                                   &leaveForOperativeTemperature,
                                   {{"Edit13", "50"}},
                                   "Determine clothing !",
                                   false,
                                   "Edit9"},
        LeavingForACalculationCase{"noPermissibleVelocity",
                                   &leaveForPermissibleVelocity,
                                   {{"Edit16", "-1000000"}, {"Edit17", "1000000"}},
                                   std::string(kNoPermissibleVelocityMessage),
                                   true,
                                   ""},
        LeavingForACalculationCase{"equalAirQualities",
                                   &leaveForComfortVentilation,
                                   {{"Edit20", "0.10"},
                                    {"Edit21", "0.20"},
                                    {"Edit23", "7.0"},
                                    {"Edit24", "1.4"},
                                    {"Edit25", "1.4"},
                                    {"Edit26", "1.0"}},
                                   std::string(kEqualAirQualitiesMessage),
                                   true,
                                   ""},
        LeavingForACalculationCase{"buildingLoadMissing",
                                   &leaveForComfortVentilation,
                                   {{"Edit20", "0.10"}, {"Edit26", "1.0"}},
                                   "Determine sensory pollution load for building !",
                                   false,
                                   "Edit21"},
        LeavingForACalculationCase{"zeroHealthEffectiveness",
                                   &leaveForHealthVentilation,
                                   {{"Edit31", "0.10"},
                                    {"Edit32", "19"},
                                    {"Edit33", "1010"},
                                    {"Edit34", "350"},
                                    {"Edit35", "0.0"}},
                                   std::string(kZeroEffectivenessMessage),
                                   true,
                                   ""},
        LeavingForACalculationCase{"equalDesignTemperatures",
                                   &leaveForThermalDesign,
                                   {{"Edit8", "40"}, {"Edit27", "20.0"}, {"Edit28", "20.0"}},
                                   std::string(kEqualDesignTemperaturesMessage),
                                   true,
                                   ""},
        LeavingForACalculationCase{"designTemperatureMissing",
                                   &leaveForThermalDesign,
                                   {{"Edit8", "40"}, {"Edit27", "16.0"}},
                                   "Determine optimal operative temperature for thermal design !",
                                   false,
                                   "Edit28"}),
    [](const auto& info) { return std::string(info.param.name); });

class AcousticEnvironmentPage : public ::testing::Test, protected DialogFixture {};

TEST_F(AcousticEnvironmentPage, TypeOfSpaceAndCategorySetLevelAndReverberation) {
    showAcousticEnvironment(context);
    EXPECT_EQ(view.currentIndex({"TreeView1"}), 0);
    EXPECT_EQ(box("Edit5"), "35");
    EXPECT_EQ(box("Edit7"), "1.0");
    EXPECT_EQ(box("Edit6"), "");
    EXPECT_TRUE(view.isChecked({"RadioButton14"}));
    EXPECT_EQ(box("Label40"),
              "Room reverberation time is specified according to VDI 2081 Code of practice \n"
              "( Noise generation and noise reduction in air-conditioning systems ).");

    chooseSpaceType(context, 24);
    EXPECT_DOUBLE_EQ(state.LpA, 35.0);
    EXPECT_DOUBLE_EQ(state.reverberationTime, 0.5);
    EXPECT_EQ(box("Edit7"), "0.5");
    chooseAcousticCategory(context, 0);
    EXPECT_DOUBLE_EQ(state.LpA, 30.0);
    EXPECT_EQ(box("Edit5"), "30");
    EXPECT_DOUBLE_EQ(state.reverberationTime, 0.5);
    EXPECT_EQ(state.spaceTypeNode, 24);
    EXPECT_EQ(state.spaceTypeLevel, 1);
}

TEST_F(AcousticEnvironmentPage, GroupHeadingKeepsTheValues) {
    chooseSpaceType(context, 24);
    type("Edit7", "0.8");
    leaveReverberationTime(context);
    EXPECT_DOUBLE_EQ(state.reverberationTime, 0.8);
    chooseSpaceType(context, 23);
    EXPECT_EQ(state.spaceTypeNode, 23);
    EXPECT_EQ(state.spaceTypeLevel, 0);
    EXPECT_DOUBLE_EQ(state.LpA, 35.0);
    EXPECT_DOUBLE_EQ(state.reverberationTime, 0.8);
    chooseAcousticCategory(context, 2);
    EXPECT_DOUBLE_EQ(state.LpA, 35.0);

    // A typed reverberation time gives way to the next type of space.
    chooseSpaceType(context, 16);
    EXPECT_DOUBLE_EQ(state.LpA, 45.0);
    EXPECT_DOUBLE_EQ(state.reverberationTime, 3.0);
}

TEST_F(AcousticEnvironmentPage, LeavingEmptyBoxesAsksForThem) {
    leaveSoundIncrement(context);
    leaveReverberationTime(context);
    EXPECT_THAT(messages(), ElementsAre("Determine sound increment from fans and duct components !",
                                        "Determine room reverberation time !"));
    EXPECT_EQ(view.focus, "Edit7");
    type("Edit6", "3");
    leaveSoundIncrement(context);
    EXPECT_DOUBLE_EQ(state.soundIncrement, 3.0);
}

TEST_F(AcousticEnvironmentPage, StoredEntriesOutsideTheTreeSelectNothing) {
    state.spaceTypeNode = 57;
    state.spaceTypeLevel = 1;
    state.acousticCategory = 9;
    showAcousticEnvironment(context);
    EXPECT_EQ(view.currentIndex({"TreeView1"}), -1);
    EXPECT_EQ(state.acousticCategory, 1);
    chooseAcousticCategory(context, 0);
    EXPECT_DOUBLE_EQ(state.LpA, 35.0);
    chooseSpaceType(context, 43);
    EXPECT_EQ(state.spaceTypeNode, 57);
}

} // namespace
} // namespace orx::criteria
