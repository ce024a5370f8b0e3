#include "criteria/ui/DesignCriteriaDialog.h"

#include "criteria/AcousticTable.h"
#include "criteria/DesignCriteriaControls.h"
#include "criteria/DesignCriteriaRules.h"
#include "criteria/ui/CriteriaPickingDialog.h"
#include "forms/ui/Layout.h"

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

namespace orx::criteria::ui {

using forms::ui::addNumberRow;
using forms::ui::makeButton;
using forms::ui::objectNameOf;

namespace {

constexpr int kMinimumPageWidth = 1000;
constexpr const char* kCategoryCaption = "Category according to CEN CR 1752";
constexpr std::array<const char*, 3> kThermalNotes{"PD < 6%", "PD < 10%", "PD < 15%"};
constexpr std::array<const char*, 3> kDraughtNotes{"PD < 15%", "PD < 20%", "PD < 25%"};
constexpr std::array<const char*, 3> kAirQualityNotes{"PD < 15%", "PD < 20%", "PD < 30%"};
constexpr std::array<const char*, 3> kNoNotes{nullptr, nullptr, nullptr};

// The Close buttons of the pages between the first and the last.
constexpr model::FieldId kPerceivedCloseButton{"Button16"};
constexpr model::FieldId kCo2CloseButton{"Button17"};
constexpr model::FieldId kThermalDesignCloseButton{"Button18"};

// The box beside each picking button and what of a picked row it shows.
struct PickedBox {
    CriteriaTable table;
    CriteriaPage page;
    model::FieldId box;
    double (*shown)(const model::DesignState& state);
};
constexpr std::array<PickedBox, 7> kPickedBoxes{{
    {CriteriaTable::clothing, CriteriaPage::thermalEnvironment, kClothingBox,
     [](const model::DesignState& s) {
         return s.clo;
     }},
    {CriteriaTable::metabolicRate, CriteriaPage::thermalEnvironment, kMetabolicRateBox,
     [](const model::DesignState& s) {
         return s.met;
     }},
    {CriteriaTable::occupancy, CriteriaPage::perceivedAirQuality, kComfortOccupancyBox,
     [](const model::DesignState& s) {
         return s.occupancyComfort;
     }},
    {CriteriaTable::occupantPollution, CriteriaPage::perceivedAirQuality, kOccupantPollutionBox,
     [](const model::DesignState& s) {
         return s.occupancyComfort * s.olfPerOccupant;
     }},
    {CriteriaTable::buildingPollution, CriteriaPage::perceivedAirQuality, kBuildingPollutionBox,
     [](const model::DesignState& s) {
         return s.olfBuilding;
     }},
    {CriteriaTable::occupancy, CriteriaPage::co2AirQuality, kHealthOccupancyBox,
     [](const model::DesignState& s) {
         return s.occupancyHealth;
     }},
    {CriteriaTable::occupantPollution, CriteriaPage::co2AirQuality, kCo2LoadBox,
     [](const model::DesignState& s) {
         return s.co2Load;
     }},
}};

// A box that only shows a result: typing there would change nothing.
void showsResult(QLineEdit* box) {
    forms::ui::setShownOnly(box);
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

// A page's Calculate beside the result it works out, in the column of the
// page's other buttons.
void calculateBeside(QGridLayout* grid, QLineEdit* result, QPushButton* calculate) {
    showsResult(result);
    grid->addWidget(calculate, grid->rowCount() - 1, 2);
}

// Every page closes the dialog from its foot, right.
void closeAtTheFoot(QVBoxLayout* layout, model::FieldId close, QWidget* page) {
    layout->addStretch();
    layout->addLayout(buttonRow({makeButton(QStringLiteral("Close"), close, page)}));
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
        std::max(pages_->tabBar()->sizeHint().width() + forms::ui::scaledToScreen(this, 24),
                 forms::ui::scaledToScreen(this, kMinimumPageWidth)));
    setFixedSize(sizeHint());
}

bool DesignCriteriaDialog::pick(CriteriaTable table) {
    CriteriaPickingDialog dialog(table, state_, data_, this);
    const auto page = static_cast<CriteriaPage>(pages_->currentIndex());
    const auto picked =
        std::find_if(kPickedBoxes.begin(), kPickedBoxes.end(), [table, page](const PickedBox& p) {
            return p.table == table && p.page == page;
        });
    if (picked != kPickedBoxes.end()) {
        // The row whose value, written as the box writes it, is the box's.
        const std::string text = view_.text(picked->box);
        if (format_.parse(text)) {
            const std::size_t separator = text.find(format_.decimalSeparator());
            const int decimals =
                separator == std::string::npos ? 0 : static_cast<int>(text.size() - separator - 1);
            dialog.selectRowShowing([this, picked, &text, decimals](const model::DesignState& s) {
                return format_.fixed(picked->shown(s), decimals) == text;
            });
        }
    }
    return dialog.exec() == QDialog::Accepted;
}

forms::PageContext DesignCriteriaDialog::context() {
    return forms::PageContext{state_, view_, prompter_, format_};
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
                                   std::function<void(forms::PageContext&)> action) {
    rules_.onClick(qobject_cast<QAbstractButton*>(view_.control(button)),
                   [this, action = std::move(action)] {
                       auto page = context();
                       action(page);
                   });
}

void DesignCriteriaDialog::onLeave(model::FieldId box,
                                   std::function<bool(forms::PageContext&)> rule) {
    rules_.onLeave(view_.control(box), [this, rule = std::move(rule)] {
        auto page = context();
        return rule(page);
    });
}

void DesignCriteriaDialog::onCategoryClick(const ButtonRow& buttons, const int& category,
                                           CategoryRule rule) {
    for (int i = 0; i < 3; ++i) {
        const model::FieldId button = buttons[static_cast<std::size_t>(i)];
        onClick(button, [rule, i](forms::PageContext& page) { rule(page, i); });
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
    auto* columns = new QHBoxLayout;

    auto* comfort = new QWidget(page);
    auto* comfortLayout = pageLayout(comfort);
    auto* inputs = new QGridLayout;
    addNumberRow(inputs, QStringLiteral("Clothing   [clo]"), kClothingBox, comfort);
    addNumberRow(inputs, QStringLiteral("Metabolic rate   [met]"), kMetabolicRateBox, comfort);
    addNumberRow(inputs, QStringLiteral("External work   [met]"), kExternalWorkBox, comfort);
    addNumberRow(inputs, QStringLiteral("Relative air velocity   [m/s]"), kRelativeAirVelocityBox,
                 comfort);
    addNumberRow(inputs, QStringLiteral("Relative humidity   [%]"), kRelativeHumidityBox, comfort);
    comfortLayout->addLayout(inputs);
    comfortLayout->addWidget(buildCategoryGroup(kThermalCategoryButtons, kThermalNotes, comfort));
    auto* results = new QGridLayout;
    showsResult(addNumberRow(results, QStringLiteral("Optimal operative temperature   [°C]"),
                             kOperativeTemperatureBox, comfort));
    showsResult(
        addNumberRow(results, QStringLiteral("Comfort range   [°C]"), kComfortRangeBox, comfort));
    comfortLayout->addLayout(results);
    comfortLayout->addLayout(
        buttonRow({makeButton(QStringLiteral("Clothing"), kClothingButton, comfort),
                   makeButton(QStringLiteral("Metabolic rate"), kMetabolicRateButton, comfort),
                   makeButton(QStringLiteral("Calculate"), kComfortCalculateButton, comfort)}));

    auto* draught = new QWidget(page);
    auto* draughtLayout = pageLayout(draught);
    auto* local = new QGridLayout;
    addNumberRow(local, QStringLiteral("Local air temperature   [°C]"), kLocalAirTemperatureBox,
                 draught);
    addNumberRow(local, QStringLiteral("Turbulence intensity   [%]"), kTurbulenceIntensityBox,
                 draught);
    draughtLayout->addLayout(local);
    draughtLayout->addWidget(buildCategoryGroup(kDraughtCategoryButtons, kDraughtNotes, draught));
    auto* velocity = new QGridLayout;
    showsResult(addNumberRow(velocity, QStringLiteral("Mean air velocity   [m/s]"),
                             kPermissibleVelocityBox, draught));
    draughtLayout->addLayout(velocity);
    draughtLayout->addLayout(
        buttonRow({makeButton(QStringLiteral("Calculate"), kDraughtCalculateButton, draught)}));

    columns->addWidget(comfort);
    columns->addSpacing(forms::ui::scaledToScreen(page, 24));
    columns->addWidget(draught);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(columns);
    layout->addStretch();
    layout->addLayout(buttonRow({makeButton(QStringLiteral("Close"), kThermalCloseButton, page)}));
    return page;
}

QWidget* DesignCriteriaDialog::buildPerceivedAirQualityPage() {
    auto* page = new QWidget(this);
    auto* layout = pageLayout(page);
    auto* grid = new QGridLayout;
    addNumberRow(grid, QStringLiteral("Occupancy   [occupants/m2 floor]"), kComfortOccupancyBox,
                 page);
    grid->addWidget(makeButton(QStringLiteral("Occupancy"), kComfortOccupancyButton, page), 0, 2);
    addNumberRow(grid, QStringLiteral("Pollution load caused by occupants   [olf/m2 floor]"),
                 kOccupantPollutionBox, page);
    grid->addWidget(makeButton(QStringLiteral("Occupants"), kOccupantPollutionButton, page), 1, 2);
    addNumberRow(grid, QStringLiteral("Pollution load caused by the building   [olf/m2 floor]"),
                 kBuildingPollutionBox, page);
    grid->addWidget(makeButton(QStringLiteral("Building"), kBuildingPollutionButton, page), 2, 2);
    addNumberRow(grid, QStringLiteral("Sensory pollution load   [olf/m2 floor]"),
                 kSensoryPollutionBox, page);
    addNumberRow(grid, QStringLiteral("Required ventilation rate   [l/s olf]"),
                 kVentilationPerOlfBox, page);
    addNumberRow(grid, QStringLiteral("Desired indoor air quality   [decipol]"),
                 kDesiredAirQualityBox, page);
    addNumberRow(grid, QStringLiteral("Outdoor air quality at air intake   [decipol]"),
                 kOutdoorAirQualityBox, page);
    addNumberRow(grid, QStringLiteral("Ventilation effectiveness   []"), kComfortEffectivenessBox,
                 page);
    grid->addWidget(buildCategoryGroup(kAirQualityCategoryButtons, kAirQualityNotes, page),
                    grid->rowCount(), 0, 1, 3);
    calculateBeside(
        grid,
        addNumberRow(grid, QStringLiteral("Ventilation rate required for comfort   [l/s m2 floor]"),
                     kComfortRateBox, page),
        makeButton(QStringLiteral("Calculate"), kPerceivedCalculateButton, page));
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);
    closeAtTheFoot(layout, kPerceivedCloseButton, page);
    return page;
}

QWidget* DesignCriteriaDialog::buildCo2AirQualityPage() {
    auto* page = new QWidget(this);
    auto* layout = pageLayout(page);
    auto* health =
        new QGroupBox(QStringLiteral("Required ventilation rate for health (CEN CR 1752)"), page);
    auto* grid = new QGridLayout(health);
    addNumberRow(grid, QStringLiteral("Occupancy   [occupants/m2 floor]"), kHealthOccupancyBox,
                 health);
    grid->addWidget(makeButton(QStringLiteral("Occupancy"), kHealthOccupancyButton, health), 0, 2);
    addNumberRow(grid, QStringLiteral("Pollution load of CO2   [l/h occupant]"), kCo2LoadBox,
                 health);
    grid->addWidget(makeButton(QStringLiteral("Pollution load"), kCo2LoadButton, health), 1, 2);
    addNumberRow(grid, QStringLiteral("Guideline value of CO2   [ppm]"), kCo2GuidelineBox, health);
    addNumberRow(grid, QStringLiteral("Outdoor concentration of CO2 at air intake   [ppm]"),
                 kCo2OutdoorBox, health);
    addNumberRow(grid, QStringLiteral("Ventilation effectiveness   []"), kHealthEffectivenessBox,
                 health);
    grid->setColumnStretch(3, 1);
    layout->addWidget(health);
    layout->addWidget(buildCategoryGroup(kCo2CategoryButtons, kAirQualityNotes, page));
    auto* result = new QGridLayout;
    calculateBeside(
        result,
        addNumberRow(result,
                     QStringLiteral("Ventilation rate required for health   [l/s m2 floor]"),
                     kHealthRateBox, page),
        makeButton(QStringLiteral("Calculate"), kCo2CalculateButton, page));
    result->setColumnStretch(3, 1);
    layout->addLayout(result);
    closeAtTheFoot(layout, kCo2CloseButton, page);
    return page;
}

QWidget* DesignCriteriaDialog::buildThermalDesignPage() {
    auto* page = new QWidget(this);
    auto* layout = pageLayout(page);
    auto* grid = new QGridLayout;
    addNumberRow(grid, QStringLiteral("Cooling load   [W/m2 floor]"), kCoolingLoadBox, page);
    addNumberRow(grid, QStringLiteral("Supply air temperature   [°C]"), kDesignSupplyTemperatureBox,
                 page);
    addNumberRow(grid, QStringLiteral("Optimal operative temperature   [°C]"),
                 kDesignOperativeTemperatureBox, page);
    calculateBeside(
        grid,
        addNumberRow(
            grid, QStringLiteral("Ventilation rate required for thermal design   [l/s m2 floor]"),
            kThermalRateBox, page),
        makeButton(QStringLiteral("Calculate"), kThermalDesignCalculateButton, page));
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);
    closeAtTheFoot(layout, kThermalDesignCloseButton, page);
    return page;
}

QWidget* DesignCriteriaDialog::buildAcousticEnvironmentPage() {
    auto* page = new QWidget(this);
    auto* columns = new QHBoxLayout(page);

    auto* tree = new QGroupBox(QStringLiteral("Type of space (CEN CR 1752)"), page);
    auto* treeLayout = new QVBoxLayout(tree);
    spaceTypes_ = new QTreeWidget(tree);
    spaceTypes_->setObjectName(objectNameOf(kSpaceTypeTree));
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
    spaceTypes_->setMinimumSize(forms::ui::scaledToScreen(page, 360),
                                forms::ui::scaledToScreen(page, 520));
    treeLayout->addWidget(spaceTypes_);
    connect(spaceTypes_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { onSpaceTypeChosen(item); });
    connect(spaceTypes_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { onSpaceTypeChosen(item); });

    auto* levels = new QWidget(page);
    auto* levelsLayout = pageLayout(levels);
    levelsLayout->addWidget(buildCategoryGroup(kAcousticCategoryButtons, kNoNotes, levels));
    auto* grid = new QGridLayout;
    auto* level = addNumberRow(grid, QStringLiteral("Sound pressure level   [dB(A)]"),
                               kSoundLevelBox, levels);
    // The level follows from the type of space and the category.
    showsResult(level);
    addNumberRow(grid, QStringLiteral("Sound increment   [dB]"), kSoundIncrementBox, levels);
    addNumberRow(grid, QStringLiteral("Room reverberation time   [s]"), kReverberationTimeBox,
                 levels);
    levelsLayout->addLayout(grid);
    auto* note = new QLabel(levels);
    note->setObjectName(objectNameOf(kReverberationNoteLabel));
    note->setWordWrap(true);
    levelsLayout->addWidget(note);
    levelsLayout->addStretch();
    auto* print = makeButton(QStringLiteral("Print"), kPrintButton, levels);
    // There is nothing on this page to print.
    print->setEnabled(false);
    levelsLayout->addLayout(
        buttonRow({makeButton(QStringLiteral("Close"), kAcousticCloseButton, levels), print}));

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
    onClick(kClothingButton, [picker](forms::PageContext& page) { chooseClothing(page, *picker); });
    onClick(kMetabolicRateButton,
            [picker](forms::PageContext& page) { chooseMetabolicRate(page, *picker); });
    onClick(kComfortCalculateButton,
            [](forms::PageContext& page) { calculateOperativeTemperature(page); });
    onLeave(kRelativeHumidityBox, leaveForOperativeTemperature);
    onCategoryClick(kThermalCategoryButtons, state_.thermalCategory, chooseThermalCategory);
    for (const model::FieldId radio : kThermalCategoryButtons) {
        onLeave(radio, leaveForOperativeTemperature);
    }
    onClick(kDraughtCalculateButton,
            [](forms::PageContext& page) { calculatePermissibleVelocity(page); });
    onLeave(kTurbulenceIntensityBox, leaveForPermissibleVelocity);
    onCategoryClick(kDraughtCategoryButtons, state_.draughtCategory, chooseDraughtCategory);
    for (const model::FieldId radio : kDraughtCategoryButtons) {
        onLeave(radio, leaveForPermissibleVelocity);
    }
    onClick(kThermalCloseButton, [this](forms::PageContext&) { accept(); });

    // Air Quality / Perceived.
    onLeave(kComfortOccupancyBox, leaveComfortOccupancy);
    onLeave(kBuildingPollutionBox, leaveBuildingPollutionLoad);
    onLeave(kComfortEffectivenessBox, leaveForComfortVentilation);
    onClick(kComfortOccupancyButton,
            [picker](forms::PageContext& page) { chooseComfortOccupancy(page, *picker); });
    onClick(kOccupantPollutionButton,
            [picker](forms::PageContext& page) { chooseOccupantPollutionLoad(page, *picker); });
    onClick(kBuildingPollutionButton,
            [picker](forms::PageContext& page) { chooseBuildingPollutionLoad(page, *picker); });
    onClick(kPerceivedCalculateButton,
            [](forms::PageContext& page) { calculateComfortVentilation(page); });
    onCategoryClick(kAirQualityCategoryButtons, state_.airQualityCategory,
                    chooseAirQualityCategory);

    // Air Quality / CO2.
    onClick(kHealthOccupancyButton,
            [picker](forms::PageContext& page) { chooseHealthOccupancy(page, *picker); });
    onClick(kCo2LoadButton, [picker](forms::PageContext& page) { chooseCo2Load(page, *picker); });
    onClick(kCo2CalculateButton,
            [](forms::PageContext& page) { calculateHealthVentilation(page); });
    onLeave(kHealthEffectivenessBox, leaveForHealthVentilation);
    onCategoryClick(kCo2CategoryButtons, state_.co2Category, chooseCo2Category);

    // Thermal Design.
    onClick(kThermalDesignCalculateButton,
            [](forms::PageContext& page) { calculateThermalDesign(page); });
    onLeave(kDesignOperativeTemperatureBox, leaveForThermalDesign);
    for (const model::FieldId close :
         {kPerceivedCloseButton, kCo2CloseButton, kThermalDesignCloseButton}) {
        onClick(close, [this](forms::PageContext&) { accept(); });
    }

    // Acoustic Environment.
    onCategoryClick(kAcousticCategoryButtons, state_.acousticCategory, chooseAcousticCategory);
    onLeave(kSoundIncrementBox, leaveSoundIncrement);
    onLeave(kReverberationTimeBox, leaveReverberationTime);
    onClick(kAcousticCloseButton, [this](forms::PageContext&) { accept(); });
}

} // namespace orx::criteria::ui
