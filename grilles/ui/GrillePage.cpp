#include "grilles/ui/GrillePage.h"

#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "forms/ui/Layout.h"
#include "grilles/GrilleCatalogue.h"
#include "grilles/GrilleControls.h"
#include "grilles/GrillePageRules.h"
#include "grilles/GrillePlacementRules.h"
#include "grilles/ui/GrilleResultWindow.h"
#include "grilles/ui/GrilleWallView.h"
#include "results/ui/DrawingPainter.h"

#include <QComboBox>
#include <QEvent>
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

namespace orx::grilles::ui {

namespace {

using forms::ui::objectNameOf;
using forms::ui::scaledToScreen;

QString qText(const std::string& text) {
    return QString::fromStdString(text);
}

// The sketch of the Placement sub-page: a wall with three grilles and the
// names of the placement fields at the distances they stand for.
results::Drawing wallSketch() {
    using namespace results;
    Drawing drawing;
    drawing.canvasWidth = 400;
    drawing.canvasHeight = 200;
    drawing.viewport = {0.0, 8.0, 0.0, 3.6, 30.0, 20.0, 340.0, 150.0};
    drawing.add(
        Rectangle{Space::room, {0.0, 0.0}, {8.0, 3.6}, colours::lightGrey, colours::black, 1.0});
    const double grilleLength = 1.4;
    const double gap = 1.0;
    const double x3 = 1.0;
    const double centre = 2.9;
    for (int i = 0; i < 3; ++i) {
        const double left = x3 + i * (grilleLength + gap);
        drawing.add(Rectangle{Space::room,
                              {left, centre - 0.15},
                              {left + grilleLength, centre + 0.15},
                              colours::silver,
                              colours::black,
                              1.0});
    }
    const auto dimension = [&drawing](double from, double to, double z, const char* name) {
        drawing.add(
            Polyline{Space::room, {{from, z}, {to, z}}, colours::blue, 1.0, LineStyle::solid});
        drawing.add(Label{Space::room,
                          {(from + to) / 2, z},
                          {0.0, 3.0},
                          name,
                          Anchor::top,
                          colours::blue,
                          11.0,
                          false});
    };
    dimension(0.0, x3, 2.3, "X3");
    dimension(x3 + grilleLength, x3 + grilleLength + gap, 2.3, "db");
    dimension(x3 + 3 * grilleLength + 2 * gap, 8.0, 2.3, "X4");
    drawing.add(
        Polyline{Space::room, {{7.6, 0.0}, {7.6, centre}}, colours::red, 1.0, LineStyle::solid});
    drawing.add(
        Label{Space::room, {7.6, 1.4}, {-4.0, 0.0}, "H", Anchor::right, colours::red, 11.0, false});
    drawing.add(Label{Space::canvas,
                      {200.0, 196.0},
                      {},
                      "on broad side - nb",
                      Anchor::bottom,
                      colours::black,
                      11.0,
                      false});
    return drawing;
}

class GrillePage final : public forms::ui::TerminalFamilyPage, public QObject {
public:
    explicit GrillePage(forms::ui::TerminalPageSetup& setup)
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
        fillSizeList(context.state.grille.type);
        showGrillePage(context);
        applySlider(regulationSliderOf(context.state));
        showModelControls(context.state.grille.type);
    }

    void openResults(forms::PageContext& context, QWidget* owner) override {
        const engine::SqliteProductData data(engine::dataFolder());
        grilles::ui::showGrilleResultWindow(context.state, data, context.format, context.prompter,
                                            owner);
    }

protected:
    // Entering the angle box with a TR model shows the blade-angle
    // characteristic at the current supply air temperature.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == angle_ && event->type() == QEvent::FocusIn &&
            isTrModel(context_.state.grille.type)) {
            const results::Drawing drawing = bladeAngleCharacteristic(
                model::celsiusFromKelvin(context_.state.tz), context_.format);
            picture_->setPixmap(QPixmap::fromImage(results::ui::renderDrawing(
                drawing, QSize(scaledToScreen(picture_, 320), scaledToScreen(picture_, 220)))));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    template <typename Widget> Widget* named(Widget* widget, model::FieldId field) {
        widget->setObjectName(objectNameOf(field));
        return widget;
    }

    // Runs a rule of the page with the main window's context.
    void onLeave(QLineEdit* box, bool (*rule)(forms::PageContext&)) {
        rules_.onLeave(box, [this, rule] { return rule(context_); });
    }

    void buildSelection(QWidget* area) {
        auto* grid = new QGridLayout;
        type_ = named(new QComboBox(area), kTypeList);
        for (const std::string& item : grilleTypeItems()) {
            type_->addItem(qText(item));
        }
        size_ = named(new QComboBox(area), kSizeList);
        supply_ = named(new QComboBox(area), kSupplyList);
        for (const char* item : kSupplyItems) {
            supply_->addItem(QString::fromUtf8(item));
        }
        grid->addWidget(new QLabel(QStringLiteral("Grille type"), area), 0, 0);
        grid->addWidget(type_, 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Size"), area), 1, 0);
        grid->addWidget(size_, 1, 1);
        grid->addWidget(new QLabel(QStringLiteral("Supply"), area), 2, 0);
        grid->addWidget(supply_, 2, 1);
        angle_ = forms::ui::addNumberRow(grid, QStringLiteral("Angle of the jet   [°]"),
                                         kJetAngleBox, area);
        grid->setColumnStretch(1, 1);
        picture_ = named(new QLabel(area), kPicture);
        picture_->setMinimumSize(scaledToScreen(area, 320), scaledToScreen(area, 220));
        picture_->setAlignment(Qt::AlignCenter);

        auto* layout = new QVBoxLayout(area);
        auto* group = new QGroupBox(QStringLiteral("Grille"), area);
        group->setLayout(grid);
        layout->addWidget(group);
        layout->addWidget(picture_, 1);

        QObject::connect(type_, &QComboBox::activated, this, [this](int index) {
            rules_.run([this, index] {
                fillSizeList(index);
                chooseGrilleType(context_, index);
                showModelControls(index);
                return true;
            });
        });
        QObject::connect(size_, &QComboBox::activated, this, [this](int index) {
            rules_.run([this, index] {
                chooseGrilleSize(context_, index);
                return true;
            });
        });
        QObject::connect(supply_, &QComboBox::activated, this, [this](int index) {
            rules_.run([this, index] {
                chooseSupply(context_, index);
                return true;
            });
        });
        onLeave(angle_, leaveJetAngle);
        angle_->installEventFilter(this);
    }

    void buildPlacement(QWidget* page) {
        auto* grid = new QGridLayout;
        struct Row {
            const char* label;
            model::FieldId box;
            bool (*rule)(forms::PageContext&);
        };
        for (const Row& row : {Row{"X3   [m]", kX3Box, leaveX3}, Row{"X4   [m]", kX4Box, leaveX4},
                               Row{"on broad side - nb", kNbBox, leaveGrilleCount},
                               Row{"db   [m]", kDbBox, leaveGrilleGap},
                               Row{"H   [m]", kHBox, leaveInstallationHeight}}) {
            onLeave(forms::ui::addNumberRow(grid, QString::fromUtf8(row.label), row.box, page),
                    row.rule);
        }
        QLineEdit* vol =
            forms::ui::addNumberRow(grid, QStringLiteral("Vol   [l/s]"), kVolBox, page);
        forms::ui::setShownOnly(vol);
        vol->setFocusPolicy(Qt::NoFocus);

        auto* place = forms::ui::makeButton(QStringLiteral("Placement"), kPlacementButton, page);
        auto* show =
            forms::ui::makeButton(QStringLiteral("Show placement"), kShowPlacementButton, page);
        rules_.onClick(place, [this] { placeGrillesAutomatically(context_); });
        rules_.onClick(show, [this] {
            if (mayShowPlacement(context_)) {
                grilles::ui::showGrilleWallView(context_.state, context_.format, mainWindow_);
            }
        });
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(place);
        buttons->addWidget(show);
        buttons->addStretch();

        auto* sketch = named(new QLabel(page), kWallSketch);
        sketch->setPixmap(QPixmap::fromImage(results::ui::renderDrawing(
            wallSketch(), QSize(scaledToScreen(page, 400), scaledToScreen(page, 200)))));

        auto* layout = new QVBoxLayout(page);
        layout->addWidget(sketch);
        layout->addLayout(grid);
        layout->addLayout(buttons);
        layout->addStretch();
    }

    void buildRegulation(QWidget* page) {
        auto* dampers = named(new QGroupBox(QStringLiteral("Air flow damper"), page), kDamperGroup);
        auto* damperRow = new QHBoxLayout(dampers);
        const std::array<std::pair<const char*, model::FieldId>, 3> damperButtons{
            {{"T", kDamperTButton}, {"F", kDamperFButton}, {"E", kDamperEButton}}};
        for (std::size_t i = 0; i < damperButtons.size(); ++i) {
            auto* button =
                named(new QRadioButton(QString::fromUtf8(damperButtons[i].first), dampers),
                      damperButtons[i].second);
            damperRow->addWidget(button);
            const int damper = static_cast<int>(i);
            rules_.onClick(button, [this, damper] { applySlider(chooseDamper(context_, damper)); });
        }

        auto* ducts = named(new QGroupBox(QStringLiteral("Velocity in the duct ( * )"), page),
                            kDuctVelocityGroup);
        auto* ductRow = new QHBoxLayout(ducts);
        const std::array<std::pair<const char*, model::FieldId>, 3> ductButtons{
            {{"vk = 4m/s", kDuctVelocity4Button},
             {"vk = 6m/s", kDuctVelocity6Button},
             {"vk = 8m/s", kDuctVelocity8Button}}};
        for (std::size_t i = 0; i < ductButtons.size(); ++i) {
            auto* button = named(new QRadioButton(QString::fromUtf8(ductButtons[i].first), ducts),
                                 ductButtons[i].second);
            ductRow->addWidget(button);
            const int choice = static_cast<int>(i);
            rules_.onClick(button, [this, choice] { chooseDuctVelocity(context_, choice); });
        }

        slider_ = named(new QSlider(Qt::Horizontal, page), kRegulationSlider);
        slider_->setRange(0, kRegulationSliderMaximum);
        slider_->setTickPosition(QSlider::TicksBelow);
        slider_->setTickInterval(25);
        regulation_ = named(new QLabel(page), kRegulationText);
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
        layout->addWidget(dampers);
        layout->addWidget(ducts);
        layout->addWidget(
            new QLabel(QStringLiteral("* Velocity in the duct is valid for E."), page));
        layout->addWidget(regulationGroup);
        layout->addStretch();
    }

    void fillSizeList(int type) {
        const QSignalBlocker blocker(size_);
        size_->clear();
        for (const std::string& item : grilleSizeItems(type)) {
            size_->addItem(qText(item));
        }
    }

    // The TR models compute their angle, so it is only shown; a new model
    // clears the blade-angle picture.
    void showModelControls(int type) {
        forms::ui::setShownOnly(angle_, isTrModel(type));
        picture_->clear();
    }

    void applySlider(RegulationSlider slider) {
        placingSlider_ = true;
        slider_->setValue(slider.position);
        slider_->setEnabled(slider.enabled);
        placingSlider_ = false;
    }

    forms::ui::InputRules& rules_;
    forms::PageContext context_;
    QWidget* mainWindow_;
    QComboBox* type_ = nullptr;
    QComboBox* size_ = nullptr;
    QComboBox* supply_ = nullptr;
    QLineEdit* angle_ = nullptr;
    QLabel* picture_ = nullptr;
    QSlider* slider_ = nullptr;
    QLabel* regulation_ = nullptr;
    bool placingSlider_ = false;
};

} // namespace

std::unique_ptr<forms::ui::TerminalFamilyPage>
createGrillePage(forms::ui::TerminalPageSetup& setup) {
    return std::make_unique<GrillePage>(setup);
}

} // namespace orx::grilles::ui
