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

std::string familyNotAvailableText(const TerminalPage& page) {
    std::string text = "The calculation of the ";
    text += page.caption;
    text += " page is not available yet in this version.";
    return text;
}

bool runCalculateChecks(PageContext& context, const TerminalPage& page,
                        const TerminalFamily* family, std::span<const NamedBox> boxes) {
    std::optional<std::string> failure;
    if (family) {
        failure = calculateChecks(context.state, *family);
    } else {
        failure = spaceLimitChecks(context.state);
        if (!failure) {
            failure = sharedRowChecks(context.state);
        }
        if (!failure) {
            failure = spaceDimensionChecks(context.state);
        }
        if (!failure) {
            failure = familyNotAvailableText(page);
        }
    }
    if (failure) {
        context.prompter.information(*failure);
        if (family) {
            family->correctAfterFailedCheck(context, *failure);
        }
        if (const auto box = boxNamedBy(*failure, boxes)) {
            context.view.setFocus(*box);
        }
        return false;
    }
    return true;
}

} // namespace orx::forms
