#include "slots/SlotPageRules.h"

#include "forms/BoxInput.h"
#include "forms/CommonChecks.h"
#include "forms/PlacementRules.h"
#include "forms/TerminalPages.h"
#include "model/NumberFormat.h"
#include "slots/SlotCatalogue.h"
#include "slots/SlotControls.h"
#include "slots/SlotPlacementRules.h"

#include <array>
#include <cmath>

namespace orx::slots {

namespace {

using forms::failsWhen;
using forms::PageContext;

// A minimum is refused this far below its value, so that a flow per metre
// worked out to the limit from rounded inputs passes.
constexpr double kFlowMinimumMargin = 0.00001;
constexpr double kFlowHundredThousandths = 1.0e5;
// The jet runs along the ceiling and down the wall; beyond 10 m of path the
// regression has no data.
constexpr double kLongestWallPath = 10.0;
constexpr double kLargeModelWallDistance = 0.5;

// The air flow per metre a model accepts in a supply mode with a slot count,
// l/s per m. The minimum is refused a hair below its value (7.49999 for
// 7.5) except where minimumExact says it is refused below the value itself;
// the maximum only above it.
struct SlotFlowLimit {
    double minimum = 0.0;
    std::optional<double> maximum;
    bool minimumExact = false;
};

using Limits = std::array<std::optional<SlotFlowLimit>, kMostSlots>;

constexpr SlotFlowLimit minimumOnly(double minimum) {
    return {minimum, std::nullopt, false};
}

constexpr SlotFlowLimit range(double minimum, double maximum, bool minimumExact = false) {
    return {minimum, maximum, minimumExact};
}

// The small models' minima of their ceiling cooling modes 0 to 3; they have
// no maxima, and no limits in the wall and heating modes.
const std::array<Limits, 4> kSmallModelLimits{{
    {minimumOnly(7.5), minimumOnly(10.0), minimumOnly(12.5), minimumOnly(15.0)},
    {std::nullopt, minimumOnly(15.0), std::nullopt, minimumOnly(20.0)},
    {minimumOnly(17.5), minimumOnly(20.0), minimumOnly(22.5), minimumOnly(25.0)},
    {minimumOnly(15.0), minimumOnly(22.5), minimumOnly(27.5), minimumOnly(30.0)},
}};

const std::array<Limits, 5> kSl40Limits{{
    {range(11.1, 55.6), range(16.6, 111.2), range(22.2, 111.2), range(27.7, 166.7)},
    {std::nullopt, range(22.2, 111.2), std::nullopt, range(44.4, 166.7)},
    {range(11.1, 83.4), range(16.6, 111.2), range(22.2, 138.9), range(27.7, 166.7)},
    {std::nullopt, std::nullopt, range(22.2, 111.2), range(27.7, 166.7)},
    {range(13.8, 55.6), range(27.7, 111.2), range(41.6, 111.2), range(55.5, 166.7)},
}};

// SL-50 refuses a flow below the minimum itself in every mode but the
// alternate-sided one.
const std::array<Limits, 5> kSl50Limits{{
    {range(13.8, 83.4, true), range(27.7, 138.9, true), range(41.6, 194.5, true),
     range(55.5, 208.4, true)},
    {std::nullopt, range(27.7, 138.9, true), std::nullopt, range(55.5, 208.4, true)},
    {range(13.8, 83.4), range(27.7, 138.9), range(41.6, 194.5), range(55.5, 208.4)},
    {std::nullopt, std::nullopt, range(41.6, 194.5, true), range(55.5, 208.4, true)},
    {range(13.8, 83.4, true), range(27.7, 138.9, true), range(41.6, 194.5, true),
     range(55.5, 208.4, true)},
}};

std::string limitText(std::string_view prefix, double limit) {
    return std::string(prefix) + model::formatTemplate("%1.1f l/sm !", limit);
}

double H1(const model::DesignState& state) {
    return state.spaceHeight - state.occupiedZoneHeight;
}

// The supply air is warmer than the space: a heating mode needs it, a
// cooling mode refuses it.
bool suppliesWarmerThanRoom(const model::DesignState& state) {
    return state.tz - model::kKelvinOffset > state.to;
}

void showRegulation(PageContext& context) {
    context.view.setText(kRegulationText,
                         model::formatTemplate("%1.0f %%", context.state.slot.regulation));
}

void showLength(PageContext& context) {
    const model::SlotDiffuserBlock& s = context.state.slot;
    if (s.length > 0.0) {
        context.view.setText(kLengthBox,
                             context.format.fixed(s.length, isLargeModel(s.type) ? 2 : 1));
    }
}

// The first checks of both lists: the shared rows the page asks for and the
// length of the diffuser.
std::optional<std::string> givenValueChecks(const model::DesignState& state) {
    static constexpr std::array<forms::StateCheck, 5> kShared{
        forms::operativeTemperatureGiven,
        forms::supplyTemperatureGiven,
        forms::permissibleVelocityGiven,
        [](const model::DesignState& s) {
            return failsWhen(s.qFloor == 0.0, kDetermineFloorFlowMessage);
        },
        forms::permissibleSoundLevelGiven,
    };
    if (auto failure = forms::firstFailure(state, kShared)) {
        return failure;
    }
    return failsWhen(state.slot.length == 0.0, kDetermineLengthMessage);
}

std::optional<std::string> temperatureChecks(const model::DesignState& state,
                                             const SlotSelection& selection) {
    if (isHeatingMode(selection.type, selection.supply)) {
        return failsWhen(!suppliesWarmerThanRoom(state), kHeatingTemperatureMessage);
    }
    return failsWhen(suppliesWarmerThanRoom(state), kCoolingTemperatureMessage);
}

std::optional<std::string> smallModelChecks(const model::DesignState& state,
                                            const SlotSelection& selection) {
    const model::SlotDiffuserBlock& s = state.slot;
    const int mode = selection.supply;
    const bool wall = isWallMode(selection.type, mode);
    if (auto failure =
            failsWhen(!SlotDiffuser_PlacementCheck(state), forms::kInconsistentPlacementMessage)) {
        return failure;
    }
    // Every ceiling mode works with the distances to the left and right
    // walls and the number on the long side, the 2/3 + 1/3 supply too.
    if (!wall) {
        if (auto failure = failsWhen(s.X1 < kMinimumWallDistance, kLeftWallMinimumMessage)) {
            return failure;
        }
        if (auto failure = failsWhen(s.X2 < kMinimumWallDistance, kRightWallMinimumMessage)) {
            return failure;
        }
        if (auto failure = failsWhen(s.nl == 0, forms::kDetermineLongSideCountMessage)) {
            return failure;
        }
    }
    if (auto failure = failsWhen(s.nb == 0, forms::kDetermineBroadSideCountMessage)) {
        return failure;
    }
    if (auto failure = failsWhen(wall && s.H == 0.0, forms::kDetermineInstallationHeightMessage)) {
        return failure;
    }
    if (auto failure = failsWhen(s.Vol == 0.0, kDetermineFlowPerMetreMessage)) {
        return failure;
    }
    if (auto failure = flowLimitFailure(state)) {
        return failure;
    }
    if (auto failure = temperatureChecks(state, selection)) {
        return failure;
    }
    if (auto failure = failsWhen(mode == kOneSided && s.nl > 2, kOneOrTwoDiffusersMessage)) {
        return failure;
    }
    if (auto failure =
            failsWhen(selection.type == kSl30 && (mode == kTwoSided || mode == kHeatingTwoSided),
                      kNotValidForTypeMessage)) {
        return failure;
    }
    return failsWhen(mode == kTwoThirdsOneThird && s.nl > 1, kOneDiffuserMessage);
}

std::optional<std::string> largeModelChecks(const model::DesignState& state,
                                            const SlotSelection& selection) {
    const model::SlotDiffuserBlock& s = state.slot;
    const int mode = selection.supply;
    const bool cooling = !isHeatingMode(selection.type, mode);
    if (auto failure =
            failsWhen(!SlotDiffuser_PlacementCheck(state), forms::kInconsistentPlacementMessage)) {
        return failure;
    }
    if (cooling) {
        if (auto failure = failsWhen(s.X1 < kLargeModelWallDistance, kLargeLeftWallMessage)) {
            return failure;
        }
        if (auto failure = failsWhen(s.X2 < kLargeModelWallDistance, kLargeRightWallMessage)) {
            return failure;
        }
    }
    // The vertical heating mode is a ceiling mode too: its air flow per
    // metre and its sound count the diffusers on both sides.
    if (auto failure = failsWhen(s.nl == 0, forms::kDetermineLongSideCountMessage)) {
        return failure;
    }
    if (auto failure = failsWhen(s.nb == 0, forms::kDetermineBroadSideCountMessage)) {
        return failure;
    }
    if (auto failure = failsWhen(mode == kOneSided && s.nl > 2, kOneOrTwoDiffusersMessage)) {
        return failure;
    }
    if (auto failure = failsWhen(mode == kAsymmetrical && s.nl > 1, kOneDiffuserMessage)) {
        return failure;
    }
    if (mode == kOneSided || mode == kTwoSided || mode == kAsymmetrical) {
        if (auto failure = failsWhen(s.X1 + H1(state) > kLongestWallPath, kLeftWallPathMessage)) {
            return failure;
        }
        if (auto failure = failsWhen(s.X2 + H1(state) > kLongestWallPath, kRightWallPathMessage)) {
            return failure;
        }
    }
    if (auto failure = temperatureChecks(state, selection)) {
        return failure;
    }
    return flowLimitFailure(state);
}

// Nothing for a combination without limits (the small models' modes 4 to 8)
// or one the coupling never lets through.
std::optional<SlotFlowLimit> slotFlowLimit(int type, int supply, int slotIndex) {
    if (!model::isCatalogueIndex(slotIndex, kMostSlots) || supply < 0) {
        return std::nullopt;
    }
    const auto slot = static_cast<std::size_t>(slotIndex);
    const auto mode = static_cast<std::size_t>(supply);
    const std::size_t model = model::catalogueIndex(type, kSlotModelCount);
    if (model == kSl40) {
        return mode < kSl40Limits.size() ? kSl40Limits[mode][slot] : std::nullopt;
    }
    if (model == kSl50) {
        return mode < kSl50Limits.size() ? kSl50Limits[mode][slot] : std::nullopt;
    }
    return mode < kSmallModelLimits.size() ? kSmallModelLimits[mode][slot] : std::nullopt;
}

// The length rule of the model against a length: its message, nothing when
// it lies within.
std::optional<std::string> lengthFailure(int type, double length, double spaceWidth) {
    if (length > mostAcceptedLength(type, spaceWidth)) {
        return std::string(kMaximumLengthPrefix) +
               model::formatTemplate("%1.1fm !", maximumLength(type, spaceWidth));
    }
    if (length < leastAcceptedLength(type)) {
        return std::string(kMinimumLengthPrefix) +
               model::formatTemplate("%1.1fm !", minimumLength(type));
    }
    return std::nullopt;
}

} // namespace

void chooseSlotType(PageContext& context, int type) {
    model::SlotDiffuserBlock& s = context.state.slot;
    s.type = type;
    s.slotCount = 0;
    s.supply = 0;
    s.jetSide = 0;
    showSlotSelection(context);
    showLength(context);
    updateAndShowSlotFlow(context);
}

void chooseSlotCount(PageContext& context, int slotIndex) {
    model::SlotDiffuserBlock& s = context.state.slot;
    const SlotSelection selection = slotSelection(s);
    s.slotCount = coupledSlotIndex(selection.type, selection.supply, slotIndex);
    s.jetSide = 0;
    showSlotSelection(context);
    updateAndShowSlotFlow(context);
}

void chooseSupplyMode(PageContext& context, int supply) {
    model::SlotDiffuserBlock& s = context.state.slot;
    const SlotSelection shown = slotSelection(s);
    s.supply = supply;
    s.slotCount = coupledSlotIndex(shown.type, supply, shown.slotIndex);
    s.jetSide = 0;
    showSlotSelection(context);
    updateAndShowSlotFlow(context);
}

bool leaveLength(PageContext& context) {
    const auto value = forms::readRequiredNumber(context, kLengthBox, kDetermineLengthMessage);
    if (!value) {
        return false;
    }
    model::DesignState& state = context.state;
    model::SlotDiffuserBlock& s = state.slot;
    s.length = *value;
    // The small models' longest length follows from the width of the space.
    if (!isLargeModel(s.type) && !(state.spaceWidth > 0.0)) {
        forms::refuseBox(context, kLengthBox, forms::kDetermineSpaceWidthMessage);
        return false;
    }
    if (const auto failure = lengthFailure(s.type, s.length, state.spaceWidth)) {
        forms::refuseBox(context, kLengthBox, *failure);
        return false;
    }
    if (!isLargeModel(s.type)) {
        s.length = seriesLength(s.type, s.length, state.spaceWidth);
        showLength(context);
    }
    updateAndShowSlotFlow(context);
    return true;
}

void moveRegulationSlider(PageContext& context, int position) {
    context.state.slot.regulation = forms::kFullRegulation - position;
    showRegulation(context);
}

int regulationSliderPosition(const model::DesignState& state) {
    return forms::regulationSliderPosition(state.slot.regulation, kRegulationSliderMaximum);
}

void showSlotSelection(PageContext& context) {
    const SlotSelection selection = slotSelection(context.state.slot);
    context.view.setCurrentIndex(kTypeList, selection.type);
    context.view.setCurrentIndex(kSlotCountList, selection.slotIndex);
    context.view.setCurrentIndex(kSupplyList, selection.supply);
    const bool sides = !jetSideItems(selection.type, selection.supply, selection.slotIndex).empty();
    context.view.setCurrentIndex(kJetSideList, sides ? selection.jetSide : -1);
    context.view.setEnabled(kJetSideList, sides);
}

void showSlotPage(PageContext& context) {
    showSlotSelection(context);
    showLength(context);
    showPlacement(context);
    showRegulation(context);
}

std::optional<std::string> flowLimitFailure(const model::DesignState& state) {
    const SlotSelection selection = slotSelection(state.slot);
    const auto limit = slotFlowLimit(selection.type, selection.supply, selection.slotIndex);
    if (!limit) {
        return std::nullopt;
    }
    const double Vol = state.slot.Vol;
    // The hair below is the limit's own number, 7.49999 for 7.5, not the
    // nearest double of a subtraction.
    const double least =
        limit->minimumExact
            ? limit->minimum
            : std::round((limit->minimum - kFlowMinimumMargin) * kFlowHundredThousandths) /
                  kFlowHundredThousandths;
    if (Vol < least) {
        return limitText(kMinimumFlowPrefix, limit->minimum);
    }
    if (limit->maximum && Vol > *limit->maximum) {
        return limitText(kMaximumFlowPrefix, *limit->maximum);
    }
    return std::nullopt;
}

namespace {

std::optional<std::string> slotStoredValueChecks(const model::DesignState& state) {
    const model::SlotDiffuserBlock& s = state.slot;
    if (s.length != 0.0) {
        if (auto failure = lengthFailure(s.type, s.length, state.spaceWidth)) {
            return failure;
        }
    }
    if (auto failure = placementValueChecks(state)) {
        return failure;
    }
    return forms::rangeFailure(s.regulation, {0.0, kRegulationRangeMessage, forms::kFullRegulation,
                                              kRegulationRangeMessage});
}

std::optional<std::string> slotCalculateChecks(const model::DesignState& state) {
    if (auto failure = givenValueChecks(state)) {
        return failure;
    }
    const SlotSelection selection = slotSelection(state.slot);
    return isLargeModel(selection.type) ? largeModelChecks(state, selection)
                                        : smallModelChecks(state, selection);
}

std::vector<forms::NamedBox> slotNamedBoxes(const model::DesignState& state) {
    const SlotSelection selection = slotSelection(state.slot);
    const bool wall = isWallMode(selection.type, selection.supply);
    const model::FieldId x3 = wall ? kWallX3Box : kCeilingX3Box;
    const model::FieldId x4 = wall ? kWallX4Box : kCeilingX4Box;
    const model::FieldId nb = wall ? kWallNbBox : kCeilingNbBox;
    const forms::TerminalPage& page = forms::terminalPage(forms::TerminalPageKind::slotDiffusers);
    const model::FieldId flowInSpace = page.row(forms::SharedRow::flowInSpace);
    return {
        {kDetermineLengthMessage, kLengthBox},
        {kMaximumLengthPrefix, kLengthBox},
        {kMinimumLengthPrefix, kLengthBox},
        {kDetermineFloorFlowMessage, page.row(forms::SharedRow::flowPerFloorArea)},
        {kLeftWallMinimumMessage, kX1Box},
        {kRightWallMinimumMessage, kX2Box},
        {kLargeLeftWallMessage, kX1Box},
        {kLargeRightWallMessage, kX2Box},
        {kLeftWallPathMessage, kX1Box},
        {kRightWallPathMessage, kX2Box},
        {kLowerWallMinimumMessage, x3},
        {kUpperWallMinimumMessage, x4},
        {forms::kLongSideCountMinimumMessage, kNlBox},
        {kLongSideSpacingMessage, kNlBox},
        {forms::kDetermineLongSideCountMessage, kNlBox},
        {kOneOrTwoDiffusersMessage, kNlBox},
        {kOneDiffuserMessage, kNlBox},
        {forms::kBroadSideCountMinimumMessage, nb},
        {kBroadSideGapMessage, nb},
        {forms::kDetermineBroadSideCountMessage, nb},
        {forms::kNegativeHeightMessage, kWallHeightBox},
        {kCeilingDistanceMessage, kWallHeightBox},
        {forms::kDetermineInstallationHeightMessage, kWallHeightBox},
        // The row does not add up to the side of the space; its first
        // distance is where the user starts again.
        {forms::kInconsistentPlacementMessage, wall ? kWallX3Box : kX1Box},
        // The air flow per metre follows from the flow of the space, the
        // counts and the length; leaving the flow row works it out again.
        {kDetermineFlowPerMetreMessage, flowInSpace},
        {kMinimumFlowPrefix, flowInSpace},
        {kMaximumFlowPrefix, flowInSpace},
        {kCoolingTemperatureMessage, page.row(forms::SharedRow::supplyTemperature)},
        {kHeatingTemperatureMessage, page.row(forms::SharedRow::supplyTemperature)},
        {kNotValidForTypeMessage, kSupplyList},
        {kRegulationRangeMessage, kRegulationSlider},
    };
}

std::optional<forms::SizeChoice> slotSizeChoice(const model::DesignState& state, int type,
                                                int slotIndex) {
    const SlotSelection shown = slotSelection(state.slot);
    // Another model starts with its first supply mode, as choosing it in the
    // list does.
    const int supply = type == shown.type ? shown.supply : 0;
    // A count the supply mode moves to another is that other size.
    if (coupledSlotIndex(type, supply, slotIndex) != slotIndex) {
        return std::nullopt;
    }
    const SlotSelection selection{type, slotIndex, slotIndex + 1, supply, 0};
    return forms::SizeChoice{type, slotIndex, slotDesignation(selection),
                             faceWidth(selection) * state.slot.length};
}

constexpr forms::SizeCatalogue kSizes(
    {kTypeList, kSlotCountList}, kSlotModelCount,
    [](const model::DesignState& s) { return slotSelection(s.slot).type; },
    [](int type) { return slotModel(type).slotCounts; }, slotSizeChoice, chooseSlotType,
    chooseSlotCount);

} // namespace

SlotPageRules::SlotPageRules()
    : forms::FamilyPageRules(
          forms::TerminalPageKind::slotDiffusers, updateAndShowSlotFlow, slotStoredValueChecks,
          slotCalculateChecks, slotNamedBoxes,
          [](const model::DesignState& s) { return slotStoredIndices(s.slot); }, kSizes) {}

} // namespace orx::slots
