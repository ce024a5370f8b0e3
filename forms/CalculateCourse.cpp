#include "forms/CalculateCourse.h"

namespace orx::forms {

std::optional<std::string> calculateChecks(const model::DesignState& state,
                                           const TerminalFamily& family) {
    if (auto failure = spaceLimitChecks(state)) {
        return failure;
    }
    if (auto failure = family.storedValueChecks(state)) {
        return failure;
    }
    if (auto failure = family.calculateChecks(state)) {
        return failure;
    }
    return spaceDimensionChecks(state);
}

std::optional<model::FieldId> boxNamedBy(std::string_view message,
                                         std::span<const NamedBox> boxes) {
    for (const NamedBox& named : boxes) {
        if (message.starts_with(named.message)) {
            return named.box;
        }
    }
    return std::nullopt;
}

std::vector<NamedBox> sharedNamedBoxes(const TerminalPage& page, const SpaceBoxes& space) {
    const auto row = [&page](SharedRow which) {
        return page.row(which);
    };
    return {
        {kMinimumSpaceLengthMessage, space.length},
        {kMaximumSpaceLengthMessage, space.length},
        {kMinimumSpaceWidthMessage, space.width},
        {kMaximumSpaceWidthMessage, space.width},
        {kMinimumSpaceHeightMessage, space.height},
        {kMaximumSpaceHeightMessage, space.height},
        {kOccupiedZoneMaximumPrefix, space.occupiedZone},
        {kDetermineSpaceLengthMessage, space.length},
        {kDetermineSpaceWidthMessage, space.width},
        {kDetermineSpaceHeightMessage, space.height},
        {kDetermineOperativeTemperatureMessage, row(SharedRow::operativeTemperature)},
        {kDetermineSupplyTemperatureMessage, row(SharedRow::supplyTemperature)},
        // It is the supply air temperature that takes dtz past its limit.
        {kCoolingDifferenceMessage, row(SharedRow::supplyTemperature)},
        {kHeatingDifferenceMessage, row(SharedRow::supplyTemperature)},
        {kDeterminePermissibleVelocityMessage, row(SharedRow::permissibleVelocity)},
        {kMinimumPermissibleVelocityMessage, row(SharedRow::permissibleVelocity)},
        {kDeterminePermissibleSoundLevelMessage, row(SharedRow::permissibleSoundLevel)},
    };
}

bool runCalculateChecks(PageContext& context, const TerminalFamily& family,
                        std::span<const NamedBox> boxes) {
    const std::optional<std::string> failure = calculateChecks(context.state, family);
    if (!failure) {
        return true;
    }
    context.prompter.information(*failure);
    family.correctAfterFailedCheck(context, *failure);
    if (const auto box = boxNamedBy(*failure, boxes)) {
        context.view.setFocus(*box);
    }
    return false;
}

} // namespace orx::forms
