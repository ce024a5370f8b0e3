#include "slots/ui/SlotPage.h"

#include "forms/ui/FamilyPage.h"
#include "forms/ui/Layout.h"
#include "placement/ui/PlacementView.h"
#include "results/ui/DrawingPainter.h"
#include "slots/SlotCatalogue.h"
#include "slots/SlotControls.h"
#include "slots/SlotPageRules.h"
#include "slots/SlotPlacementRules.h"
#include "slots/ui/SlotPlacementView.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>
#include <cmath>

namespace orx::slots::ui {

namespace {

using forms::ui::named;
using forms::ui::qtText;
using forms::ui::scaledToScreen;

constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 200;

// A jet from a slot with the head of its arrow, which keeps its size on the
// canvas.
void addJet(results::Drawing& drawing, results::Point from, results::Point to,
            results::Colour colour) {
    using namespace results;
    drawing.add(Polyline{Space::room, {from, to}, colour, 2.0, LineStyle::solid});
    const Point tip = drawing.viewport.toCanvas(to);
    const Point tail = drawing.viewport.toCanvas(from);
    const double length = std::hypot(tip.x - tail.x, tip.z - tail.z);
    if (!(length > 0.0)) {
        return;
    }
    const double ux = (tip.x - tail.x) / length;
    const double uz = (tip.z - tail.z) / length;
    drawing.add(Polyline{Space::canvas,
                         {{tip.x - 8.0 * ux - 4.0 * uz, tip.z - 8.0 * uz + 4.0 * ux},
                          tip,
                          {tip.x - 8.0 * ux + 4.0 * uz, tip.z - 8.0 * uz - 4.0 * ux}},
                         colour,
                         2.0,
                         LineStyle::solid});
}

// The horizontal direction of the jet of slot i of n along the ceiling:
// -1 to the left, +1 to the right, 0 straight down.
double ceilingJetDirection(const SlotSelection& selection, int i, int n) {
    const int supply = selection.supply;
    const bool large = isLargeModel(selection.type);
    if (isHeatingMode(selection.type, supply) &&
        supply == (large ? kLargeHeatingVertical : kHeatingVertical)) {
        return 0.0;
    }
    if (supply == kOneSided) {
        return selection.jetSide == 1 ? 1.0 : -1.0;
    }
    if (supply == kTwoSided || supply == kHeatingTwoSided) {
        return i < (n + 1) / 2 ? -1.0 : 1.0;
    }
    if (supply == kAlternateSided || supply == kHeatingAlternateSided) {
        return i % 2 == 0 ? -1.0 : 1.0;
    }
    // 2/3 + 1/3 and asymmetrical supply: the larger share to one side.
    const bool larger = i < (2 * n + 2) / 3;
    return larger == (selection.jetSide == 0) ? -1.0 : 1.0;
}

// The section of the selected diffuser across its slots, with the direction
// of each slot's jet for the supply mode: in the ceiling seen from the end of
// the diffuser, or in the wall seen from the side. The picture of the page
// follows the model, the slot count and the supply.
results::Drawing diffuserSection(const SlotSelection& selection) {
    using namespace results;
    Drawing drawing;
    drawing.canvasWidth = kPictureWidth;
    drawing.canvasHeight = kPictureHeight;
    drawing.viewport = {-1.2, 1.2, -0.9, 0.45, 10.0, 24.0, 300.0, 150.0};
    const int n = selection.slots;
    const double pitch = 0.3;
    const double slotHalf = 0.05;
    const double half = 0.5 * pitch * n + 0.08;
    const bool heating = isHeatingMode(selection.type, selection.supply);
    const Colour jet = heating ? colours::red : colours::blue;
    const auto line = [&drawing](Point a, Point b) {
        drawing.add(Polyline{Space::room, {a, b}, colours::black, 2.0, LineStyle::solid});
    };
    if (isWallMode(selection.type, selection.supply)) {
        // The wall on the left with the diffuser in it, the ceiling above.
        const double wallX = -0.9;
        const double centre = -0.25;
        line({wallX, -0.9}, {wallX, centre - half});
        line({wallX, centre + half}, {wallX, 0.3});
        line({wallX, 0.3}, {1.2, 0.3});
        drawing.add(Rectangle{Space::room,
                              {wallX - 0.3, centre - half},
                              {wallX, centre + half},
                              colours::lightGrey,
                              colours::black,
                              1.5});
        for (int i = 0; i < n; ++i) {
            const double z = centre - 0.5 * pitch * (n - 1) + i * pitch;
            drawing.add(Rectangle{Space::room,
                                  {wallX - 0.3, z - slotHalf},
                                  {wallX + 0.02, z + slotHalf},
                                  colours::white,
                                  colours::black,
                                  1.0});
            addJet(drawing, {wallX + 0.03, z}, {1.0, z + (heating ? -0.45 : 0.15)}, jet);
        }
    } else {
        // The ceiling with the diffuser face in it, the plenum above.
        line({-1.2, 0.0}, {-half, 0.0});
        line({half, 0.0}, {1.2, 0.0});
        drawing.add(Rectangle{
            Space::room, {-half, 0.0}, {half, 0.32}, colours::lightGrey, colours::black, 1.5});
        for (int i = 0; i < n; ++i) {
            const double x = -0.5 * pitch * (n - 1) + i * pitch;
            drawing.add(Rectangle{Space::room,
                                  {x - slotHalf, -0.02},
                                  {x + slotHalf, 0.32},
                                  colours::white,
                                  colours::black,
                                  1.0});
            const double dx = ceilingJetDirection(selection, i, n);
            // Cooling jets cling to the ceiling; heating jets leave it.
            const double dz = dx == 0.0 ? -0.8 : (heating ? -0.55 : -0.1);
            addJet(drawing, {x, -0.03}, {x + dx, -0.03 + dz}, jet);
        }
    }
    drawing.add(Label{Space::canvas,
                      {160.0, 196.0},
                      {},
                      slotDesignation(selection),
                      Anchor::bottom,
                      colours::black,
                      13.0,
                      true});
    return drawing;
}

class SlotPage final : public forms::ui::FamilyPage {
public:
    using FamilyPage::FamilyPage;

    void pageShown(forms::PageContext& context) override {
        fillLists(context);
        showSlotPage(context);
        placeSlider(regulationSliderPosition(context.state));
        followSelection(context);
    }

    void openResults(forms::PageContext& context, QWidget* owner) override {
        // The small models' window starts its wall jet at the angle 0.
        if (!isLargeModel(context.state.slot.type)) {
            context.state.slot.wallJetAngle = 0.0;
        }
        FamilyPage::openResults(context, owner);
    }

private:
    static QTabWidget* findTabs(QWidget* subPage) {
        for (QWidget* parent = subPage->parentWidget(); parent; parent = parent->parentWidget()) {
            if (auto* tabs = qobject_cast<QTabWidget*>(parent)) {
                return tabs;
            }
        }
        return nullptr;
    }

    // A list of the page was changed by the user: the rule, then the lists
    // and the sub-pages of the selection it made.
    void onSelectionList(QComboBox* list, void (*rule)(forms::PageContext&, int)) {
        onActivated(list, [this, rule](int index) {
            rule(context_, index);
            fillLists(context_);
            showSlotSelection(context_);
            followSelection(context_);
        });
    }

public:
    // What buildFamilyPage builds the page with.
    void buildSelection(QWidget* area) {
        auto* grid = new QGridLayout;
        type_ = listRow(grid, QStringLiteral("Diffuser type"), kTypeList, slotTypeItems(), area, 2);
        slots_ = listRow(grid, QStringLiteral("Number of slots"), kSlotCountList, area, 2);
        supply_ = listRow(grid, QStringLiteral("Supply"), kSupplyList, area);
        jetSide_ = named(new QComboBox(area), kJetSideList);
        // The jet side is a word of at most five letters; the supply text
        // beside it takes the rest of the row.
        jetSide_->setFixedWidth(scaledToScreen(area, 70));
        grid->addWidget(jetSide_, grid->rowCount() - 1, 2);
        auto* lengthLabel = new QLabel(QStringLiteral("Length   [m]"), area);
        length_ = named(new QLineEdit(area), kLengthBox);
        length_->setAlignment(Qt::AlignRight);
        length_->setFixedWidth(forms::ui::numberBoxWidth(length_));
        lengthLabel->setBuddy(length_);
        grid->addWidget(lengthLabel, 3, 0);
        grid->addWidget(length_, 3, 1, Qt::AlignLeft);
        grid->setColumnStretch(1, 1);

        picture_ = pictureLabel(kPicture, kPictureWidth, kPictureHeight, area);

        groupedSelection(area, QStringLiteral("Slot diffuser"), grid)->addWidget(picture_, 1);

        onSelectionList(type_, chooseSlotType);
        onSelectionList(slots_, chooseSlotCount);
        onSelectionList(supply_, chooseSupplyMode);
        onSelectionList(jetSide_, chooseJetSide);
        onLeave(length_, leaveLength);
    }

    void buildCeiling(QWidget* page) {
        subPages_ = findTabs(page);
        auto* grid = new QGridLayout;
        addPlacementRows(grid,
                         {{kX1Box, leaveX1},
                          {kX2Box, leaveX2},
                          {kCeilingX3Box, leaveCeilingX3},
                          {kCeilingX4Box, leaveCeilingX4},
                          {kNlBox, leaveLongSideCount},
                          {kCeilingNbBox, leaveCeilingBroadSideCount}},
                         page);
        forms::ui::addShownRow(grid, QStringLiteral("dl   [m]"), kDlBox, page);
        forms::ui::addShownRow(grid, QStringLiteral("db   [m]"), kCeilingDbBox, page)
            ->setToolTip(QStringLiteral(
                "Distance along broad side is defined between the extremes of the diffuser."));
        forms::ui::addShownRow(grid, QStringLiteral("Vol   [l/sm]"), kCeilingVolBox, page);
        auto* show = placementButton(QStringLiteral("Show Placement"), kCeilingPlacementButton,
                                     mayShowCeilingPlacement,
                                     placement::ui::showPlacementView<createSlotCeilingView>, page);
        auto* layout = new QVBoxLayout(page);
        layout->addLayout(grid);
        layout->addWidget(show, 0, Qt::AlignLeft);
        layout->addStretch();
    }

    void buildWall(QWidget* page) {
        auto* grid = new QGridLayout;
        addPlacementRows(grid,
                         {.x3 = {kWallX3Box, leaveWallX3},
                          .x4 = {kWallX4Box, leaveWallX4},
                          .broadCount = {kWallNbBox, leaveWallBroadSideCount},
                          .broadSpacing = {kWallDbBox, leaveWallSpacing},
                          .height = {kWallHeightBox, leaveWallHeight}},
                         page);
        constexpr std::array<std::string_view, 2> kSideTexts{"Left", "Right"};
        constexpr std::array<model::FieldId, 2> kSideButtons{kWallLeftButton, kWallRightButton};
        auto* sides = optionGroup(
            QStringLiteral("Placement"), kWallSideGroup, kSideTexts, kSideButtons,
            [this](int side) { chooseWallSide(context_, side); }, page);
        auto* volume = new QGridLayout;
        forms::ui::addShownRow(volume, QStringLiteral("Vol   [l/sm]"), kWallVolBox, page);
        auto* show =
            forms::ui::makeButton(QStringLiteral("Show Placement"), kWallPlacementButton, page);
        rules_.onClick(show, [this] {
            placement::ui::showPlacementView(createSlotWallView, context_.state, context_.format,
                                             mainWindow_);
        });
        auto* layout = new QVBoxLayout(page);
        layout->addLayout(grid);
        layout->addWidget(sides);
        layout->addLayout(volume);
        layout->addWidget(show, 0, Qt::AlignLeft);
        layout->addStretch();
    }

    void buildRegulation(QWidget* page) {
        const Regulation regulation = regulationGroup(kRegulationSlider, 25, moveRegulationSlider,
                                                      kRegulationText, QString(), page);
        slider_ = regulation.slider;
        slider_->setRange(0, kRegulationSliderMaximum);
        slider_->setToolTip(QStringLiteral("100 % - regulation flap open"));
        regulation.value->setMinimumWidth(scaledToScreen(page, 50));
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(regulation.group);
        layout->addStretch();
    }

private:
    // The lists that depend on the model, the supply and the slot count.
    void fillLists(forms::PageContext& context) {
        const SlotSelection selection = slotSelection(context.state.slot);
        fillList(slots_, slotCountItems(selection.type));
        fillList(supply_, supplyModeItems(selection.type));
        fillList(jetSide_, jetSideItems(selection.type, selection.supply, selection.slotIndex));
    }

    // The sub-page of the arrangement the supply mode makes is the one that
    // can be used (SL-40 and SL-50 go in the ceiling only); the picture shows
    // the selection.
    void followSelection(forms::PageContext& context) {
        const SlotSelection selection = slotSelection(context.state.slot);
        const bool wall = isWallMode(selection.type, selection.supply);
        if (subPages_) {
            // Disabling the page on show moves the control on by itself; the
            // placement page of the new arrangement is the one to show.
            const int current = subPages_->currentIndex();
            subPages_->setTabEnabled(wall ? kWallSubPage : kCeilingSubPage, true);
            if (current == kCeilingSubPage || current == kWallSubPage) {
                subPages_->setCurrentIndex(wall ? kWallSubPage : kCeilingSubPage);
            }
            subPages_->setTabEnabled(wall ? kCeilingSubPage : kWallSubPage, false);
        }
        results::ui::showDrawing(picture_, diffuserSection(selection), kPictureWidth,
                                 kPictureHeight);
    }

    void placeSlider(int position) {
        placeSliders([this, position] { slider_->setValue(position); });
    }

    QComboBox* type_ = nullptr;
    QComboBox* slots_ = nullptr;
    QComboBox* supply_ = nullptr;
    QComboBox* jetSide_ = nullptr;
    QLineEdit* length_ = nullptr;
    QLabel* picture_ = nullptr;
    QSlider* slider_ = nullptr;
    QTabWidget* subPages_ = nullptr;
};

} // namespace

std::unique_ptr<forms::ui::TerminalFamilyPage> createSlotPage(forms::ui::TerminalPageSetup& setup) {
    return forms::ui::buildFamilyPage<&SlotPage::buildSelection, &SlotPage::buildCeiling,
                                      &SlotPage::buildWall, &SlotPage::buildRegulation>(setup);
}

} // namespace orx::slots::ui
