#pragma once

#include "criteria/CriteriaTables.h"
#include "engine/ProductData.h"
#include "forms/PageContext.h"
#include "forms/ui/InputRules.h"
#include "forms/ui/WidgetFormView.h"
#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "model/Prompter.h"

#include <QDialog>
#include <array>
#include <functional>

class QAbstractButton;
class QGroupBox;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace orx::criteria::ui {

// The boxes of the dialog as its rules see them; the "Type of space" tree is
// indexed over all its entries in display order.
class CriteriaDialogView : public forms::ui::WidgetFormView {
public:
    using WidgetFormView::WidgetFormView;

    int currentIndex(model::FieldId field) const override;
    // Selects without counting as the user's click.
    void setCurrentIndex(model::FieldId field, int index) override;

    static int absoluteIndex(const QTreeWidgetItem* item);
};

// "Design Criteria": thermal environment, perceived air quality,
// CO2, thermal design and acoustic environment, one page each. It opens on
// the page of the button that opened it (state.criteriaCaller) and writes
// what it derives into the design state as it goes; closing it keeps all
// that was stored. The picking dialogs read the reference tables of `data`.
class DesignCriteriaDialog : public QDialog, private CriteriaTablePicker {
    Q_OBJECT
public:
    DesignCriteriaDialog(model::DesignState& state, const engine::ProductData& data,
                         model::Prompter& prompter, model::NumberFormat format,
                         QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Opens the picking dialog of a table over this one.
    bool pick(CriteriaTable table) override;

    using CategoryRule = std::function<void(forms::PageContext&, int)>;
    using ButtonRow = std::array<model::FieldId, 3>;

    QWidget* buildThermalEnvironmentPage();
    QWidget* buildPerceivedAirQualityPage();
    QWidget* buildCo2AirQualityPage();
    QWidget* buildThermalDesignPage();
    QWidget* buildAcousticEnvironmentPage();
    QGroupBox* buildCategoryGroup(const ButtonRow& buttons, const std::array<const char*, 3>& notes,
                                  QWidget* parent);

    void connectRules();
    forms::PageContext context();
    void showPage(int index);
    void onClick(model::FieldId button, std::function<void(forms::PageContext&)> action);
    void onLeave(model::FieldId box, std::function<bool(forms::PageContext&)> rule);
    void onCategoryClick(const ButtonRow& buttons, const int& category, CategoryRule rule);
    void onSpaceTypeChosen(QTreeWidgetItem* item);

    model::DesignState& state_;
    const engine::ProductData& data_;
    model::Prompter& prompter_;
    model::NumberFormat format_;
    CriteriaDialogView view_;
    forms::ui::InputRules rules_;
    QTabWidget* pages_ = nullptr;
    QTreeWidget* spaceTypes_ = nullptr;
    bool shown_ = false;
};

} // namespace orx::criteria::ui
