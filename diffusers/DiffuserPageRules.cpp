#include "diffusers/DiffuserPageRules.h"

#include "diffusers/DiffuserCatalogue.h"
#include "diffusers/DiffuserControls.h"
#include "diffusers/DiffuserPlacementRules.h"
#include "forms/CommonChecks.h"
#include "forms/TerminalPages.h"
#include "model/NumberFormat.h"
#include "model/PhysicalConstants.h"

#include <utility>

namespace orx::diffusers {

namespace {

using forms::failsWhen;
using forms::PageContext;

void showRegulation(PageContext& context) {
    const model::DiffuserBlock& d = context.state.diffuser;
    context.view.setText(kRegulationText, model::formatTemplate(
                                              "%1.0f %%", workingRegulation(d.type, d.regulation)));
}

// Enables the plenum options the model offers and checks the ones the design
// state holds (the register the model works with).
void showOptions(PageContext& context) {
    const model::DiffuserBlock& d = context.state.diffuser;
    const DiffuserOptions& options = diffuserModel(d.type).options;
    const int working = workingRegister(d.type, d.registerType);
    for (std::size_t i = 0; i < kRegisterButtons.size(); ++i) {
        context.view.setEnabled(kRegisterButtons[i], options.registers[i]);
        context.view.setChecked(kRegisterButtons[i], static_cast<int>(i) == working);
    }
    const auto entry = model::catalogueIndex(d.plenumEntry, kEntryButtons.size());
    for (std::size_t i = 0; i < kEntryButtons.size(); ++i) {
        context.view.setEnabled(kEntryButtons[i], options.entry);
        context.view.setChecked(kEntryButtons[i], i == entry);
    }
    context.view.setEnabled(kInsulationBox, options.insulation);
    context.view.setChecked(kInsulationBox, d.plenumInsulation == 1);
}

model::FieldId sharedRow(forms::SharedRow row) {
    return forms::terminalPage(forms::TerminalPageKind::diffusers).row(row);
}

bool isRegressionModel(int type) {
    return diffuserModel(type).family == DiffuserJetFamily::regression;
}

std::string flowRangeMessage(double lower, double upper) {
    return "Out of range !\n" +
           model::formatTemplate("Vol = ( %1.0f ... %1.0f ) l/s", lower, upper);
}

} // namespace

RegulationSlider regulationSliderOf(const model::DesignState& state) {
    const model::DiffuserBlock& d = state.diffuser;
    return {regulationSliderPosition(d.type, d.regulation), regulationSliderMaximum(d.type)};
}

RegulationSlider chooseDiffuserType(PageContext& context, int type) {
    model::DiffuserBlock& d = context.state.diffuser;
    d.type = type;
    d.size = 0;
    context.view.setCurrentIndex(kSizeList, 0);
    if (const auto forced = diffuserModel(type).options.forcedRegister) {
        d.registerType = *forced;
    }
    // The new model works within its own range from now on, and the stored
    // value says so.
    d.regulation = workingRegulation(type, d.regulation);
    showOptions(context);
    showRegulation(context);
    return regulationSliderOf(context.state);
}

void choosePlenumInsulation(PageContext& context, bool insulated) {
    context.state.diffuser.plenumInsulation = insulated ? 1 : 0;
}

void moveRegulationSlider(PageContext& context, int position) {
    context.state.diffuser.regulation = kFullRegulation - position;
    showRegulation(context);
}

void showDiffuserPage(PageContext& context) {
    const model::DiffuserBlock& d = context.state.diffuser;
    context.view.setCurrentIndex(
        kTypeList, static_cast<int>(model::catalogueIndex(d.type, kDiffuserModelCount)));
    context.view.setCurrentIndex(kSizeList, static_cast<int>(model::catalogueIndex(
                                                d.size, diffuserModel(d.type).sizes.size())));
    showOptions(context);
    showRegulation(context);
    showPlacement(context);
}

namespace {

// "Out of range !" and the flow range of the model, when the air flow of one
// diffuser lies outside it.
std::optional<std::string> flowRangeFailure(const model::DesignState& state) {
    const model::DiffuserBlock& d = state.diffuser;
    if (const auto range = ccFlowRange(d.type, d.size)) {
        if (d.Vol < range->lower || d.Vol > range->upper) {
            return flowRangeMessage(range->lower, range->upper);
        }
        return std::nullopt;
    }
    if (d.type == kRx70) {
        const double qmax = rx70MaximumFlow(d.size, workingRegulation(d.type, d.regulation));
        const double share = qmax > 0.0 ? (d.Vol / 1000.0) / qmax : 0.0;
        if (!(share >= kRx70LeastFlowShare && share <= 1.0)) {
            const FlowRange range = rx70FlowRange(d.size, d.regulation);
            return flowRangeMessage(range.lower, range.upper);
        }
    }
    return std::nullopt;
}

std::optional<std::string> diffuserCalculateChecks(const model::DesignState& state) {
    if (auto failure = forms::operativeTemperatureGiven(state)) {
        return failure;
    }
    // tz is held in kelvin, to in degrees Celsius; equal temperatures pass.
    if (auto failure =
            failsWhen(state.tz > state.to + model::kKelvinOffset, kCoolingSupplyMessage)) {
        return failure;
    }
    for (const forms::StateCheck check :
         {forms::permissibleVelocityGiven, forms::permissibleVelocityAtLeastMinimum,
          forms::permissibleSoundLevelGiven, flowRangeFailure}) {
        if (auto failure = check(state)) {
            return failure;
        }
    }
    if (auto failure =
            failsWhen(!Diffuser_PlacementCheck(state), forms::kInconsistentPlacementMessage)) {
        return failure;
    }
    // A centre distance is never missing here: a grid of more than one
    // diffuser with none is refused with the box's minimum before.
    const model::DiffuserBlock& d = state.diffuser;
    for (const auto& [missing, message] :
         {std::pair{d.X1 == 0.0, kDetermineX1Message}, std::pair{d.X2 == 0.0, kDetermineX2Message},
          std::pair{d.X3 == 0.0, kDetermineX3Message}, std::pair{d.X4 == 0.0, kDetermineX4Message},
          std::pair{d.nl == 0, forms::kDetermineLongSideCountMessage},
          std::pair{d.nb == 0, forms::kDetermineBroadSideCountMessage}}) {
        if (auto failure = failsWhen(missing, message)) {
            return failure;
        }
    }
    if (auto failure =
            failsWhen(isRegressionModel(d.type) && d.nl > 1 &&
                          (d.dl < kLeastRegressionSpacing || d.dl > kMostRegressionSpacing),
                      kOutOfRangeSpacingMessage)) {
        return failure;
    }
    return forms::supplyTemperatureGiven(state);
}

std::vector<forms::NamedBox> diffuserNamedBoxes(const model::DesignState& state) {
    const model::DiffuserBlock& d = state.diffuser;
    const bool longSideFits = sideFitsSpace(state, PlacementSide::longSide);
    const bool longSpacingRefused = d.dl < 0.0 || (d.nl > 1 && !(d.dl >= kMinimumSpacing));
    const model::FieldId flowInSpace = sharedRow(forms::SharedRow::flowInSpace);
    return {
        {kMinimumWallDistancePrefixes[0], kX1Box},
        {kMinimumWallDistancePrefixes[1], kX2Box},
        {kMinimumWallDistancePrefixes[2], kX3Box},
        {kMinimumWallDistancePrefixes[3], kX4Box},
        {forms::kLongSideCountMinimumMessage, kNlBox},
        {forms::kBroadSideCountMinimumMessage, kNbBox},
        {kMinimumSpacingPrefix, longSpacingRefused ? kDlBox : kDbBox},
        // Leaving the flow row shares the flow among the diffusers again.
        {kDiffuserFlowMessage, flowInSpace},
        {kOutOfRangeFlowPrefix, flowInSpace},
        {kCoolingSupplyMessage, sharedRow(forms::SharedRow::supplyTemperature)},
        // The side that does not add up starts again at its first distance.
        {forms::kInconsistentPlacementMessage, longSideFits ? kX3Box : kX1Box},
        {kDetermineX1Message, kX1Box},
        {kDetermineX2Message, kX2Box},
        {kDetermineX3Message, kX3Box},
        {kDetermineX4Message, kX4Box},
        {forms::kDetermineLongSideCountMessage, kNlBox},
        {forms::kDetermineBroadSideCountMessage, kNbBox},
        {kOutOfRangeSpacingMessage, kDlBox},
    };
}

std::optional<forms::SizeChoice> diffuserSizeChoice(const model::DesignState&, int type, int size) {
    // Sizes compare by the square of their face dimension.
    const double face = faceDimension(type, size);
    return forms::SizeChoice{type, size, diffuserDesignation(type, size), face * face};
}

void chooseDiffuserModel(PageContext& context, int type) {
    chooseDiffuserType(context, type);
}

constexpr forms::SizeCatalogue kSizes(
    {kTypeList, kSizeList}, kDiffuserModelCount,
    [](const model::DesignState& s) { return s.diffuser.type; },
    [](int type) { return static_cast<int>(diffuserModel(type).sizes.size()); }, diffuserSizeChoice,
    chooseDiffuserModel, chooseDiffuserSize);

} // namespace

DiffuserPageRules::DiffuserPageRules()
    : forms::FamilyPageRules(
          forms::TerminalPageKind::diffusers, updateAndShowDiffuserFlow, placementValueChecks,
          diffuserCalculateChecks, diffuserNamedBoxes,
          [](const model::DesignState& s) { return diffuserStoredIndices(s.diffuser); }, kSizes) {}

} // namespace orx::diffusers
