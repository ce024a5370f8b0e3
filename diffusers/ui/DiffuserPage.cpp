#include "diffusers/ui/DiffuserPage.h"

#include "diffusers/DiffuserCatalogue.h"
#include "diffusers/DiffuserControls.h"
#include "diffusers/DiffuserPageRules.h"
#include "diffusers/DiffuserPlacementRules.h"
#include "diffusers/ui/DiffuserPlanView.h"
#include "diffusers/ui/DiffuserResultWindow.h"
#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "forms/ui/Layout.h"
#include "placement/PlacementFrame.h"
#include "results/ui/DrawingPainter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <array>

namespace orx::diffusers::ui {

namespace {

using forms::ui::objectNameOf;
using forms::ui::scaledToScreen;

QString qText(const std::string& text) {
    return QString::fromStdString(text);
}

// The sketch of the Placement sub-page: the plan of a space with two rows of
// three diffusers and the names of the placement fields at the distances
// they stand for.
results::Drawing placementSketch() {
    using namespace results;
    constexpr double kLength = 10.0;
    constexpr double kWidth = 6.0;
    constexpr double kFace = 0.7;
    Drawing drawing;
    drawing.canvasWidth = 400;
    drawing.canvasHeight = 240;
    drawing.viewport = {0.0, kLength, 0.0, kWidth, 30.0, 12.0, 340.0, 204.0};
    drawing.add(Rectangle{
        Space::room, {0.0, 0.0}, {kLength, kWidth}, colours::lightGrey, colours::black, 1.5});
    const std::array<double, 3> xs{1.5, 5.0, 8.5};
    const std::array<double, 2> zs{1.5, 4.5};
    for (const double z : zs) {
        for (const double x : xs) {
            drawing.add(Rectangle{Space::room,
                                  {x - kFace / 2, z - kFace / 2},
                                  {x + kFace / 2, z + kFace / 2},
                                  colours::silver,
                                  colours::blue,
                                  1.0});
        }
    }
    const double gap = kFace / 2 * drawing.viewport.xScale() + 3.0;
    placement::addDimension(drawing, {0.0, zs[0]}, {xs[0], zs[0]}, "X1", false, gap);
    placement::addDimension(drawing, {xs[0], zs[0]}, {xs[1], zs[0]}, "dl", false, gap);
    placement::addDimension(drawing, {xs[2], zs[0]}, {kLength, zs[0]}, "X2", false, gap);
    placement::addDimension(drawing, {xs[0], 0.0}, {xs[0], zs[0]}, "X3", true, gap);
    placement::addDimension(drawing, {xs[0], zs[0]}, {xs[0], zs[1]}, "db", true, gap);
    placement::addDimension(drawing, {xs[0], zs[1]}, {xs[0], kWidth}, "X4", true, gap);
    drawing.add(Label{Space::canvas,
                      {200.0, 236.0},
                      {},
                      "on long side - nl,   on broad side - nb",
                      Anchor::bottom,
                      colours::black,
                      11.0,
                      false});
    return drawing;
}

class DiffuserPage final : public forms::ui::TerminalFamilyPage, public QObject {
public:
    explicit DiffuserPage(forms::ui::TerminalPageSetup& setup)
        : rules_(setup.rules)
        , context_(setup.context)
        , mainWindow_(setup.mainWindow) {
        buildSelection(setup.areas.familyArea);
        if (setup.areas.subPages.size() >= 2) {
            buildPlacement(setup.areas.subPages[0]);
            buildRegulation(setup.areas.subPages[1]);
        }
    }

    void pageShown(forms::PageContext& context) override {
        fillSizeList(context.state.diffuser.type);
        showDiffuserPage(context);
        applySlider(regulationSliderOf(context.state));
        showPicture(context.state.diffuser.type);
    }

    void openResults(forms::PageContext& context, QWidget* owner) override {
        const engine::SqliteProductData data(engine::dataFolder());
        showDiffuserResultWindow(context.state, data, context.format, context.prompter, owner);
    }

private:
    template <typename Widget> Widget* named(Widget* widget, model::FieldId field) {
        widget->setObjectName(objectNameOf(field));
        return widget;
    }

    void onLeave(QLineEdit* box, bool (*rule)(forms::PageContext&)) {
        rules_.onLeave(box, [this, rule] { return rule(context_); });
    }

    void buildSelection(QWidget* area) {
        auto* grid = new QGridLayout;
        type_ = named(new QComboBox(area), kTypeList);
        for (const std::string& item : diffuserTypeItems()) {
            type_->addItem(qText(item));
        }
        type_->setCurrentIndex(kDefaultDiffuserType);
        size_ = named(new QComboBox(area), kSizeList);
        fillSizeList(kDefaultDiffuserType);
        grid->addWidget(new QLabel(QStringLiteral("Diffuser type"), area), 0, 0);
        grid->addWidget(type_, 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Size"), area), 1, 0);
        grid->addWidget(size_, 1, 1);
        grid->setColumnStretch(1, 1);

        picture_ = named(new QLabel(area), kPicture);
        picture_->setMinimumSize(scaledToScreen(area, 300), scaledToScreen(area, 225));
        picture_->setAlignment(Qt::AlignCenter);
        showPicture(kDefaultDiffuserType);

        auto* layout = new QVBoxLayout(area);
        auto* group = new QGroupBox(QStringLiteral("Diffuser"), area);
        group->setLayout(grid);
        layout->addWidget(group);
        layout->addWidget(picture_, 1);

        QObject::connect(type_, &QComboBox::activated, this, [this](int index) {
            rules_.run([this, index] {
                fillSizeList(index);
                applySlider(chooseDiffuserType(context_, index));
                showPicture(index);
                return true;
            });
        });
        QObject::connect(size_, &QComboBox::activated, this, [this](int index) {
            rules_.run([this, index] {
                chooseDiffuserSize(context_, index);
                return true;
            });
        });
    }

    void buildPlacement(QWidget* page) {
        auto* grid = new QGridLayout;
        struct Row {
            const char* label;
            model::FieldId box;
            bool (*rule)(forms::PageContext&);
        };
        for (const Row& row : {Row{"X1   [m]", kX1Box, leaveX1}, Row{"X2   [m]", kX2Box, leaveX2},
                               Row{"X3   [m]", kX3Box, leaveX3}, Row{"X4   [m]", kX4Box, leaveX4},
                               Row{"on long side - nl", kNlBox, leaveLongCount},
                               Row{"on broad side - nb", kNbBox, leaveBroadCount},
                               Row{"dl   [m]", kDlBox, leaveLongSpacing},
                               Row{"db   [m]", kDbBox, leaveBroadSpacing}}) {
            onLeave(forms::ui::addNumberRow(grid, QString::fromUtf8(row.label), row.box, page),
                    row.rule);
        }
        QLineEdit* vol =
            forms::ui::addNumberRow(grid, QStringLiteral("Vol   [l/s]"), kVolBox, page);
        forms::ui::setShownOnly(vol);
        vol->setFocusPolicy(Qt::NoFocus);

        auto* show =
            forms::ui::makeButton(QStringLiteral("Show Placement"), kShowPlacementButton, page);
        rules_.onClick(show, [this] {
            if (mayShowPlacement(context_)) {
                showDiffuserPlanView(context_.state, context_.format, mainWindow_);
            }
        });
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(show);
        buttons->addStretch();

        auto* sketch = named(new QLabel(page), kPlacementSketch);
        sketch->setPixmap(QPixmap::fromImage(results::ui::renderDrawing(
            placementSketch(), QSize(scaledToScreen(page, 400), scaledToScreen(page, 240)))));

        auto* layout = new QVBoxLayout(page);
        layout->addWidget(sketch);
        layout->addLayout(grid);
        layout->addLayout(buttons);
        layout->addStretch();
    }

    void buildRegulation(QWidget* page) {
        auto* registers = named(new QGroupBox(QStringLiteral("Register"), page), kRegisterGroup);
        auto* registerRow = new QHBoxLayout(registers);
        for (std::size_t i = 0; i < kRegisterButtons.size(); ++i) {
            auto* button = named(new QRadioButton(qText(std::string(kRegisterNames[i])), registers),
                                 kRegisterButtons[i]);
            registerRow->addWidget(button);
            const int registerType = static_cast<int>(i);
            rules_.onClick(button,
                           [this, registerType] { chooseRegister(context_, registerType); });
        }

        auto* entries = named(new QGroupBox(QStringLiteral("Plenum box entry"), page), kEntryGroup);
        auto* entryRow = new QHBoxLayout(entries);
        const std::array<const char*, 2> entryTexts{"V - Top entry", "S - Side entry"};
        for (std::size_t i = 0; i < kEntryButtons.size(); ++i) {
            auto* button = named(new QRadioButton(QString::fromUtf8(entryTexts[i]), entries),
                                 kEntryButtons[i]);
            entryRow->addWidget(button);
            const int entry = static_cast<int>(i);
            rules_.onClick(button, [this, entry] { choosePlenumEntry(context_, entry); });
        }

        auto* insulation = named(new QCheckBox(QStringLiteral("Plenum box sound insulation"), page),
                                 kInsulationBox);
        rules_.onClick(insulation, [this, insulation] {
            choosePlenumInsulation(context_, insulation->isChecked());
        });

        slider_ = named(new QSlider(Qt::Horizontal, page), kRegulationSlider);
        slider_->setTickPosition(QSlider::TicksBelow);
        slider_->setTickInterval(10);
        regulation_ = named(new QLabel(page), kRegulationText);
        regulation_->setMinimumWidth(scaledToScreen(page, 60));
        QObject::connect(slider_, &QSlider::valueChanged, this, [this](int position) {
            if (placingSlider_) {
                return;
            }
            rules_.run([this, position] {
                moveRegulationSlider(context_, position);
                return true;
            });
        });
        auto* regulationRow = new QHBoxLayout;
        regulationRow->addWidget(new QLabel(QStringLiteral("100 % - opened"), page));
        regulationRow->addWidget(slider_, 1);
        regulationRow->addWidget(regulation_);
        auto* regulationGroup = new QGroupBox(QStringLiteral("Air flow regulation"), page);
        regulationGroup->setLayout(regulationRow);

        auto* layout = new QVBoxLayout(page);
        layout->addWidget(registers);
        layout->addWidget(entries);
        layout->addWidget(insulation);
        layout->addWidget(regulationGroup);
        layout->addStretch();
        applySlider(regulationSliderOf(context_.state));
    }

    void fillSizeList(int type) {
        const QSignalBlocker blocker(size_);
        size_->clear();
        for (const std::string& item : diffuserSizeItems(type)) {
            size_->addItem(qText(item));
        }
    }

    // The model's picture for the resolution of the screen the page is on.
    void showPicture(int type) {
        const QString file = QStringLiteral(":/orx/diffusers/") +
                             qText(pictureFileName(type, picture_->logicalDpiX()));
        picture_->setPixmap(QPixmap(file));
    }

    void applySlider(RegulationSlider slider) {
        placingSlider_ = true;
        slider_->setRange(0, slider.maximum);
        slider_->setValue(slider.position);
        placingSlider_ = false;
    }

    forms::ui::InputRules& rules_;
    forms::PageContext context_;
    QWidget* mainWindow_;
    QComboBox* type_ = nullptr;
    QComboBox* size_ = nullptr;
    QLabel* picture_ = nullptr;
    QSlider* slider_ = nullptr;
    QLabel* regulation_ = nullptr;
    bool placingSlider_ = false;
};

} // namespace

std::unique_ptr<forms::ui::TerminalFamilyPage>
createDiffuserPage(forms::ui::TerminalPageSetup& setup) {
    return std::make_unique<DiffuserPage>(setup);
}

} // namespace orx::diffusers::ui
