#pragma once

#include "engine/Directivity.h"
#include "engine/OctaveBands.h"

#include <span>
#include <string_view>

namespace orx::model {
struct DesignState;
}

namespace orx::engine {

enum class AcousticsStatus {
    ok = 0,
    nonFiniteLevel,   // an input or a result is NaN or infinite
    aboveRatingRange, // finite, but above the highest NR curve
    spaceNotSet,      // a space dimension is 0 (or not a positive number)
};

// The line that stands for a sound level that cannot be computed (a failed
// status), in place of the levels; empty for ok.
std::string_view describe(AcousticsStatus status);

struct SoundPower {
    AcousticsStatus status = AcousticsStatus::ok;
    Spectrum Lw{};
    float LWA = 0.0f;
    int NR = 0;
};

// Band post-processing, LWA and NR of one terminal's sound power.
SoundPower soundPowerOfTerminal(const Spectrum& raw, double terminalCorrection,
                                double soundIncrement);

// A terminal's total pressure drop at its operating point, Pa: status 0
// where dpt is valid, else the family's code for why not (most often 1, the
// operating point lies outside the product data).
struct TerminalPressureDrop {
    int status = 1;
    float dpt = 0.0f;
};

// The post-processed sound power of one terminal at its operating point:
// status 0 where it is valid, else the family's code for why not.
struct TerminalSoundPower {
    int status = 1;
    SoundPower power;
};

// soundPowerOfTerminal with the status of the result: 0, or `unrated` where
// the levels cannot be rated (power.status then says why).
TerminalSoundPower terminalSoundPower(const Spectrum& raw, double terminalCorrection,
                                      double soundIncrement, int unrated = 1);

// A point in the room frame: x along the length from the supply (left) wall,
// y along the width from the lower wall, z above the floor; m.
struct RoomPoint {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

struct Room {
    double length = 0.0;
    double width = 0.0;
    double height = 0.0;
    double reverberationTime = 0.0;

    static Room of(const model::DesignState& state);
};

// A terminal closer to the receiver than this is taken at this distance: the
// free field term grows without bound as r goes to 0, and a receiver at a
// terminal is a placement the family checks normally rule out.
inline constexpr double kMinimumSourceDistance = 0.01;

struct SoundPressure {
    AcousticsStatus status = AcousticsStatus::ok;
    Spectrum Lp{};
    float LpA = 0.0f;
    int NR = 0;
};

// The sound power of one terminal and the sound pressure that all of them
// produce at the receiver: status 0 where both could be computed.
struct TerminalSound {
    int status = 1;
    SoundPower power;
    SoundPressure pressure;
};

// The sound pressure that all terminals, each with the post-processed sound
// power `soundPower`, produce together at the receiver: free field term with
// the family's directivity table at f * sqrt(area), plus the Sabine room term.
// The terminals are summed in the order given; families with terminals on
// two opposite walls list each one next to its partner. A space dimension of
// 0 gives spaceNotSet and no levels.
SoundPressure roomSoundPressure(const Spectrum& soundPower, DirectivityTable directivity,
                                double area, std::span<const RoomPoint> terminals,
                                const RoomPoint& receiver, const Room& room);

// The sound pressure that terminals with a valid sound power produce at the
// receiver: status 0 where the room sum gave rated levels, else 1.
struct TerminalSoundPressure {
    int status = 1;
    SoundPressure pressure;
};

// roomSoundPressure with the status of the result.
TerminalSoundPressure terminalSoundPressure(const Spectrum& soundPower,
                                            DirectivityTable directivity, double area,
                                            std::span<const RoomPoint> terminals,
                                            const RoomPoint& receiver, const Room& room);

// The pressure drop, sound power and sound pressure of a terminal whose
// tables may not cover the operating point, each with its status.
struct TableSound {
    TerminalPressureDrop drop;
    TerminalSoundPower power;
    TerminalSoundPressure pressure;
};

// The sound of terminals that each have the sound power `power`: where it
// is valid, the sound pressure all of them produce at the receiver
// (roomSoundPressure). The status is the power's, or `unratedPressure` where
// the power is valid but the sound pressure cannot be rated (the default 0
// leaves that to pressure.status).
TerminalSound terminalSound(const TerminalSoundPower& power, DirectivityTable directivity,
                            double area, std::span<const RoomPoint> terminals,
                            const RoomPoint& receiver, const Room& room, int unratedPressure = 0);

} // namespace orx::engine
