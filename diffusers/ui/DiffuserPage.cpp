#include "diffusers/ui/DiffuserPage.h"

#include "diffusers/DiffuserCatalogue.h"
#include "diffusers/DiffuserControls.h"
#include "diffusers/DiffuserPageRules.h"
#include "diffusers/DiffuserPlacementRules.h"
#include "forms/ui/FamilyPage.h"
#include "forms/ui/Layout.h"
#include "placement/PlacementFrame.h"
#include "results/ui/DrawingPainter.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QSlider>
#include <QVBoxLayout>
#include <array>

namespace orx::diffusers::ui {

namespace {

using forms::ui::named;
using forms::ui::qtText;
using forms::ui::scaledToScreen;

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

class DiffuserPage final : public forms::ui::FamilyPage {
public:
    using FamilyPage::FamilyPage;

    void pageShown(forms::PageContext& context) override {
        showSizes(context.state.diffuser.type);
        showDiffuserPage(context);
        applySlider(regulationSliderOf(context.state));
        showPicture(context.state.diffuser.type);
    }

    // What buildFamilyPage builds the page with.
    void buildSelection(QWidget* area) {
        auto* grid = new QGridLayout;
        addModelRows(
            grid, {"Diffuser type", {kTypeList, kSizeList}, diffuserTypeItems, diffuserSizeItems},
            [this](int index) {
                applySlider(chooseDiffuserType(context_, index));
                showPicture(index);
            },
            [this](int index) { chooseDiffuserSize(context_, index); }, area);
        modelList_->setCurrentIndex(kDefaultDiffuserType);
        showSizes(kDefaultDiffuserType);
        grid->setColumnStretch(1, 1);

        picture_ = pictureLabel(kPicture, 300, 225, area);
        showPicture(kDefaultDiffuserType);

        groupedSelection(area, QStringLiteral("Diffuser"), grid)->addWidget(picture_, 1);
    }

    void buildPlacement(QWidget* page) {
        auto* sketch = named(new QLabel(page), kPlacementSketch);
        results::ui::showDrawing(sketch, placementSketch(), 400, 240);
        buildPlacementPage(page,
                           {.boxes = {{kX1Box, leaveX1},
                                      {kX2Box, leaveX2},
                                      {kX3Box, leaveX3},
                                      {kX4Box, leaveX4},
                                      {kNlBox, leaveLongCount},
                                      {kNbBox, leaveBroadCount},
                                      {kDlBox, leaveLongSpacing},
                                      {kDbBox, leaveBroadSpacing}},
                            .flowBox = kVolBox,
                            .showButton = kShowPlacementButton,
                            .mayShow = mayShowPlacement},
                           sketch);
    }

    void buildRegulation(QWidget* page) {
        auto* registers = optionGroup(
            QStringLiteral("Register"), kRegisterGroup, kRegisterNames, kRegisterButtons,
            [this](int registerType) { chooseRegister(context_, registerType); }, page);

        constexpr std::array<std::string_view, 2> kEntryTexts{"V - Top entry", "S - Side entry"};
        auto* entries = optionGroup(
            QStringLiteral("Plenum box entry"), kEntryGroup, kEntryTexts, kEntryButtons,
            [this](int entry) { choosePlenumEntry(context_, entry); }, page);

        auto* insulation = named(new QCheckBox(QStringLiteral("Plenum box sound insulation"), page),
                                 kInsulationBox);
        rules_.onClick(insulation, [this, insulation] {
            choosePlenumInsulation(context_, insulation->isChecked());
        });

        const Regulation regulation =
            regulationGroup(kRegulationSlider, 10, moveRegulationSlider, kRegulationText,
                            QStringLiteral("100 % - opened"), page);
        slider_ = regulation.slider;
        regulation.value->setMinimumWidth(scaledToScreen(page, 60));

        auto* layout = new QVBoxLayout(page);
        layout->addWidget(registers);
        layout->addWidget(entries);
        layout->addWidget(insulation);
        layout->addWidget(regulation.group);
        layout->addStretch();
        applySlider(regulationSliderOf(context_.state));
    }

private:
    // The model's picture for the resolution of the screen the page is on.
    void showPicture(int type) {
        const QString file = QStringLiteral(":/orx/diffusers/") +
                             qtText(pictureFileName(type, picture_->logicalDpiX()));
        picture_->setPixmap(QPixmap(file));
    }

    void applySlider(RegulationSlider slider) {
        placeSliders([this, slider] {
            slider_->setRange(0, slider.maximum);
            slider_->setValue(slider.position);
        });
    }

    QLabel* picture_ = nullptr;
    QSlider* slider_ = nullptr;
};

} // namespace

std::unique_ptr<forms::ui::TerminalFamilyPage>
createDiffuserPage(forms::ui::TerminalPageSetup& setup) {
    return forms::ui::buildFamilyPage<&DiffuserPage::buildSelection, &DiffuserPage::buildPlacement,
                                      &DiffuserPage::buildRegulation>(setup);
}

} // namespace orx::diffusers::ui
