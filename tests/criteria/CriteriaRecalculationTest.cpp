#include "criteria/CriteriaRecalculation.h"

#include <gtest/gtest.h>

namespace orx::criteria {
namespace {

// An office with every criterion filled in, as a saved project holds it.
model::DesignState officeProject() {
    model::DesignState s;
    s.clo = 1.0;
    s.met = 1.2;
    s.externalWork = 0.0;
    s.relativeAirVelocity = 0.1;
    s.relativeHumidity = 50;
    s.turbulenceIntensity = 40;
    s.occupancyComfort = 0.1;
    s.olfOccupants = 0.1;
    s.olfBuilding = 0.2;
    s.effectivenessComfort = 1.0;
    s.occupancyHealth = 0.1;
    s.co2Load = 19;
    s.effectivenessHealth = 1.0;
    s.coolingLoad = 40;
    s.tzDesign = 16;
    s.toDesign = 25; // replaced by the optimum the page shows
    return s;
}

TEST(CriteriaRecalculation, EveryPageInTurn) {
    model::DesignState state = officeProject();
    const std::string report = recalculateCriteria(state, model::NumberFormat('.'));
    // The draught is judged at the optimum 21.6 degC written into its box;
    // the thermal design at the 21.6 its box shows.
    EXPECT_EQ(report, "to = 21.6000\n"
                      "comfortRange = 2.2500\n"
                      "vH1 = 0.1700\n"
                      "qThermal = 5.9524\n"
                      "olfTotal = 0.3000\n"
                      "qComfort = 2.1429\n"
                      "qHealth = 0.7997\n");
    EXPECT_DOUBLE_EQ(state.localAirTemperature, 21.6);
    EXPECT_DOUBLE_EQ(state.toDesign, 21.6);
    EXPECT_DOUBLE_EQ(state.ciDesired, 1.4);
}

TEST(CriteriaRecalculation, ValuesAreReadBackAsTheBoxesShowThem) {
    model::DesignState typed = officeProject();
    typed.relativeAirVelocity = 0.14;
    model::DesignState rounded = officeProject();
    const model::NumberFormat format('.');
    EXPECT_EQ(recalculateCriteria(typed, format), recalculateCriteria(rounded, format));
    EXPECT_DOUBLE_EQ(typed.relativeAirVelocity, 0.1);
}

TEST(CriteriaRecalculation, NewProjectNamesTheFirstMissingValueOfEachCalculation) {
    model::DesignState state;
    const std::string report = recalculateCriteria(state, model::NumberFormat(','));
    EXPECT_EQ(report, "to : Determine clothing !\n"
                      "comfortRange : Determine clothing !\n"
                      "vH1 : Determine local air temperature !\n"
                      "qThermal : Determine cooling load for thermal design !\n"
                      "olfTotal : Determine sensory pollution load for occupants !\n"
                      "qComfort : Determine sensory pollution load for occupants !\n"
                      "qHealth : Determine occupancy in space !\n");
}

TEST(CriteriaRecalculation, ZeroEffectivenessIsAnEmptyBox) {
    model::DesignState state = officeProject();
    state.effectivenessComfort = 0.0;
    state.co2Guideline = 350.0; // replaced by the category value
    const std::string report = recalculateCriteria(state, model::NumberFormat('.'));
    EXPECT_NE(report.find("olfTotal = 0.3000\n"
                          "qComfort : Determine ventilation effectiveness !\n"
                          "qHealth = 0.7997\n"),
              std::string::npos);
}

} // namespace
} // namespace orx::criteria
