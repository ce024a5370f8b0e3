#include "forms/CommonChecks.h"

#include "model/NumberFormat.h"

#include <array>

namespace orx::forms {

namespace {

constexpr double kLargestSupplyTemperatureDifference = 15.0;
constexpr double kMinimumPermissibleVelocity = 0.1;
constexpr double kOccupiedZoneClearance = 0.2;

} // namespace

std::optional<std::string> failsWhen(bool failed, std::string_view message) {
    if (failed) {
        return std::string(message);
    }
    return std::nullopt;
}

std::optional<std::string> firstExceededLimit(const model::DesignState& state,
                                              std::span<const BoxLimit> limits) {
    for (const BoxLimit& limit : limits) {
        const double value = limit.value(state);
        if (limit.zeroIsNotGiven && value == 0.0) {
            continue;
        }
        if (!(value >= limit.lowest && value <= limit.highest)) {
            return std::string(limit.message);
        }
    }
    return std::nullopt;
}

bool occupiedZoneTooHigh(double occupiedZoneHeight, double spaceHeight) {
    // A hair less than the clearance, so that exactly height - 0.2 passes.
    constexpr double kClearanceTest = 0.1999999;
    return spaceHeight - kClearanceTest < occupiedZoneHeight;
}

std::string occupiedZoneMaximumMessage(double spaceHeight) {
    return std::string(kOccupiedZoneMaximumPrefix) +
           model::formatTemplate("%1.1fm !", spaceHeight - kOccupiedZoneClearance);
}

std::optional<std::string> spaceLimitChecks(const model::DesignState& state) {
    using model::DesignState;
    static constexpr std::array<BoxLimit, 6> kLimits{{
        {[](const DesignState& s) { return s.spaceLength; }, kMinimumSpaceDimension, kUnlimited,
         kMinimumSpaceLengthMessage, true},
        {[](const DesignState& s) { return s.spaceLength; }, -kUnlimited,
         kMaximumSpaceLengthOrWidth, kMaximumSpaceLengthMessage, true},
        {[](const DesignState& s) { return s.spaceWidth; }, kMinimumSpaceDimension, kUnlimited,
         kMinimumSpaceWidthMessage, true},
        {[](const DesignState& s) { return s.spaceWidth; }, -kUnlimited, kMaximumSpaceLengthOrWidth,
         kMaximumSpaceWidthMessage, true},
        {[](const DesignState& s) { return s.spaceHeight; }, kMinimumSpaceDimension, kUnlimited,
         kMinimumSpaceHeightMessage, true},
        {[](const DesignState& s) { return s.spaceHeight; }, -kUnlimited, kMaximumSpaceHeight,
         kMaximumSpaceHeightMessage, true},
    }};
    if (auto failure = firstExceededLimit(state, kLimits)) {
        return failure;
    }
    if (state.spaceHeight != 0.0 &&
        occupiedZoneTooHigh(state.occupiedZoneHeight, state.spaceHeight)) {
        return occupiedZoneMaximumMessage(state.spaceHeight);
    }
    return std::nullopt;
}

std::optional<std::string> firstFailure(const model::DesignState& state,
                                        std::span<const StateCheck> checks) {
    for (const StateCheck check : checks) {
        if (auto message = check(state)) {
            return message;
        }
    }
    return std::nullopt;
}

std::optional<std::string> operativeTemperatureGiven(const model::DesignState& state) {
    return failsWhen(state.to == 0.0, kDetermineOperativeTemperatureMessage);
}

std::optional<std::string> supplyTemperatureGiven(const model::DesignState& state) {
    return failsWhen(state.tz == 0.0, kDetermineSupplyTemperatureMessage);
}

std::optional<std::string> coolingDifferenceWithinLimit(const model::DesignState& state) {
    return failsWhen(model::supplyTemperatureDifference(state) <
                         -kLargestSupplyTemperatureDifference,
                     kCoolingDifferenceMessage);
}

std::optional<std::string> heatingDifferenceWithinLimit(const model::DesignState& state) {
    return failsWhen(model::supplyTemperatureDifference(state) >
                         kLargestSupplyTemperatureDifference,
                     kHeatingDifferenceMessage);
}

std::optional<std::string> permissibleVelocityGiven(const model::DesignState& state) {
    return failsWhen(state.vH1 == 0.0, kDeterminePermissibleVelocityMessage);
}

std::optional<std::string> permissibleVelocityAtLeastMinimum(const model::DesignState& state) {
    return failsWhen(state.vH1 < kMinimumPermissibleVelocity, kMinimumPermissibleVelocityMessage);
}

std::optional<std::string> permissibleSoundLevelGiven(const model::DesignState& state) {
    return failsWhen(state.LpA == 0.0, kDeterminePermissibleSoundLevelMessage);
}

std::optional<std::string> spaceLengthGiven(const model::DesignState& state) {
    return failsWhen(state.spaceLength == 0.0, kDetermineSpaceLengthMessage);
}

std::optional<std::string> spaceWidthGiven(const model::DesignState& state) {
    return failsWhen(state.spaceWidth == 0.0, kDetermineSpaceWidthMessage);
}

std::optional<std::string> spaceHeightGiven(const model::DesignState& state) {
    return failsWhen(state.spaceHeight == 0.0, kDetermineSpaceHeightMessage);
}

std::optional<std::string> sharedRowChecks(const model::DesignState& state) {
    static constexpr std::array<StateCheck, 7> kChecks{
        operativeTemperatureGiven,    supplyTemperatureGiven,   coolingDifferenceWithinLimit,
        heatingDifferenceWithinLimit, permissibleVelocityGiven, permissibleVelocityAtLeastMinimum,
        permissibleSoundLevelGiven,
    };
    return firstFailure(state, kChecks);
}

std::optional<std::string> spaceDimensionChecks(const model::DesignState& state) {
    static constexpr std::array<StateCheck, 3> kChecks{
        spaceLengthGiven,
        spaceWidthGiven,
        spaceHeightGiven,
    };
    return firstFailure(state, kChecks);
}

} // namespace orx::forms
