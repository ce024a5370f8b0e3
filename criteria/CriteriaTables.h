#pragma once

#include "engine/ProductData.h"
#include "model/DesignState.h"

#include <string_view>

namespace orx::criteria {

// The database of the reference tables the criteria pages pick values from.
inline constexpr std::string_view kCriteriaDatabase = "dc";

// The five reference tables, one picking dialog each.
enum class CriteriaTable {
    metabolicRate,
    clothing,
    occupancy,
    occupantPollution,
    buildingPollution
};

struct PickingDialog {
    std::string_view objectName; // the dialog's window name
    std::string_view caption;
    std::string_view table; // table of the criteria database
};

const PickingDialog& pickingDialog(CriteriaTable table);

// "OK" of a picking dialog: copies the dialog's columns of `row` into the
// design state. A field without a value leaves its design-state value as it
// was. Throws engine::ProductDataError when the row or column is missing.
void copyPickedRow(CriteriaTable table, const engine::ProductData& data, int row,
                   model::DesignState& state);

// Opens the picking dialog of a table and lets the user choose; true when a
// row was copied with "OK", false when the dialog was closed otherwise.
class CriteriaTablePicker {
public:
    virtual ~CriteriaTablePicker() = default;
    virtual bool pick(CriteriaTable table) = 0;
};

} // namespace orx::criteria
