#include "criteria/CriteriaTables.h"

#include "engine/InMemoryProductData.h"

#include <gtest/gtest.h>

namespace orx::criteria {
namespace {

engine::InMemoryProductData referenceTables() {
    engine::InMemoryProductData data;
    data.addTable("dc", "met", {"Activity", "W/m2", "met"},
                  {{std::string("Reclining"), 46.0, 0.8}, {std::string("Seated"), 58.0, 1.0}});
    data.addTable("dc", "clothing", {"Ensemble", "clo", "m2K/W"},
                  {{std::string("Light"), 0.5, 0.08},
                   {std::string("Unknown"), engine::InMemoryProductData::noValue, 0.1}});
    data.addTable("dc", "occupancy", {"Space", "Occupancy"}, {{std::string("Office"), 0.07}});
    data.addTable("dc", "polload", {"Occupants", "olf", "CO2"},
                  {{std::string("Adults"), 1.0, 19.0}});
    data.addTable("dc", "polloadb", {"Building", "olf"}, {{std::string("Low"), 0.1}});
    return data;
}

TEST(PickingDialogs, NamesCaptionsAndTables) {
    EXPECT_EQ(pickingDialog(CriteriaTable::metabolicRate).objectName, "TForm3");
    EXPECT_EQ(pickingDialog(CriteriaTable::clothing).caption, "Thermal insulation");
    EXPECT_EQ(pickingDialog(CriteriaTable::occupancy).objectName, "TForm8");
    EXPECT_EQ(pickingDialog(CriteriaTable::occupantPollution).caption,
              "Pollution load - occupants");
    EXPECT_EQ(pickingDialog(CriteriaTable::buildingPollution).table, "polloadb");
}

TEST(PickingDialogs, OkCopiesTheListedColumnsOfTheRow) {
    const auto data = referenceTables();
    model::DesignState state;
    copyPickedRow(CriteriaTable::metabolicRate, data, 1, state);
    EXPECT_DOUBLE_EQ(state.met, 1.0);
    copyPickedRow(CriteriaTable::clothing, data, 0, state);
    EXPECT_DOUBLE_EQ(state.clo, 0.5);
    copyPickedRow(CriteriaTable::occupancy, data, 0, state);
    EXPECT_DOUBLE_EQ(state.occupancyComfort, 0.07);
    EXPECT_DOUBLE_EQ(state.occupancyHealth, 0.07);
    copyPickedRow(CriteriaTable::occupantPollution, data, 0, state);
    EXPECT_DOUBLE_EQ(state.olfPerOccupant, 1.0);
    EXPECT_DOUBLE_EQ(state.co2Load, 19.0);
    copyPickedRow(CriteriaTable::buildingPollution, data, 0, state);
    EXPECT_DOUBLE_EQ(state.olfBuilding, 0.1);
}

TEST(PickingDialogs, FieldWithoutValueOrMissingRowChangesNothing) {
    const auto data = referenceTables();
    model::DesignState state;
    state.clo = 0.7;
    copyPickedRow(CriteriaTable::clothing, data, 1, state);
    EXPECT_DOUBLE_EQ(state.clo, 0.7);
    EXPECT_THROW(copyPickedRow(CriteriaTable::clothing, data, 2, state), engine::ProductDataError);
    EXPECT_DOUBLE_EQ(state.clo, 0.7);
}

TEST(PickingDialogs, PollutionLoadTableWithoutCo2ColumnCopiesNeither) {
    engine::InMemoryProductData data;
    data.addTable("dc", "polload", {"Occupants", "olf"}, {{std::string("Adults"), 1.0}});
    model::DesignState state;
    EXPECT_THROW(copyPickedRow(CriteriaTable::occupantPollution, data, 0, state),
                 engine::ProductDataError);
    EXPECT_DOUBLE_EQ(state.olfPerOccupant, 0.0);
}

} // namespace
} // namespace orx::criteria
