#include "criteria/CriteriaTables.h"

#include <array>
#include <optional>

namespace orx::criteria {

namespace {

constexpr std::array<PickingDialog, 5> kDialogs{{
    {"TForm3", "Metabolic rate", "met"},
    {"TForm4", "Thermal insulation", "clothing"},
    {"TForm8", "Occupancy", "occupancy"},
    {"TForm5", "Pollution load - occupants", "polload"},
    {"TForm6", "Pollution load - building", "polloadb"},
}};

std::optional<double> readField(const engine::ProductData& data, CriteriaTable table, int row,
                                int column) {
    return data.field(kCriteriaDatabase, pickingDialog(table).table, row, column);
}

void assignIfPresent(const std::optional<double>& value, double& target) {
    if (value) {
        target = *value;
    }
}

} // namespace

const PickingDialog& pickingDialog(CriteriaTable table) {
    return kDialogs[static_cast<std::size_t>(table)];
}

void copyPickedRow(CriteriaTable table, const engine::ProductData& data, int row,
                   model::DesignState& state) {
    // Every field is read before any is stored, so a failed look-up changes
    // nothing.
    switch (table) {
    case CriteriaTable::metabolicRate:
        assignIfPresent(readField(data, table, row, 2), state.met);
        break;
    case CriteriaTable::clothing:
        assignIfPresent(readField(data, table, row, 1), state.clo);
        break;
    case CriteriaTable::occupancy: {
        const auto occupancy = readField(data, table, row, 1);
        assignIfPresent(occupancy, state.occupancyComfort);
        assignIfPresent(occupancy, state.occupancyHealth);
        break;
    }
    case CriteriaTable::occupantPollution: {
        const auto olf = readField(data, table, row, 1);
        const auto co2 = readField(data, table, row, 2);
        assignIfPresent(olf, state.olfPerOccupant);
        assignIfPresent(co2, state.co2Load);
        break;
    }
    case CriteriaTable::buildingPollution:
        assignIfPresent(readField(data, table, row, 1), state.olfBuilding);
        break;
    }
}

} // namespace orx::criteria
