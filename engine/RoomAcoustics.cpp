#include "engine/RoomAcoustics.h"

#include "model/DesignState.h"

#include <algorithm>
#include <cmath>

namespace orx::engine {

namespace {

constexpr double kPi = model::kSinglePrecisionPi;
constexpr double kSabineConstant = 0.163;

bool isFinite(const Spectrum& levels) {
    return std::all_of(levels.begin(), levels.end(),
                       [](float level) { return std::isfinite(level); });
}

bool isPositiveDimension(double value) {
    return std::isfinite(value) && value > 0.0;
}

// NR of a finite spectrum, or the status that explains why there is none.
AcousticsStatus rate(const Spectrum& levels, int& rating) {
    const std::optional<int> found = noiseRating(levels);
    if (!found) {
        return isFinite(levels) ? AcousticsStatus::aboveRatingRange
                                : AcousticsStatus::nonFiniteLevel;
    }
    rating = *found;
    return AcousticsStatus::ok;
}

} // namespace

std::string_view describe(AcousticsStatus status) {
    switch (status) {
    case AcousticsStatus::ok:
        return {};
    case AcousticsStatus::nonFiniteLevel:
        return "The sound level cannot be computed from these data !";
    case AcousticsStatus::aboveRatingRange:
        return "The sound level lies above the NR 150 curve !";
    case AcousticsStatus::spaceNotSet:
        return "The sound pressure level needs the length, width and height of the space !";
    }
    return {};
}

Room Room::of(const model::DesignState& state) {
    return Room{state.spaceLength, state.spaceWidth, state.spaceHeight, state.reverberationTime};
}

SoundPower soundPowerOfTerminal(const Spectrum& raw, double terminalCorrection,
                                double soundIncrement) {
    SoundPower result;
    result.Lw = postProcessSoundPower(raw, terminalCorrection, soundIncrement);
    if (!isFinite(result.Lw)) {
        result.status = AcousticsStatus::nonFiniteLevel;
        return result;
    }
    result.LWA = soundPowerLevelA(result.Lw);
    result.status = rate(result.Lw, result.NR);
    return result;
}

TerminalSoundPower terminalSoundPower(const Spectrum& raw, double terminalCorrection,
                                      double soundIncrement, int unrated) {
    TerminalSoundPower result;
    result.power = soundPowerOfTerminal(raw, terminalCorrection, soundIncrement);
    result.status = result.power.status == AcousticsStatus::ok ? 0 : unrated;
    return result;
}

SoundPressure roomSoundPressure(const Spectrum& soundPower, DirectivityTable directivity,
                                double area, std::span<const RoomPoint> terminals,
                                const RoomPoint& receiver, const Room& room) {
    SoundPressure result;
    if (!isFinite(soundPower)) {
        result.status = AcousticsStatus::nonFiniteLevel;
        return result;
    }
    if (!isPositiveDimension(room.length) || !isPositiveDimension(room.width) ||
        !isPositiveDimension(room.height)) {
        result.status = AcousticsStatus::spaceNotSet;
        return result;
    }
    const double roomTerm =
        4.0 * room.reverberationTime / (kSabineConstant * room.length * room.width * room.height);

    std::array<double, kBandCount> directivityFactor{};
    for (int k = 0; k < kBandCount; ++k) {
        directivityFactor[k] = directivity(kBandFrequencies[k] * std::sqrt(area));
    }

    std::array<double, kBandCount> energySum{};
    for (const RoomPoint& terminal : terminals) {
        const double dx = terminal.x - receiver.x;
        const double dy = terminal.y - receiver.y;
        const double dz = terminal.z - receiver.z;
        const double separation = std::sqrt(dx * dx + dy * dy + dz * dz);
        // Checked before the lower bound, which would turn a NaN into 0.01 m.
        if (!std::isfinite(separation)) {
            result.status = AcousticsStatus::nonFiniteLevel;
            return result;
        }
        const double distance = std::max(kMinimumSourceDistance, separation);
        for (int k = 0; k < kBandCount; ++k) {
            const double level =
                soundPower[k] +
                10.0 *
                    std::log10(directivityFactor[k] / (4.0 * kPi * distance * distance) + roomTerm);
            if (!std::isfinite(level)) {
                result.status = AcousticsStatus::nonFiniteLevel;
                return result;
            }
            if (level > 0.0) {
                energySum[k] += std::pow(10.0, 0.1 * level);
            }
        }
    }

    for (int k = 0; k < kBandCount; ++k) {
        result.Lp[k] =
            energySum[k] > 1.0 ? static_cast<float>(10.0 * std::log10(energySum[k])) : 0.0f;
    }
    if (!isFinite(result.Lp)) {
        result.status = AcousticsStatus::nonFiniteLevel;
        return result;
    }
    result.LpA = soundPressureLevelA(result.Lp);
    result.status = rate(result.Lp, result.NR);
    return result;
}

TerminalSoundPressure terminalSoundPressure(const Spectrum& soundPower,
                                            DirectivityTable directivity, double area,
                                            std::span<const RoomPoint> terminals,
                                            const RoomPoint& receiver, const Room& room) {
    TerminalSoundPressure result;
    result.pressure = roomSoundPressure(soundPower, directivity, area, terminals, receiver, room);
    result.status = result.pressure.status == AcousticsStatus::ok ? 0 : 1;
    return result;
}

TerminalSound terminalSound(const TerminalSoundPower& power, DirectivityTable directivity,
                            double area, std::span<const RoomPoint> terminals,
                            const RoomPoint& receiver, const Room& room, int unratedPressure) {
    TerminalSound sound;
    sound.status = power.status;
    sound.power = power.power;
    if (power.status == 0) {
        sound.pressure =
            roomSoundPressure(power.power.Lw, directivity, area, terminals, receiver, room);
        if (sound.pressure.status != AcousticsStatus::ok) {
            sound.status = unratedPressure;
        }
    }
    return sound;
}

} // namespace orx::engine
