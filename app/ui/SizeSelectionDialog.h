#pragma once

#include "app/Families.h"
#include "app/SizeSelection.h"
#include "engine/ProductData.h"
#include "model/DesignState.h"
#include "model/NumberFormat.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace orx::app::ui {

// "Select size": every size of the page's model (or of every model of the
// family) against the design criteria, in a table that sorts by any column.
// "Use this size" closes it with the size of the selected row.
class SizeSelectionDialog : public QDialog {
    Q_OBJECT
public:
    SizeSelectionDialog(const FamilyDescriptor& family, const model::DesignState& state,
                        const engine::ProductData& data, model::NumberFormat format,
                        QWidget* parent = nullptr);

    // The size of the row chosen with "Use this size".
    const std::optional<forms::SizeChoice>& chosenSize() const { return chosen_; }

private:
    SecondKey chosenKey() const;
    void evaluate();
    void fillTable();
    void useSelectedSize();

    const FamilyDescriptor& family_;
    const model::DesignState& state_;
    const engine::ProductData& data_;
    model::NumberFormat format_;
    SizeSelection selection_;
    std::optional<forms::SizeChoice> chosen_;
    QLabel* summary_ = nullptr;
    QCheckBox* allModels_ = nullptr;
    QComboBox* secondKey_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton* use_ = nullptr;
};

} // namespace orx::app::ui
