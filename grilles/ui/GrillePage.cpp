#include "grilles/ui/GrillePage.h"

#include "forms/ui/FamilyPage.h"
#include "forms/ui/Layout.h"
#include "grilles/GrilleCatalogue.h"
#include "grilles/GrilleControls.h"
#include "grilles/GrillePageRules.h"
#include "grilles/GrillePlacementRules.h"
#include "results/ui/DrawingPainter.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>
#include <array>

namespace orx::grilles::ui {

namespace {

using forms::ui::named;
using forms::ui::qtText;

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

class GrillePage final : public forms::ui::FamilyPage {
public:
    using FamilyPage::FamilyPage;

    void pageShown(forms::PageContext& context) override {
        showSizes(context.state.grille.type);
        showGrillePage(context);
        applySlider(regulationSliderOf(context.state));
        showModelControls(context.state.grille.type);
    }

protected:
    // Entering the angle box with a TR model shows the blade-angle
    // characteristic at the current supply air temperature.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == angle_ && event->type() == QEvent::FocusIn &&
            isTrModel(context_.state.grille.type)) {
            results::ui::showDrawing(
                picture_,
                bladeAngleCharacteristic(model::celsiusFromKelvin(context_.state.tz),
                                         context_.format),
                320, 220);
        }
        return QObject::eventFilter(watched, event);
    }

public:
    // What buildFamilyPage builds the page with.
    void buildSelection(QWidget* area) {
        auto* grid = new QGridLayout;
        addModelRows(
            grid, {"Grille type", {kTypeList, kSizeList}, grilleTypeItems, grilleSizeItems},
            [this](int index) {
                chooseGrilleType(context_, index);
                showModelControls(index);
            },
            [this](int index) { chooseGrilleSize(context_, index); }, area);
        auto* supply = listRow(grid, QStringLiteral("Supply"), kSupplyList, kSupplyItems, area);
        angle_ = forms::ui::addNumberRow(grid, QStringLiteral("Angle of the jet   [°]"),
                                         kJetAngleBox, area);
        grid->setColumnStretch(1, 1);
        picture_ = pictureLabel(kPicture, 320, 220, area);

        groupedSelection(area, QStringLiteral("Grille"), grid)->addWidget(picture_, 1);

        onActivated(supply, [this](int index) { chooseSupply(context_, index); });
        onLeave(angle_, leaveJetAngle);
        angle_->installEventFilter(this);
    }

    void buildPlacement(QWidget* page) {
        auto* sketch = named(new QLabel(page), kWallSketch);
        results::ui::showDrawing(sketch, wallSketch(), 400, 200);
        buildPlacementPage(page,
                           {.boxes = {.x3 = {kX3Box, leaveX3},
                                      .x4 = {kX4Box, leaveX4},
                                      .broadCount = {kNbBox, leaveGrilleCount},
                                      .broadSpacing = {kDbBox, leaveGrilleGap},
                                      .height = {kHBox, leaveInstallationHeight}},
                            .flowBox = kVolBox,
                            .showButton = kShowPlacementButton,
                            .mayShow = mayShowPlacement,
                            .showCaption = "Show placement",
                            .placeButton = kPlacementButton,
                            .place = placeGrillesAutomatically},
                           sketch);
    }

    void buildRegulation(QWidget* page) {
        constexpr std::array<std::string_view, 3> kDamperTexts{"T", "F", "E"};
        constexpr std::array<model::FieldId, 3> kDamperButtons{kDamperTButton, kDamperFButton,
                                                               kDamperEButton};
        auto* dampers = optionGroup(
            QStringLiteral("Air flow damper"), kDamperGroup, kDamperTexts, kDamperButtons,
            [this](int damper) { applySlider(chooseDamper(context_, damper)); }, page);

        constexpr std::array<std::string_view, 3> kDuctTexts{"vk = 4m/s", "vk = 6m/s", "vk = 8m/s"};
        constexpr std::array<model::FieldId, 3> kDuctButtons{
            kDuctVelocity4Button, kDuctVelocity6Button, kDuctVelocity8Button};
        auto* ducts = optionGroup(
            QStringLiteral("Velocity in the duct ( * )"), kDuctVelocityGroup, kDuctTexts,
            kDuctButtons, [this](int choice) { chooseDuctVelocity(context_, choice); }, page);

        const Regulation regulation =
            regulationGroup(kRegulationSlider, 25, moveRegulationSlider, kRegulationText,
                            QStringLiteral("100 % - opened"), page);
        slider_ = regulation.slider;
        slider_->setRange(0, kRegulationSliderMaximum);

        auto* layout = new QVBoxLayout(page);
        layout->addWidget(dampers);
        layout->addWidget(ducts);
        layout->addWidget(
            new QLabel(QStringLiteral("* Velocity in the duct is valid for E."), page));
        layout->addWidget(regulation.group);
        layout->addStretch();
    }

private:
    // The TR models compute their angle, so it is only shown; a new model
    // clears the blade-angle picture.
    void showModelControls(int type) {
        forms::ui::setShownOnly(angle_, isTrModel(type));
        picture_->clear();
    }

    void applySlider(RegulationSlider slider) {
        placeSliders([this, slider] {
            slider_->setValue(slider.position);
            slider_->setEnabled(slider.enabled);
        });
    }

    QLineEdit* angle_ = nullptr;
    QLabel* picture_ = nullptr;
    QSlider* slider_ = nullptr;
};

} // namespace

std::unique_ptr<forms::ui::TerminalFamilyPage>
createGrillePage(forms::ui::TerminalPageSetup& setup) {
    return forms::ui::buildFamilyPage<&GrillePage::buildSelection, &GrillePage::buildPlacement,
                                      &GrillePage::buildRegulation>(setup);
}

} // namespace orx::grilles::ui
