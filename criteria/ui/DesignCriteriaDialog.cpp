#include "criteria/ui/DesignCriteriaDialog.h"

#include "app/ui/Layout.h"
#include "criteria/AcousticTable.h"
#include "criteria/DesignCriteriaControls.h"
#include "criteria/DesignCriteriaRules.h"
#include "criteria/ui/CriteriaPickingDialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <algorithm>

namespace orx::criteria {

using namespace form2;
using ui::addNumberRow;
using ui::makeButton;
using ui::objectNameOf;

namespace {

constexpr int kMinimumPageWidth = 1000;
constexpr const char* kCategoryCaption = "Category according to CEN CR 1752";
constexpr std::array<const char*, 3> kThermalNotes{"PD < 6%", "PD < 10%", "PD < 15%"};
constexpr std::array<const char*, 3> kDraughtNotes{"PD < 15%", "PD < 20%", "PD < 25%"};
constexpr std::array<const char*, 3> kAirQualityNotes{"PD < 15%", "PD < 20%", "PD < 30%"};
constexpr std::array<const char*, 3> kNoNotes{nullptr, nullptr, nullptr};

// Buttons without a name of their own in the rules.
constexpr model::FieldId Button1{"Button1"};   // Clothing
constexpr model::FieldId Button2{"Button2"};   // Metabolic rate
constexpr model::FieldId Button3{"Button3"};   // Calculate, comfort model
constexpr model::FieldId Button4{"Button4"};   // Calculate, draught
constexpr model::FieldId Button5{"Button5"};   // Close
constexpr model::FieldId Button6{"Button6"};   // Occupancy, perceived
constexpr model::FieldId Button7{"Button7"};   // Occupants
constexpr model::FieldId Button8{"Button8"};   // Building
constexpr model::FieldId Button9{"Button9"};   // Calculate, perceived
constexpr model::FieldId Button10{"Button10"}; // Occupancy, CO2
constexpr model::FieldId Button11{"Button11"}; // Pollution load
constexpr model::FieldId Button12{"Button12"}; // Calculate, CO2
constexpr model::FieldId Button13{"Button13"}; // Calculate, thermal design
constexpr model::FieldId Button14{"Button14"}; // Close
constexpr model::FieldId Button15{"Button15"}; // Print

// A box that only shows a result: typing there would change nothing.
void showsResult(QLineEdit* box) {
    box->setReadOnly(true);
}

QVBoxLayout* pageLayout(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setAlignment(Qt::AlignTop);
    return layout;
}

QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : buttons) {
        row->addWidget(button);
    }
    return row;
}

} // namespace

// ---- The tree's absolute index ----

int CriteriaDialogView::absoluteIndex(const QTreeWidgetItem* item) {
    int index = 0;
    for (QTreeWidgetItemIterator it(item->treeWidget()); *it; ++it, ++index) {
        if (*it == item) {
            return index;
        }
    }
    return -1;
}

int CriteriaDialogView::currentIndex(model::FieldId field) const {
    if (auto* tree = qobject_cast<QTreeWidget*>(control(field))) {
        return tree->currentItem() ? absoluteIndex(tree->currentItem()) : -1;
    }
    return WidgetFormView::currentIndex(field);
}

void CriteriaDialogView::setCurrentIndex(model::FieldId field, int index) {
    auto* tree = qobject_cast<QTreeWidget*>(control(field));
    if (!tree) {
        WidgetFormView::setCurrentIndex(field, index);
        return;
    }
    const QSignalBlocker quiet(tree);
    tree->setCurrentItem(nullptr);
    tree->clearSelection();
    int position = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it, ++position) {
        if (position == index) {
            tree->setCurrentItem(*it);
            tree->scrollToItem(*it);
            break;
        }
    }
}

// ---- The dialog ----

DesignCriteriaDialog::DesignCriteriaDialog(model::DesignState& state,
                                           const engine::ProductData& data,
                                           model::Prompter& prompter, model::NumberFormat format,
                                           QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
    , state_(state)
    , data_(data)
    , prompter_(prompter)
    , format_(format)
    , view_(this)
    , rules_(state, prompter, this) {
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(QStringLiteral("Design Criteria"));

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    pages_->addTab(buildThermalEnvironmentPage(), QStringLiteral("Thermal Environment"));
    pages_->addTab(buildPerceivedAirQualityPage(), QStringLiteral("Air Quality / Perceived"));
    pages_->addTab(buildCo2AirQualityPage(), QStringLiteral("Air Quality / CO2"));
    pages_->addTab(buildThermalDesignPage(), QStringLiteral("Thermal Design"));
    pages_->addTab(buildAcousticEnvironmentPage(), QStringLiteral("Acoustic Environment"));
    for (int i = 0; i < pages_->count(); ++i) {
        pages_->widget(i)->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
    }
    connectRules();
    connect(pages_, &QTabWidget::currentChanged, this, &DesignCriteriaDialog::showPage);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    // One size for every page, with room for all the page captions.
    pages_->setMinimumWidth(
        std::max(pages_->tabBar()->sizeHint().width() + ui::scaledToScreen(this, 24),
                 ui::scaledToScreen(this, kMinimumPageWidth)));
    setFixedSize(sizeHint());
}

bool DesignCriteriaDialog::pick(CriteriaTable table) {
    CriteriaPickingDialog dialog(table, state_, data_, this);
    return dialog.exec() == QDialog::Accepted;
}

pages::PageContext DesignCriteriaDialog::context() {
    return pages::PageContext{state_, view_, prompter_, format_};
}

void DesignCriteriaDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_) {
        return;
    }
    shown_ = true;
    const int first = static_cast<int>(initialCriteriaPage(state_.criteriaCaller));
    {
        const QSignalBlocker quiet(pages_);
        pages_->setCurrentIndex(first);
    }
    showPage(first);
}

void DesignCriteriaDialog::showPage(int index) {
    rules_.showPage([this, index] {
        auto page = context();
        switch (static_cast<CriteriaPage>(index)) {
        case CriteriaPage::thermalEnvironment:
            showThermalEnvironment(page);
            break;
        case CriteriaPage::perceivedAirQuality:
            showPerceivedAirQuality(page);
            break;
        case CriteriaPage::co2AirQuality:
            showCo2AirQuality(page);
            break;
        case CriteriaPage::thermalDesign:
            showThermalDesign(page);
            break;
        case CriteriaPage::acousticEnvironment:
            showAcousticEnvironment(page);
            break;
        }
    });
}

void DesignCriteriaDialog::onClick(model::FieldId button,
                                   std::function<void(pages::PageContext&)> action) {
    rules_.onClick(qobject_cast<QAbstractButton*>(view_.control(button)),
                   [this, action = std::move(action)] {
                       auto page = context();
                       action(page);
                   });
}

void DesignCriteriaDialog::onLeave(model::FieldId box,
                                   std::function<bool(pages::PageContext&)> rule) {
    rules_.onLeave(view_.control(box), [this, rule = std::move(rule)] {
        auto page = context();
        return rule(page);
    });
}

void DesignCriteriaDialog::onCategoryClick(const ButtonRow& buttons, const int& category,
                                           CategoryRule rule) {
    for (int i = 0; i < 3; ++i) {
        const model::FieldId button = buttons[static_cast<std::size_t>(i)];
        onClick(button, [rule, i](pages::PageContext& page) { rule(page, i); });
        // A click whose rule did not run (the box left before it refused)
        // leaves the buttons showing the category that is stored.
        connect(qobject_cast<QAbstractButton*>(view_.control(button)), &QAbstractButton::clicked,
                this, [this, buttons, &category] {
                    if (category >= 0 && category < 3) {
                        view_.setChecked(buttons[static_cast<std::size_t>(category)], true);
                    }
                });
    }
}

QGroupBox* DesignCriteriaDialog::buildCategoryGroup(const ButtonRow& buttons,
                                                    const std::array<const char*, 3>& notes,
                                                    QWidget* parent) {
    auto* group = new QGroupBox(QString::fromUtf8(kCategoryCaption), parent);
    auto* grid = new QGridLayout(group);
    static constexpr std::array<const char*, 3> kNames{"Category A", "Category B", "Category C"};
    for (int i = 0; i < 3; ++i) {
        const auto at = static_cast<std::size_t>(i);
        auto* radio = new QRadioButton(QString::fromUtf8(kNames[at]), group);
        radio->setObjectName(objectNameOf(buttons[at]));
        grid->addWidget(radio, i, 0);
        if (notes[at]) {
            grid->addWidget(new QLabel(QString::fromUtf8(notes[at]), group), i, 1);
        }
    }
    grid->setColumnStretch(2, 1);
    return group;
}

QWidget* DesignCriteriaDialog::buildThermalEnvironmentPage() {
    auto* page = new QWidget(this);
    auto* columns = new QHBoxLayout(page);

    auto* comfort = new QWidget(page);
    auto* comfortLayout = pageLayout(comfort);
    auto* inputs = new QGridLayout;
    addNumberRow(inputs, QStringLiteral("Clothing   [clo]"), Edit9, comfort);
    addNumberRow(inputs, QStringLiteral("Metabolic rate   [met]"), Edit10, comfort);
    addNumberRow(inputs, QStringLiteral("External work   [met]"), Edit11, comfort);
    addNumberRow(inputs, QStringLiteral("Relative air velocity   [m/s]"), Edit12, comfort);
    addNumberRow(inputs, QStringLiteral("Relative humidity   [%]"), Edit13, comfort);
    comfortLayout->addLayout(inputs);
    comfortLayout->addWidget(buildCategoryGroup(kThermalCategoryButtons, kThermalNotes, comfort));
    auto* results = new QGridLayout;
    showsResult(addNumberRow(results, QStringLiteral("Optimal operative temperature   [°C]"),
                             Edit14, comfort));
    showsResult(addNumberRow(results, QStringLiteral("Comfort range   [°C]"), Edit15, comfort));
    comfortLayout->addLayout(results);
    comfortLayout->addLayout(
        buttonRow({makeButton(QStringLiteral("Clothing"), Button1, comfort),
                   makeButton(QStringLiteral("Metabolic rate"), Button2, comfort),
                   makeButton(QStringLiteral("Calculate"), Button3, comfort)}));

    auto* draught = new QWidget(page);
    auto* draughtLayout = pageLayout(draught);
    auto* local = new QGridLayout;
    addNumberRow(local, QStringLiteral("Local air temperature   [°C]"), Edit16, draught);
    addNumberRow(local, QStringLiteral("Turbulence intensity   [%]"), Edit17, draught);
    draughtLayout->addLayout(local);
    draughtLayout->addWidget(buildCategoryGroup(kDraughtCategoryButtons, kDraughtNotes, draught));
    auto* velocity = new QGridLayout;
    showsResult(
        addNumberRow(velocity, QStringLiteral("Mean air velocity   [m/s]"), Edit18, draught));
    draughtLayout->addLayout(velocity);
    draughtLayout->addStretch();
    draughtLayout->addLayout(buttonRow({makeButton(QStringLiteral("Calculate"), Button4, draught),
                                        makeButton(QStringLiteral("Close"), Button5, draught)}));

    columns->addWidget(comfort);
    columns->addSpacing(ui::scaledToScreen(page, 24));
    columns->addWidget(draught);
    return page;
}

QWidget* DesignCriteriaDialog::buildPerceivedAirQualityPage() {
    auto* page = new QWidget(this);
    auto* layout = pageLayout(page);
    auto* grid = new QGridLayout;
    addNumberRow(grid, QStringLiteral("Occupancy   [occupants/m2 floor]"), Edit19, page);
    grid->addWidget(makeButton(QStringLiteral("Occupancy"), Button6, page), 0, 2);
    addNumberRow(grid, QStringLiteral("Pollution load caused by occupants   [olf/m2 floor]"),
                 Edit20, page);
    grid->addWidget(makeButton(QStringLiteral("Occupants"), Button7, page), 1, 2);
    addNumberRow(grid, QStringLiteral("Pollution load caused by the building   [olf/m2 floor]"),
                 Edit21, page);
    grid->addWidget(makeButton(QStringLiteral("Building"), Button8, page), 2, 2);
    addNumberRow(grid, QStringLiteral("Sensory pollution load   [olf/m2 floor]"), Edit22, page);
    addNumberRow(grid, QStringLiteral("Required ventilation rate   [l/s olf]"), Edit23, page);
    addNumberRow(grid, QStringLiteral("Desired indoor air quality   [decipol]"), Edit24, page);
    addNumberRow(grid, QStringLiteral("Outdoor air quality at air intake   [decipol]"), Edit25,
                 page);
    addNumberRow(grid, QStringLiteral("Ventilation effectiveness   []"), Edit26, page);
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);
    layout->addWidget(buildCategoryGroup(kAirQualityCategoryButtons, kAirQualityNotes, page));
    auto* result = new QGridLayout;
    showsResult(addNumberRow(
        result, QStringLiteral("Ventilation rate required for comfort   [l/s m2 floor]"), Edit30,
        page));
    result->setColumnStretch(2, 1);
    layout->addLayout(result);
    layout->addLayout(buttonRow({makeButton(QStringLiteral("Calculate"), Button9, page)}));
    return page;
}

QWidget* DesignCriteriaDialog::buildCo2AirQualityPage() {
    auto* page = new QWidget(this);
    auto* layout = pageLayout(page);
    auto* health =
        new QGroupBox(QStringLiteral("Required ventilation rate for health (CEN CR 1752)"), page);
    auto* grid = new QGridLayout(health);
    addNumberRow(grid, QStringLiteral("Occupancy   [occupants/m2 floor]"), Edit31, health);
    grid->addWidget(makeButton(QStringLiteral("Occupancy"), Button10, health), 0, 2);
    addNumberRow(grid, QStringLiteral("Pollution load of CO2   [l/h occupant]"), Edit32, health);
    grid->addWidget(makeButton(QStringLiteral("Pollution load"), Button11, health), 1, 2);
    addNumberRow(grid, QStringLiteral("Guideline value of CO2   [ppm]"), Edit33, health);
    addNumberRow(grid, QStringLiteral("Outdoor concentration of CO2 at air intake   [ppm]"), Edit34,
                 health);
    addNumberRow(grid, QStringLiteral("Ventilation effectiveness   []"), Edit35, health);
    grid->setColumnStretch(3, 1);
    layout->addWidget(health);
    layout->addWidget(buildCategoryGroup(kCo2CategoryButtons, kAirQualityNotes, page));
    auto* result = new QGridLayout;
    showsResult(addNumberRow(
        result, QStringLiteral("Ventilation rate required for health   [l/s m2 floor]"), Edit36,
        page));
    result->setColumnStretch(2, 1);
    layout->addLayout(result);
    layout->addLayout(buttonRow({makeButton(QStringLiteral("Calculate"), Button12, page)}));
    return page;
}

QWidget* DesignCriteriaDialog::buildThermalDesignPage() {
    auto* page = new QWidget(this);
    auto* layout = pageLayout(page);
    auto* grid = new QGridLayout;
    addNumberRow(grid, QStringLiteral("Cooling load   [W/m2 floor]"), Edit8, page);
    addNumberRow(grid, QStringLiteral("Supply air temperature   [°C]"), Edit27, page);
    addNumberRow(grid, QStringLiteral("Optimal operative temperature   [°C]"), Edit28, page);
    showsResult(addNumberRow(
        grid, QStringLiteral("Ventilation rate required for thermal design   [l/s m2 floor]"),
        Edit29, page));
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);
    layout->addLayout(buttonRow({makeButton(QStringLiteral("Calculate"), Button13, page)}));
    return page;
}

QWidget* DesignCriteriaDialog::buildAcousticEnvironmentPage() {
    auto* page = new QWidget(this);
    auto* columns = new QHBoxLayout(page);

    auto* tree = new QGroupBox(QStringLiteral("Type of space (CEN CR 1752)"), page);
    auto* treeLayout = new QVBoxLayout(tree);
    spaceTypes_ = new QTreeWidget(tree);
    spaceTypes_->setObjectName(objectNameOf(TreeView1));
    spaceTypes_->setHeaderHidden(true);
    spaceTypes_->setColumnCount(1);
    spaceTypes_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    spaceTypes_->setSelectionMode(QAbstractItemView::SingleSelection);
    QTreeWidgetItem* group = nullptr;
    for (const SpaceTypeEntry& entry : spaceTypeEntries()) {
        const QString name = objectNameOf(entry.name);
        if (entry.level == 0 || !group) {
            group = new QTreeWidgetItem(spaceTypes_, QStringList{name});
        } else {
            new QTreeWidgetItem(group, QStringList{name});
        }
    }
    spaceTypes_->expandAll();
    spaceTypes_->setMinimumSize(ui::scaledToScreen(page, 360), ui::scaledToScreen(page, 520));
    treeLayout->addWidget(spaceTypes_);
    connect(spaceTypes_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { onSpaceTypeChosen(item); });
    connect(spaceTypes_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { onSpaceTypeChosen(item); });

    auto* levels = new QWidget(page);
    auto* levelsLayout = pageLayout(levels);
    levelsLayout->addWidget(buildCategoryGroup(kAcousticCategoryButtons, kNoNotes, levels));
    auto* grid = new QGridLayout;
    auto* level =
        addNumberRow(grid, QStringLiteral("Sound pressure level   [dB(A)]"), Edit5, levels);
    // The level follows from the type of space and the category.
    level->setReadOnly(true);
    addNumberRow(grid, QStringLiteral("Sound increment   [dB]"), Edit6, levels);
    addNumberRow(grid, QStringLiteral("Room reverberation time   [s]"), Edit7, levels);
    levelsLayout->addLayout(grid);
    auto* note = new QLabel(levels);
    note->setObjectName(objectNameOf(Label40));
    levelsLayout->addWidget(note);
    levelsLayout->addStretch();
    auto* print = makeButton(QStringLiteral("Print"), Button15, levels);
    // There is nothing on this page to print.
    print->setEnabled(false);
    levelsLayout->addLayout(
        buttonRow({makeButton(QStringLiteral("Close"), Button14, levels), print}));

    columns->addWidget(tree);
    columns->addWidget(levels, 1);
    return page;
}

void DesignCriteriaDialog::onSpaceTypeChosen(QTreeWidgetItem* item) {
    if (!item) {
        return;
    }
    const int index = CriteriaDialogView::absoluteIndex(item);
    rules_.run([this, index] {
        auto page = context();
        chooseSpaceType(page, index);
        return true;
    });
}

void DesignCriteriaDialog::connectRules() {
    CriteriaTablePicker* picker = this;
    // Thermal Environment.
    onClick(Button1, [picker](pages::PageContext& page) { chooseClothing(page, *picker); });
    onClick(Button2, [picker](pages::PageContext& page) { chooseMetabolicRate(page, *picker); });
    onClick(Button3, [](pages::PageContext& page) { calculateOperativeTemperature(page); });
    onLeave(Edit13, leaveForOperativeTemperature);
    onCategoryClick(kThermalCategoryButtons, state_.thermalCategory, chooseThermalCategory);
    for (const model::FieldId radio : kThermalCategoryButtons) {
        onLeave(radio, leaveForOperativeTemperature);
    }
    onClick(Button4, [](pages::PageContext& page) { calculatePermissibleVelocity(page); });
    onLeave(Edit17, leaveForPermissibleVelocity);
    onCategoryClick(kDraughtCategoryButtons, state_.draughtCategory, chooseDraughtCategory);
    for (const model::FieldId radio : kDraughtCategoryButtons) {
        onLeave(radio, leaveForPermissibleVelocity);
    }
    onClick(Button5, [this](pages::PageContext&) { accept(); });

    // Air Quality / Perceived.
    onLeave(Edit19, leaveComfortOccupancy);
    onLeave(Edit21, leaveBuildingPollutionLoad);
    onLeave(Edit26, leaveForComfortVentilation);
    onClick(Button6, [picker](pages::PageContext& page) { chooseComfortOccupancy(page, *picker); });
    onClick(Button7,
            [picker](pages::PageContext& page) { chooseOccupantPollutionLoad(page, *picker); });
    onClick(Button8,
            [picker](pages::PageContext& page) { chooseBuildingPollutionLoad(page, *picker); });
    onClick(Button9, [](pages::PageContext& page) { calculateComfortVentilation(page); });
    onCategoryClick(kAirQualityCategoryButtons, state_.airQualityCategory,
                    chooseAirQualityCategory);

    // Air Quality / CO2.
    onClick(Button10, [picker](pages::PageContext& page) { chooseHealthOccupancy(page, *picker); });
    onClick(Button11, [picker](pages::PageContext& page) { chooseCo2Load(page, *picker); });
    onClick(Button12, [](pages::PageContext& page) { calculateHealthVentilation(page); });
    onLeave(Edit35, leaveForHealthVentilation);
    onCategoryClick(kCo2CategoryButtons, state_.co2Category, chooseCo2Category);

    // Thermal Design.
    onClick(Button13, [](pages::PageContext& page) { calculateThermalDesign(page); });
    onLeave(Edit28, leaveForThermalDesign);

    // Acoustic Environment.
    onCategoryClick(kAcousticCategoryButtons, state_.acousticCategory, chooseAcousticCategory);
    onLeave(Edit6, leaveSoundIncrement);
    onLeave(Edit7, leaveReverberationTime);
    onClick(Button14, [this](pages::PageContext&) { accept(); });
}

} // namespace orx::criteria
