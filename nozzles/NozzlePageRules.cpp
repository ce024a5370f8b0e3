#include "nozzles/NozzlePageRules.h"

#include "forms/BoxInput.h"
#include "forms/CommonChecks.h"
#include "forms/TerminalPages.h"
#include "model/CatalogueIndex.h"
#include "model/NumberFormat.h"
#include "nozzles/NozzleCatalogue.h"
#include "nozzles/NozzleControls.h"
#include "nozzles/NozzlePlacementRules.h"

namespace orx::nozzles {

namespace {

using forms::failsWhen;
using forms::PageContext;

// Jet angles a wall nozzle may blow at, degrees: a cooled jet at most a little
// downwards, a heated one at most a little upwards.
constexpr double kWallCoolingLowest = -10.0;
constexpr double kWallCoolingHighest = 30.0;
constexpr double kWallHeatingLowest = -30.0;
constexpr double kWallHeatingHighest = 10.0;
// Ceiling and duct nozzles, either way.
constexpr double kLargestJetAngle = 30.0;

constexpr forms::BoxRange kInstallationAngleRange{
    -kLargestInstallationAngle, kInstallationAngleMinimumMessage, kLargestInstallationAngle,
    kInstallationAngleMaximumMessage};

// Rows of wall nozzles closer than the throw over this factor interact.
constexpr double kParallelJetsThrowFactor = 13.2;

void enableArrangementControls(PageContext& context) {
    const model::NozzleBlock& n = context.state.nozzle;
    const int supply = supplyArrangement(n.supply);
    const bool ducts = isDuctSupply(supply);
    const bool sideDistances = ducts || supply == kCeiling;
    context.view.setEnabled(kX1Box, sideDistances);
    context.view.setEnabled(kX2Box, sideDistances);
    context.view.setEnabled(kInstallationGroup, !ducts);
    // A duct arrangement's duct velocity follows from the duct; an axial
    // nozzle has no duct passing it.
    context.view.setEnabled(kDuctVelocityGroup, !ducts && nozzleInstallation(n) == kBranch);
    context.view.setEnabled(kDuctDiameterList, ducts);
    context.view.setEnabled(kInstallationAngleBox, ducts);
    context.view.setEnabled(kDuctDistanceBox, supply == kOppositeDucts);
    context.view.setEnabled(kDuctVelocityBox, ducts);
}

void showInstallation(PageContext& context) {
    const model::NozzleBlock& n = context.state.nozzle;
    const int installation = nozzleInstallation(n);
    context.view.setChecked(kAxialButton, installation == kAxial);
    context.view.setChecked(kBranchButton, installation == kBranch);
    const auto choice = model::catalogueIndex(n.ductVelocityChoice, kDuctVelocityButtons.size());
    for (std::size_t i = 0; i < kDuctVelocityButtons.size(); ++i) {
        context.view.setChecked(kDuctVelocityButtons[i], i == choice);
    }
}

std::string angleText(const PageContext& context, double angle) {
    return context.format.fixed(angle, 1);
}

// The mean velocity in the duct of a duct arrangement, shown with one decimal,
// and the duct velocity choice it falls in.
void updateDuctVelocity(PageContext& context) {
    model::DesignState& state = context.state;
    const int supply = supplyArrangement(state.nozzle.supply);
    if (!isDuctSupply(supply)) {
        return;
    }
    const double vk = ductVelocity(state.qSpace, ductDiameter(state.nozzle.ductDiameterIndex),
                                   supply == kOppositeDucts);
    state.nozzle.ductVelocityChoice = ductVelocityChoiceFor(vk);
    context.view.setText(kDuctVelocityBox, context.format.fixed(vk, 1));
    showInstallation(context);
}

// "Minimum diameter of the duct is %1.3fm !" for the selected size.
std::string ductDiameterMinimumMessage(const model::DesignState& state) {
    return model::formatTemplate(
        "Minimum diameter of the duct is %1.3fm !",
        nozzleDimensions(state.nozzle.type, state.nozzle.size).smallestDuct);
}

} // namespace

void chooseNozzleType(PageContext& context, int type) {
    context.state.nozzle.type = type;
    context.state.nozzle.size = 0;
    context.view.setCurrentIndex(kSizeList, 0);
}

void chooseSupply(PageContext& context, int supply) {
    model::DesignState& state = context.state;
    state.nozzle.supply = supply;
    if (supplyArrangement(supply) == kOppositeDucts) {
        state.nozzle.opposedDistance = ductDistance(state);
        forms::showDistance(context, kDuctDistanceBox, state.nozzle.opposedDistance);
    }
    updateAndShowNozzleFlow(context);
    updateDuctVelocity(context);
    showInstallation(context);
    enableArrangementControls(context);
}

void chooseInstallation(PageContext& context, int installation) {
    context.state.nozzle.installation = installation;
    enableArrangementControls(context);
}

bool chooseDuctDiameter(PageContext& context, int index) {
    context.state.nozzle.ductDiameterIndex = index;
    updateDuctVelocity(context);
    if (ductTooSmall(context.state.nozzle.type, context.state.nozzle.size, index)) {
        forms::refuseBox(context, kDuctDiameterList, ductDiameterMinimumMessage(context.state));
        return false;
    }
    return true;
}

bool leaveJetAngle(PageContext& context) {
    return forms::storeRequired(
        context, {{kJetAngleBox, forms::kDetermineJetAngleMessage, context.state.nozzle.jetAngle}});
}

bool leaveInstallationAngle(PageContext& context) {
    return forms::storeWithin(context, kInstallationAngleBox, kDetermineInstallationAngleMessage,
                              context.state.nozzle.installationAngle, kInstallationAngleRange);
}

void showNozzlePage(PageContext& context) {
    const model::NozzleBlock& n = context.state.nozzle;
    context.view.setCurrentIndex(
        kTypeList, static_cast<int>(model::catalogueIndex(n.type, kNozzleModelCount)));
    context.view.setCurrentIndex(kSizeList, static_cast<int>(model::catalogueIndex(
                                                n.size, nozzleModel(n.type).sizes.size())));
    context.view.setCurrentIndex(kSupplyList, supplyArrangement(n.supply));
    context.view.setCurrentIndex(
        kDuctDiameterList,
        static_cast<int>(model::catalogueIndex(n.ductDiameterIndex, kDuctDiametersMm.size())));
    context.view.setText(kJetAngleBox, angleText(context, n.jetAngle));
    context.view.setText(kInstallationAngleBox, angleText(context, n.installationAngle));
    if (isDuctSupply(n.supply)) {
        const double vk = ductVelocity(context.state.qSpace, ductDiameter(n.ductDiameterIndex),
                                       supplyArrangement(n.supply) == kOppositeDucts);
        context.view.setText(kDuctVelocityBox, context.format.fixed(vk, 1));
    }
    showInstallation(context);
    enableArrangementControls(context);
    showPlacement(context);
}

std::optional<std::string> parallelJetsNotice(const model::DesignState& state) {
    const model::NozzleBlock& n = state.nozzle;
    const int supply = supplyArrangement(n.supply);
    const double throwLength =
        supply == kOppositeWalls ? 0.5 * state.spaceLength : state.spaceLength;
    return failsWhen(isWallSupply(supply) && n.nb > 1 &&
                         n.db * kParallelJetsThrowFactor < throwLength,
                     kParallelJetsMessage);
}

namespace {

std::optional<std::string> nozzleStoredValueChecks(const model::DesignState& state) {
    if (auto failure = placementValueChecks(state)) {
        return failure;
    }
    const model::NozzleBlock& n = state.nozzle;
    if (isDuctSupply(n.supply)) {
        if (auto failure = forms::rangeFailure(n.installationAngle, kInstallationAngleRange)) {
            return failure;
        }
    }
    return forms::terminalFlowFailure(n.nb, n.Vol, state.qSpace, kNozzleFlowMessage);
}

std::optional<std::string> nozzleCalculateChecks(const model::DesignState& state) {
    if (auto failure = forms::sharedRowChecks(state)) {
        return failure;
    }
    const model::NozzleBlock& n = state.nozzle;
    const int supply = supplyArrangement(n.supply);
    const bool walls = isWallSupply(supply);
    const double dtz = model::supplyTemperatureDifference(state);
    const double alpha = n.jetAngle;
    if (walls) {
        if (auto failure =
                failsWhen(dtz < 0 && (alpha < kWallCoolingLowest || alpha > kWallCoolingHighest),
                          kWallCoolingAngleMessage)) {
            return failure;
        }
        if (auto failure =
                failsWhen(dtz > 0 && (alpha > kWallHeatingHighest || alpha < kWallHeatingLowest),
                          kWallHeatingAngleMessage)) {
            return failure;
        }
    } else if (auto failure = failsWhen(alpha < -kLargestJetAngle || alpha > kLargestJetAngle,
                                        dtz > 0 ? kHeatingAngleMessage : kCoolingAngleMessage)) {
        return failure;
    }
    const bool placementMissing =
        n.X3 == 0 || n.X4 == 0 || n.nb == 0 || n.H == 0 || (!walls && (n.X1 == 0 || n.X2 == 0));
    if (auto failure = failsWhen(placementMissing, forms::kDeterminePlacementMessage)) {
        return failure;
    }
    if (auto failure =
            failsWhen(!Nozzle_PlacementCheck(state), forms::kInconsistentPlacementMessage)) {
        return failure;
    }
    if (walls) {
        const double d0 = nozzleDimensions(n.type, n.size).d0;
        return failsWhen((state.spaceHeight - n.H) - d0 * 0.5 < kMinimumCeilingDistance,
                         kCeilingDistanceMessage);
    }
    return failsWhen(isDuctSupply(supply) && ductTooSmall(n.type, n.size, n.ductDiameterIndex),
                     ductDiameterMinimumMessage(state));
}

std::vector<forms::NamedBox> nozzleNamedBoxes(const model::DesignState& state) {
    const model::NozzleBlock& n = state.nozzle;
    const bool walls = isWallSupply(n.supply);
    // A wall nozzle has no distances to the side walls.
    const model::FieldId placement =
        walls
            ? forms::firstMissingBox({{n.X3, kX3Box}, {n.X4, kX4Box}, {n.nb, kNbBox}}, kHBox)
            : forms::firstMissingBox(
                  {{n.X1, kX1Box}, {n.X2, kX2Box}, {n.X3, kX3Box}, {n.X4, kX4Box}, {n.nb, kNbBox}},
                  kHBox);
    // A row that does not fill the width starts again at its first distance;
    // a duct that does not fit the length at its distance from the left wall.
    const model::FieldId inconsistent =
        rowFillsWidth(state) && isDuctSupply(n.supply) ? kX1Box : kX3Box;
    const model::FieldId flowInSpace =
        forms::terminalPage(forms::TerminalPageKind::nozzles).row(forms::SharedRow::flowInSpace);
    return {
        {kX1MinimumMessage, kX1Box},
        {kX2MinimumMessage, kX2Box},
        {kX3MinimumMessage, kX3Box},
        {kX4MinimumMessage, kX4Box},
        {kCountMinimumMessage, kNbBox},
        {kSpacingMinimumPrefix, kDbBox},
        {kHeightMinimumMessage, kHBox},
        {kDuctCeilingDistanceMessage, kHBox},
        {kInstallationAngleMinimumMessage, kInstallationAngleBox},
        {kInstallationAngleMaximumMessage, kInstallationAngleBox},
        // Leaving the flow row shares the flow among the nozzles again.
        {kNozzleFlowMessage, flowInSpace},
        {kWallCoolingAngleMessage, kJetAngleBox},
        {kWallHeatingAngleMessage, kJetAngleBox},
        {kCoolingAngleMessage, kJetAngleBox},
        {kHeatingAngleMessage, kJetAngleBox},
        {forms::kDeterminePlacementMessage, placement},
        {forms::kInconsistentPlacementMessage, inconsistent},
        {kCeilingDistanceMessage, kHBox},
        {kDuctDiameterMinimumPrefix, kDuctDiameterList},
    };
}

void showNozzleFlow(PageContext& context) {
    updateAndShowNozzleFlow(context);
    updateDuctVelocity(context);
}

std::optional<forms::SizeChoice> nozzleSizeChoice(const model::DesignState&, int type, int size) {
    const NozzleModel& nozzle = nozzleModel(type);
    const NozzleSize& entry = nozzle.sizes[static_cast<std::size_t>(size)];
    return forms::SizeChoice{type, size, std::string(nozzle.code) + " " + std::string(entry.item),
                             entry.A0};
}

constexpr forms::SizeCatalogue kSizes(
    {kTypeList, kSizeList}, kNozzleModelCount,
    [](const model::DesignState& s) { return s.nozzle.type; },
    [](int type) { return static_cast<int>(nozzleModel(type).sizes.size()); }, nozzleSizeChoice,
    chooseNozzleType, chooseNozzleSize);

} // namespace

NozzlePageRules::NozzlePageRules()
    : forms::FamilyPageRules(
          forms::TerminalPageKind::nozzles, showNozzleFlow, nozzleStoredValueChecks,
          nozzleCalculateChecks, nozzleNamedBoxes,
          [](const model::DesignState& s) { return nozzleStoredIndices(s.nozzle); }, kSizes) {}

} // namespace orx::nozzles
