#pragma once

#include "engine/ProductData.h"
#include "engine/RoomAcoustics.h"
#include "model/DesignState.h"

namespace orx::nozzles {

inline constexpr const char* kPressureDropDatabase = "JN10dpt";
inline constexpr const char* kSoundPowerDatabase = "JN10lw";

// What the pressure drop and the sound power of one nozzle depend on.
struct NozzleOperatingPoint {
    int type = 0;
    int size = 0;
    int installation = 0;       // 0 axial, 1 branch (always branch on a duct)
    int ductVelocityChoice = 0; // 0..5: vk = 1, 2, 3, 5, 7, 10 m/s
    double Vol = 0.0;           // l/s
    double u0 = 0.0;            // 0.001 x Vol / A0, m/s
    double soundIncrement = 0.0;

    static NozzleOperatingPoint of(const model::DesignState& state);
};

// The installation the results use: the nozzles of a duct always sit on its
// side.
int effectiveInstallation(const model::DesignState& state);

// The pressure drops of the nozzle, Pa; status 1 where the operating point
// lies outside the table. Axial: the dynamic pressure of the outlet jet.
engine::TerminalPressureDrop Nozzle_Axial_dpt(double u0);
engine::TerminalPressureDrop Nozzle_Branch_dpt(const engine::ProductData& data, double u0,
                                               int ductVelocityChoice);
engine::TerminalPressureDrop nozzlePressureDrop(const engine::ProductData& data,
                                                const NozzleOperatingPoint& point);

// The sound power of the nozzle after the band post-processing; status 1
// where the operating point lies outside the rows. Axial: by the nozzle air
// flow on the rows of the model and size.
engine::TerminalSoundPower Nozzle_Axial_Lw(const engine::ProductData& data, int type, int size,
                                           double Vol, double soundIncrement);
// By the outlet velocity on the rows of the duct velocity.
engine::TerminalSoundPower Nozzle_Branch_Lw(const engine::ProductData& data, double u0,
                                            int ductVelocityChoice, double soundIncrement);
engine::TerminalSoundPower nozzleSoundPower(const engine::ProductData& data,
                                            const NozzleOperatingPoint& point);

// The sound pressure that every nozzle of the design produces together at
// the receiver of its arrangement, with the corner directivity for wall
// nozzles and the interpolated ceiling directivity for ceiling and duct
// nozzles, at f * sqrt(A0). Status 1 (and no levels) when the sound power is
// outside the rows or the room sum cannot be formed.
engine::TerminalSoundPressure LpaSupply(const engine::ProductData& data,
                                        const model::DesignState& state);

// The receiver of the arrangement: the middle of the supply wall, or below
// the middle of the nozzle row, at the occupied zone level.
engine::RoomPoint nozzleReceiver(const model::DesignState& state);

} // namespace orx::nozzles
