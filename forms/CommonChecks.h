#pragma once

#include "model/DesignState.h"

#include <limits>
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

// A limit that a box rule puts on the value it stores. A project file can
// hold any value, so Calculate refuses, with the box's own message, what
// leaving the box would have refused, before any other check or model works
// with it. Where the box's 0 means "not given", a 0 is left to the
// "Determine ..." checks.
struct BoxLimit {
    double (*value)(const model::DesignState& state);
    double lowest; // the smallest value the box accepts
    double highest;
    std::string_view message;
    bool zeroIsNotGiven = false;
};
inline constexpr double kUnlimited = std::numeric_limits<double>::infinity();

// The message of the first limit the stored values exceed.
std::optional<std::string> firstExceededLimit(const model::DesignState& state,
                                              std::span<const BoxLimit> limits);

// The limits of the Space Definition boxes. A room larger than 1000 m has no
// air distribution by terminals; the limit also keeps every count of
// terminals along a wall small.
inline constexpr double kMinimumSpaceDimension = 2.0;
inline constexpr double kMaximumSpaceLengthOrWidth = 1000.0;
inline constexpr double kMaximumSpaceHeight = 35.0;
inline constexpr std::string_view kMinimumSpaceLengthMessage =
    "Minimum value for space length is 2.0m !";
inline constexpr std::string_view kMaximumSpaceLengthMessage =
    "Maximum value for space length is 1000.0m !";
inline constexpr std::string_view kMinimumSpaceWidthMessage =
    "Minimum value for space width is 2.0m !";
inline constexpr std::string_view kMaximumSpaceWidthMessage =
    "Maximum value for space width is 1000.0m !";
inline constexpr std::string_view kMinimumSpaceHeightMessage =
    "Minimum value for space height is 2.0m !";
inline constexpr std::string_view kMaximumSpaceHeightMessage =
    "Maximum value for space height is 35.0m !";
// The occupied zone ends at least 0.2 m below the ceiling.
bool occupiedZoneTooHigh(double occupiedZoneHeight, double spaceHeight);
std::string occupiedZoneMaximumMessage(double spaceHeight);

// The stored space dimensions and occupied zone against the limits of their
// boxes.
std::optional<std::string> spaceLimitChecks(const model::DesignState& state);

// The messages of the shared checks, which also name the boxes they ask for.
inline constexpr std::string_view kDetermineOperativeTemperatureMessage =
    "Determine optimal operative temperature !";
inline constexpr std::string_view kDetermineSupplyTemperatureMessage =
    "Determine supply air temperature !";
inline constexpr std::string_view kCoolingDifferenceMessage =
    "Maximum temperature difference for cooling is -15°C !";
inline constexpr std::string_view kHeatingDifferenceMessage =
    "Maximum temperature difference for heating is +15°C !";
inline constexpr std::string_view kDeterminePermissibleVelocityMessage =
    "Determine permissible mean air velocity in the occupied zone !";
inline constexpr std::string_view kMinimumPermissibleVelocityMessage =
    "Minimum value for permissible mean air velocity in the occupied zone is 0.10m/s !";
inline constexpr std::string_view kDeterminePermissibleSoundLevelMessage =
    "Determine permissible sound pressure level in the occupied zone !";
inline constexpr std::string_view kDetermineSpaceLengthMessage = "Determine space length !";
inline constexpr std::string_view kDetermineSpaceWidthMessage = "Determine space width !";
inline constexpr std::string_view kDetermineSpaceHeightMessage = "Determine space height !";
inline constexpr std::string_view kOccupiedZoneMaximumPrefix =
    "Maximum value for occupied zone above floor level is ";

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
