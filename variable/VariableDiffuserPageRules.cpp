#include "variable/VariableDiffuserPageRules.h"

#include "forms/BoxInput.h"
#include "forms/CommonChecks.h"
#include "forms/PlacementRules.h"
#include "forms/TerminalPages.h"
#include "model/CatalogueIndex.h"
#include "model/NumberFormat.h"
#include "variable/VariableDiffuserCatalogue.h"
#include "variable/VariableDiffuserControls.h"
#include "variable/VariableDiffuserJetModel.h"
#include "variable/VariableDiffuserPlacementRules.h"

#include <algorithm>
#include <array>

namespace orx::variable {

namespace {

using forms::failsWhen;
using forms::PageContext;

bool isTr(const model::DesignState& state) {
    return model::catalogueIndex(state.variable.type, kModelCount) == kRx80Tr;
}

model::FieldId sharedRow(forms::SharedRow row) {
    return forms::terminalPage(forms::TerminalPageKind::variableDiffusers).row(row);
}

void showAngle(PageContext& context) {
    const double angle = context.state.variable.bladeAngle;
    context.view.setCurrentIndex(kAngleTrackBar,
                                 static_cast<int>(std::clamp(angle, double{kAngleTrackBarMinimum},
                                                             double{kAngleTrackBarMaximum})));
    context.view.setText(kAngleText, model::formatTemplate("%1.0f °", angle));
}

// RX-80 with its own angle: the tables' angle range of the mode.
std::optional<std::string> angleLimit(const model::DesignState& state) {
    const model::VariableDiffuserBlock& v = state.variable;
    if (isTr(state) || v.angleCheck == 0 || v.angleFromDtz) {
        return std::nullopt;
    }
    const double dtz = model::supplyTemperatureDifference(state);
    if (dtz <= 0.0 && v.bladeAngle > kHighestCoolingAngle) {
        return std::string(kCoolingAngleLimitMessage);
    }
    if (dtz > 0.0 && v.bladeAngle < kLowestHeatingAngle) {
        return std::string(kHeatingAngleLimitMessage);
    }
    return std::nullopt;
}

// The diffuser hangs between the floor and the ceiling.
forms::BoxRange heightRange(const model::DesignState& state) {
    return {0.0, forms::kNegativeHeightMessage, state.spaceHeight, kHeightAboveSpaceMessage};
}

constexpr forms::BoxRange kStartingAngleRange{kLowestCoolingAngle, kStartingAngleMinimumMessage,
                                              kHighestCoolingAngle, kStartingAngleMaximumMessage};

void enableModelControls(PageContext& context) {
    const model::VariableDiffuserBlock& v = context.state.variable;
    const bool tr = isTr(context.state);
    context.view.setEnabled(kFixedAngleCheck, !tr);
    context.view.setEnabled(kAngleTrackBar, !tr && v.angleCheck != 0);
    context.view.setEnabled(kStartingAngleCheck, tr);
    context.view.setEnabled(kStartingAngleBox, tr && v.startingAngleGiven);
    context.view.setEnabled(kMetalRingsCheck, tr);
    context.view.setEnabled(kMetalRingsList, tr && v.metalRingsGiven);
}

} // namespace

std::vector<std::string> variableTypeItems() {
    std::vector<std::string> items;
    for (const VariableDiffuserModel& model : variableDiffuserModels()) {
        items.emplace_back(model.itemText);
    }
    return items;
}

std::vector<std::string> variableSizeItems(int type) {
    std::vector<std::string> items;
    for (std::size_t i = 0; i < kSizeCount; ++i) {
        items.push_back(variableDiffuserDesignation(type, static_cast<int>(i)));
    }
    return items;
}

void chooseVariableType(PageContext& context, int type) {
    context.state.variable.type = type;
    enableModelControls(context);
}

bool leaveInstallationHeight(PageContext& context) {
    return forms::storeWithin(context, kHeightBox, forms::kDetermineInstallationHeightMessage,
                              context.state.variable.H, heightRange(context.state));
}

bool leaveStartingAngle(PageContext& context) {
    return forms::storeWithin(context, kStartingAngleBox, kDetermineStartingAngleMessage,
                              context.state.variable.startingAngle, kStartingAngleRange);
}

void setFixedAngle(PageContext& context, bool checked) {
    context.state.variable.angleCheck = checked ? 1 : 0;
    enableModelControls(context);
}

void moveAngleTrackBar(PageContext& context, int position) {
    context.state.variable.bladeAngle = position;
    context.view.setText(kAngleText, model::formatTemplate("%d °", position));
}

void setStartingAngleGiven(PageContext& context, bool checked) {
    context.state.variable.startingAngleGiven = checked;
    enableModelControls(context);
}

void setMetalRingsGiven(PageContext& context, bool checked) {
    context.state.variable.metalRingsGiven = checked;
    enableModelControls(context);
}

void setCeilingEffect(PageContext& context, bool checked) {
    context.state.variable.ceilingEffect = checked ? 1 : 0;
    if (checked) {
        context.state.variable.bladeAngle = kLowestCoolingAngle;
        showAngle(context);
    }
}

void setAngleFromDtz(PageContext& context, bool checked) {
    context.state.variable.angleFromDtz = checked;
    if (checked) {
        context.state.vH1 = kFdtzVelocity;
        context.view.setText(sharedRow(forms::SharedRow::permissibleVelocity),
                             context.format.fixed(context.state.vH1, 2));
    }
}

void showVariablePage(PageContext& context) {
    const model::VariableDiffuserBlock& v = context.state.variable;
    context.view.setCurrentIndex(kTypeList,
                                 static_cast<int>(model::catalogueIndex(v.type, kModelCount)));
    context.view.setCurrentIndex(kSizeList, static_cast<int>(sizeIndex(v.size)));
    if (v.H > 0.0) {
        context.view.setText(kHeightBox, context.format.fixed(v.H, 2));
    }
    context.view.setChecked(kFixedAngleCheck, v.angleCheck != 0);
    showAngle(context);
    context.view.setChecked(kStartingAngleCheck, v.startingAngleGiven);
    context.view.setText(kStartingAngleBox, context.format.fixed(v.startingAngle, 1));
    context.view.setChecked(kMetalRingsCheck, v.metalRingsGiven);
    context.view.setCurrentIndex(
        kMetalRingsList, static_cast<int>(model::catalogueIndex(v.metalRings, kMetalRingItems)));
    context.view.setChecked(kCeilingEffectCheck, v.ceilingEffect != 0);
    context.view.setChecked(kAngleFromDtzCheck, v.angleFromDtz);
    enableModelControls(context);
    showPlacement(context);
}

namespace {

std::optional<std::string> variableStoredValueChecks(const model::DesignState& state) {
    if (auto failure = placementValueChecks(state)) {
        return failure;
    }
    const model::VariableDiffuserBlock& v = state.variable;
    if (auto failure = forms::rangeFailure(v.H, heightRange(state))) {
        return failure;
    }
    if (auto failure =
            forms::rangeFailure(v.bladeAngle, {kAngleTrackBarMinimum, kAngleRangeMessage,
                                               kAngleTrackBarMaximum, kAngleRangeMessage})) {
        return failure;
    }
    return v.startingAngleGiven ? forms::rangeFailure(v.startingAngle, kStartingAngleRange)
                                : std::nullopt;
}

std::optional<std::string> variableCalculateChecks(const model::DesignState& state) {
    static constexpr std::array<forms::StateCheck, 4> kSharedRows{
        forms::operativeTemperatureGiven, forms::supplyTemperatureGiven,
        forms::permissibleVelocityGiven, forms::permissibleSoundLevelGiven};
    if (auto failure = forms::firstFailure(state, kSharedRows)) {
        return failure;
    }
    const model::VariableDiffuserBlock& v = state.variable;
    if (auto failure = failsWhen(v.H == 0.0, forms::kDetermineInstallationHeightMessage)) {
        return failure;
    }
    if (auto failure = angleLimit(state)) {
        return failure;
    }
    if (auto failure = failsWhen(nothingPlaced(state), forms::kDeterminePlacementMessage)) {
        return failure;
    }
    return failsWhen(!VariableDiffuser_PlacementCheck(state), forms::kInconsistentPlacementMessage);
}

// A vane angle past the tables' limit is set to the limit.
void correctAngleLimit(PageContext& context, std::string_view message) {
    double limit = 0.0;
    if (message == kCoolingAngleLimitMessage) {
        limit = kHighestCoolingAngle;
    } else if (message == kHeatingAngleLimitMessage) {
        limit = kLowestHeatingAngle;
    } else {
        return;
    }
    context.state.variable.bladeAngle = limit;
    showAngle(context);
}

std::vector<forms::NamedBox> variableNamedBoxes(const model::DesignState& state) {
    const model::VariableDiffuserBlock& v = state.variable;
    const model::FieldId placement = forms::firstMissingBox(
        {{v.X1, kX1Box}, {v.X2, kX2Box}, {v.X3, kX3Box}, {v.X4, kX4Box}}, kX1Box);
    return {
        {forms::kDetermineInstallationHeightMessage, kHeightBox},
        {forms::kNegativeHeightMessage, kHeightBox},
        {kHeightAboveSpaceMessage, kHeightBox},
        {kCoolingAngleLimitMessage, kAngleTrackBar},
        {kHeatingAngleLimitMessage, kAngleTrackBar},
        {kAngleRangeMessage, kAngleTrackBar},
        {kStartingAngleMinimumMessage, kStartingAngleBox},
        {kStartingAngleMaximumMessage, kStartingAngleBox},
        {kDistanceMinimumMessage, placement},
        {kSpacingMinimumMessage, kDlBox},
        {kCountRangeMessage, kNlBox},
        {forms::kDeterminePlacementMessage, placement},
        // The row along the long side does not add up to the length.
        {forms::kInconsistentPlacementMessage, kX1Box},
    };
}

std::vector<model::StoredIndex> variableStoredIndices(const model::DesignState& state) {
    const model::VariableDiffuserBlock& v = state.variable;
    return {
        {"variable diffuser type", v.type, kModelCount},
        {"variable diffuser size", v.size, kSizeCount},
        {"variable diffuser metal rings", v.metalRings, kMetalRingItems},
    };
}

std::optional<forms::SizeChoice> variableSizeChoice(const model::DesignState&, int type, int size) {
    return forms::SizeChoice{type, size, variableDiffuserDesignation(type, size),
                             kEffectiveAreas[static_cast<std::size_t>(size)]};
}

constexpr forms::SizeCatalogue kSizes(
    {kTypeList, kSizeList}, kModelCount,
    [](const model::DesignState& s) { return s.variable.type; },
    [](int) { return static_cast<int>(kSizeCount); }, variableSizeChoice, chooseVariableType,
    chooseVariableSize);

} // namespace

VariableDiffuserPageRules::VariableDiffuserPageRules()
    : forms::FamilyPageRules(forms::TerminalPageKind::variableDiffusers, updateAndShowDiffuserFlow,
                             variableStoredValueChecks, variableCalculateChecks, variableNamedBoxes,
                             variableStoredIndices, kSizes, nullptr, correctAngleLimit) {}

} // namespace orx::variable
