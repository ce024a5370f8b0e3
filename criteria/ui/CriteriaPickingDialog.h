#pragma once

#include "criteria/CriteriaTables.h"
#include "engine/ProductData.h"
#include "model/DesignState.h"

#include <QDialog>
#include <functional>

class QTableWidget;

namespace orx::criteria::ui {

// One of the five dialogs that pick a typical value from a reference table
// ("Metabolic rate", "Thermal insulation", "Occupancy" and the two pollution
// loads, see CriteriaTables.cpp): the whole table in a read-only grid, long
// descriptions wrapped, the first row current.
// "OK", Enter or a double-click on a row copies the dialog's columns of the
// current row into the design state and closes; closing the window any
// other way changes nothing. Throws engine::ProductDataError when the table
// cannot be read.
class CriteriaPickingDialog : public QDialog {
    Q_OBJECT
public:
    CriteriaPickingDialog(CriteriaTable table, model::DesignState& state,
                          const engine::ProductData& data, QWidget* parent = nullptr);

    QTableWidget* grid() const { return grid_; }

    // Makes current the first row that, copied into the design state, gives
    // a state shows accepts: the row of the value the user's box holds. The
    // current row stays when none does.
    void selectRowShowing(const std::function<bool(const model::DesignState&)>& shows);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void copyCurrentRow();
    void fitColumnsToWidth();

    CriteriaTable table_;
    model::DesignState& state_;
    const engine::ProductData& data_;
    QTableWidget* grid_;
    bool fitted_ = false;
};

} // namespace orx::criteria::ui
