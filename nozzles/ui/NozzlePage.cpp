#include "nozzles/ui/NozzlePage.h"

#include "forms/ui/FamilyPage.h"
#include "forms/ui/Layout.h"
#include "nozzles/NozzleCatalogue.h"
#include "nozzles/NozzleControls.h"
#include "nozzles/NozzlePageRules.h"
#include "nozzles/NozzlePlacementRules.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

namespace orx::nozzles::ui {

namespace {

using forms::ui::named;
using forms::ui::qtText;

class NozzlePage final : public forms::ui::FamilyPage {
public:
    using FamilyPage::FamilyPage;

    void pageShown(forms::PageContext& context) override {
        showSizes(context.state.nozzle.type);
        showNozzlePage(context);
    }

    void openResults(forms::PageContext& context, QWidget* owner) override {
        // Rows of wall nozzles close together are told about before the
        // window opens; the calculation itself stands.
        if (const auto notice = parallelJetsNotice(context.state)) {
            context.prompter.information(*notice);
        }
        FamilyPage::openResults(context, owner);
    }

    // What buildFamilyPage builds the page with.
    void buildSelection(QWidget* area) {
        auto* grid = new QGridLayout;
        addModelRows(
            grid, {"Nozzle type", {kTypeList, kSizeList}, nozzleTypeItems, nozzleSizeItems},
            [this](int index) { chooseNozzleType(context_, index); },
            [this](int index) { chooseNozzleSize(context_, index); }, area);
        auto* supply = listRow(grid, QStringLiteral("Supply"), kSupplyList, kSupplyItems, area);
        onLeave(forms::ui::addNumberRow(grid, QStringLiteral("Angle of the jet   [°]"),
                                        kJetAngleBox, area),
                leaveJetAngle);
        grid->setColumnStretch(1, 1);

        groupedSelection(area, QStringLiteral("Nozzle"), grid)->addStretch();

        onActivated(supply, [this](int index) { chooseSupply(context_, index); });
    }

    void buildPlacement(QWidget* page) {
        auto* note = new QLabel(
            QStringLiteral("X1, X2 from the left and right walls (ceiling and ducts); X3, X4 "
                           "from the lower and upper walls; nb nozzles db apart, measured "
                           "between the nozzle centres."),
            page);
        note->setWordWrap(true);
        buildPlacementPage(page,
                           {.boxes = {.x1 = {kX1Box, leaveX1},
                                      .x2 = {kX2Box, leaveX2},
                                      .x3 = {kX3Box, leaveX3},
                                      .x4 = {kX4Box, leaveX4},
                                      .broadCount = {kNbBox, leaveNozzleCount},
                                      .broadSpacing = {kDbBox, leaveNozzleSpacing},
                                      .height = {kHBox, leaveInstallationHeight}},
                            .flowBox = kVolBox,
                            .showButton = kShowPlacementButton,
                            .mayShow = mayShowPlacement},
                           nullptr, note);
    }

    void buildInstallation(QWidget* page) {
        constexpr std::array<std::string_view, kInstallationCount> kInstallationTexts{
            "Axial installation", "Branch installation"};
        constexpr std::array<model::FieldId, kInstallationCount> kInstallationButtons{
            kAxialButton, kBranchButton};
        auto* installations = optionGroup(
            QStringLiteral("Installation"), kInstallationGroup, kInstallationTexts,
            kInstallationButtons,
            [this](int installation) { chooseInstallation(context_, installation); }, page,
            Qt::Vertical);

        auto* ducts = named(new QGroupBox(QStringLiteral("Velocity in the duct ( * )"), page),
                            kDuctVelocityGroup);
        auto* ductGrid = new QGridLayout(ducts);
        for (std::size_t i = 0; i < kDuctVelocityButtons.size(); ++i) {
            auto* button =
                named(new QRadioButton(QStringLiteral("vk = %1m/s").arg(kDuctVelocities[i]), ducts),
                      kDuctVelocityButtons[i]);
            ductGrid->addWidget(button, static_cast<int>(i % 3), static_cast<int>(i / 3));
            const int choice = static_cast<int>(i);
            rules_.onClick(button, [this, choice] { chooseDuctVelocity(context_, choice); });
        }

        auto* layout = new QVBoxLayout(page);
        layout->addWidget(installations);
        layout->addWidget(ducts);
        auto* note = new QLabel(QStringLiteral("* Velocity in the duct is valid for branch "
                                               "installation. A nozzle on a duct in the space "
                                               "is always a branch nozzle, at the velocity of "
                                               "its duct."),
                                page);
        note->setWordWrap(true);
        layout->addWidget(note);
        layout->addStretch();
    }

    void buildDuct(QWidget* page) {
        auto* grid = new QGridLayout;
        auto* diameters = listRow(grid, QStringLiteral("Duct dimensions ( ISO 7807 )   D [mm]"),
                                  kDuctDiameterList, ductDiameterItems(), page);
        onActivated(diameters, [this](int index) { chooseDuctDiameter(context_, index); });
        onLeave(forms::ui::addNumberRow(grid, QStringLiteral("Installation angle   [°]"),
                                        kInstallationAngleBox, page),
                leaveInstallationAngle);
        forms::ui::addShownRow(grid, QStringLiteral("Distance between the ducts - a   [m]"),
                               kDuctDistanceBox, page);
        forms::ui::addShownRow(grid, QStringLiteral("Velocity in the duct - vk   [m/s]"),
                               kDuctVelocityBox, page);
        auto* layout = new QVBoxLayout(page);
        layout->addLayout(grid);
        layout->addStretch();
    }
};

} // namespace

std::unique_ptr<forms::ui::TerminalFamilyPage>
createNozzlePage(forms::ui::TerminalPageSetup& setup) {
    return forms::ui::buildFamilyPage<&NozzlePage::buildSelection, &NozzlePage::buildPlacement,
                                      &NozzlePage::buildInstallation, &NozzlePage::buildDuct>(
        setup);
}

} // namespace orx::nozzles::ui
