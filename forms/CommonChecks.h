#pragma once

#include "model/DesignState.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orx::forms {

// One Calculate check on the design state: its message when it fails.
using StateCheck = std::optional<std::string> (*)(const model::DesignState&);

// A check's result: message when failed, nothing otherwise.
std::optional<std::string> failsWhen(bool failed, std::string_view message);

// Runs the checks in order and gives the message of the first that fails.
std::optional<std::string> firstFailure(const model::DesignState& state,
                                        std::span<const StateCheck> checks);

// The checks of the shared rows, one by one, for families whose lists pick
// and order them their own way.
std::optional<std::string> operativeTemperatureGiven(const model::DesignState& state);
std::optional<std::string> supplyTemperatureGiven(const model::DesignState& state);
std::optional<std::string> coolingDifferenceWithinLimit(const model::DesignState& state);
std::optional<std::string> heatingDifferenceWithinLimit(const model::DesignState& state);
std::optional<std::string> permissibleVelocityGiven(const model::DesignState& state);
std::optional<std::string> permissibleVelocityAtLeastMinimum(const model::DesignState& state);
std::optional<std::string> permissibleSoundLevelGiven(const model::DesignState& state);
std::optional<std::string> spaceLengthGiven(const model::DesignState& state);
std::optional<std::string> spaceWidthGiven(const model::DesignState& state);
std::optional<std::string> spaceHeightGiven(const model::DesignState& state);

// The checks of the shared rows in the order of the Grilles page: operative
// and supply temperature, the cooling and heating limits of dtz, the
// permissible velocity and its minimum, the permissible sound level.
std::optional<std::string> sharedRowChecks(const model::DesignState& state);

// A space dimension still 0 stops every Calculate with the Space Definition's
// own message, so no model ever runs on a room that was not given.
std::optional<std::string> spaceDimensionChecks(const model::DesignState& state);

} // namespace orx::forms
