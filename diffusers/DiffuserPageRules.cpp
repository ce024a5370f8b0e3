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

void chooseDiffuserSize(PageContext& context, int size) {
    context.state.diffuser.size = size;
}

void chooseRegister(PageContext& context, int registerType) {
    context.state.diffuser.registerType = registerType;
}

void choosePlenumEntry(PageContext& context, int entry) {
    context.state.diffuser.plenumEntry = entry;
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

std::optional<std::string> diffuserStoredValueChecks(const model::DesignState& state) {
    return placementValueChecks(state);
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
    if (auto failure = failsWhen(!Diffuser_PlacementCheck(state), kInconsistentPlacementMessage)) {
        return failure;
    }
    // A centre distance is never missing here: a grid of more than one
    // diffuser with none is refused with the box's minimum before.
    const model::DiffuserBlock& d = state.diffuser;
    for (const auto& [missing, message] :
         {std::pair{d.X1 == 0.0, kDetermineX1Message}, std::pair{d.X2 == 0.0, kDetermineX2Message},
          std::pair{d.X3 == 0.0, kDetermineX3Message}, std::pair{d.X4 == 0.0, kDetermineX4Message},
          std::pair{d.nl == 0, kDetermineNlMessage}, std::pair{d.nb == 0, kDetermineNbMessage}}) {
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
        {kMinimumLongCountMessage, kNlBox},
        {kMinimumBroadCountMessage, kNbBox},
        {kMinimumSpacingPrefix, longSpacingRefused ? kDlBox : kDbBox},
        // Leaving the flow row shares the flow among the diffusers again.
        {kDiffuserFlowMessage, flowInSpace},
        {kOutOfRangeFlowPrefix, flowInSpace},
        {kCoolingSupplyMessage, sharedRow(forms::SharedRow::supplyTemperature)},
        // The side that does not add up starts again at its first distance.
        {kInconsistentPlacementMessage, longSideFits ? kX3Box : kX1Box},
        {kDetermineX1Message, kX1Box},
        {kDetermineX2Message, kX2Box},
        {kDetermineX3Message, kX3Box},
        {kDetermineX4Message, kX4Box},
        {kDetermineNlMessage, kNlBox},
        {kDetermineNbMessage, kNbBox},
        {kOutOfRangeSpacingMessage, kDlBox},
    };
}

void DiffuserPageRules::flowChanged(PageContext& context) const {
    updateAndShowDiffuserFlow(context);
}

std::optional<std::string>
DiffuserPageRules::storedValueChecks(const model::DesignState& state) const {
    return diffuserStoredValueChecks(state);
}

std::vector<forms::NamedBox> DiffuserPageRules::namedBoxes(const model::DesignState& state) const {
    return diffuserNamedBoxes(state);
}

std::optional<std::string>
DiffuserPageRules::calculateChecks(const model::DesignState& state) const {
    return diffuserCalculateChecks(state);
}

std::vector<model::StoredIndex>
DiffuserPageRules::storedIndices(const model::DesignState& state) const {
    return diffuserStoredIndices(state.diffuser);
}

std::vector<forms::SizeChoice> DiffuserPageRules::sizeChoices(const model::DesignState& state,
                                                              bool allModels) const {
    std::vector<forms::SizeChoice> choices;
    const auto models = diffuserModels();
    // The model the page shows, which for an index outside the catalogue is
    // the first.
    const auto shown = static_cast<int>(model::catalogueIndex(state.diffuser.type, models.size()));
    for (int type = 0; type < static_cast<int>(models.size()); ++type) {
        if (!allModels && type != shown) {
            continue;
        }
        const auto sizes = models[static_cast<std::size_t>(type)].sizes;
        for (int size = 0; size < static_cast<int>(sizes.size()); ++size) {
            // Sizes compare by the square of their face dimension.
            const double face = faceDimension(type, size);
            choices.push_back({type, size, diffuserDesignation(type, size), face * face});
        }
    }
    return choices;
}

void DiffuserPageRules::chooseSize(PageContext& context, const forms::SizeChoice& choice) const {
    if (choice.model != context.state.diffuser.type) {
        chooseDiffuserType(context, choice.model);
    }
    chooseDiffuserSize(context, choice.size);
}

forms::SizeLists DiffuserPageRules::sizeLists() const {
    return {kTypeList, kSizeList};
}

} // namespace orx::diffusers
