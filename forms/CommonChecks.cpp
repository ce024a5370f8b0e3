#include "forms/CommonChecks.h"

#include <array>

namespace orx::forms {

namespace {

constexpr double kLargestSupplyTemperatureDifference = 15.0;
constexpr double kMinimumPermissibleVelocity = 0.1;

} // namespace

std::optional<std::string> failsWhen(bool failed, std::string_view message) {
    if (failed) {
        return std::string(message);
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
    return failsWhen(state.to == 0.0, "Determine optimal operative temperature !");
}

std::optional<std::string> supplyTemperatureGiven(const model::DesignState& state) {
    return failsWhen(state.tz == 0.0, "Determine supply air temperature !");
}

std::optional<std::string> coolingDifferenceWithinLimit(const model::DesignState& state) {
    return failsWhen(model::supplyTemperatureDifference(state) <
                         -kLargestSupplyTemperatureDifference,
                     "Maximum temperature difference for cooling is -15°C !");
}

std::optional<std::string> heatingDifferenceWithinLimit(const model::DesignState& state) {
    return failsWhen(model::supplyTemperatureDifference(state) >
                         kLargestSupplyTemperatureDifference,
                     "Maximum temperature difference for heating is +15°C !");
}

std::optional<std::string> permissibleVelocityGiven(const model::DesignState& state) {
    return failsWhen(state.vH1 == 0.0,
                     "Determine permissible mean air velocity in the occupied zone !");
}

std::optional<std::string> permissibleVelocityAtLeastMinimum(const model::DesignState& state) {
    return failsWhen(state.vH1 < kMinimumPermissibleVelocity,
                     "Minimum value for permissible mean air velocity in the occupied zone is "
                     "0.10m/s !");
}

std::optional<std::string> permissibleSoundLevelGiven(const model::DesignState& state) {
    return failsWhen(state.LpA == 0.0,
                     "Determine permissible sound pressure level in the occupied zone !");
}

std::optional<std::string> spaceLengthGiven(const model::DesignState& state) {
    return failsWhen(state.spaceLength == 0.0, "Determine space length !");
}

std::optional<std::string> spaceWidthGiven(const model::DesignState& state) {
    return failsWhen(state.spaceWidth == 0.0, "Determine space width !");
}

std::optional<std::string> spaceHeightGiven(const model::DesignState& state) {
    return failsWhen(state.spaceHeight == 0.0, "Determine space height !");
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
