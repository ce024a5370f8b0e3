#pragma once

#include "engine/ProductData.h"
#include "engine/RoomAcoustics.h"
#include "model/DesignState.h"

namespace orx::grilles {

inline constexpr int kDamperT = 0;
inline constexpr int kDamperF = 1;
inline constexpr int kDamperE = 2;

inline constexpr const char* kPressureDropDatabase = "GAdpt";
inline constexpr const char* kSoundPowerDatabase = "GAlw";

// The regulation the grille works at: damper T cannot be adjusted and
// always stands at 50 %.
double effectiveRegulation(int damper, double regulation);

// What the pressure drop and the sound power of one grille depend on.
struct GrilleOperatingPoint {
    int damper = kDamperT;
    int ductVelocityChoice = 0; // 0, 1, 2: vk = 4, 6, 8 m/s (damper E only)
    double reg = 50.0;          // %, as the damper sets it
    double Aeff = 0.0;          // m2
    double veff = 0.0;          // 0.001 x Vol / Aeff, m/s
    double soundIncrement = 0.0;

    static GrilleOperatingPoint of(const model::DesignState& state);
};

// The pressure drops of the grille, Pa; status 1 where the operating point
// lies outside the tables.
engine::TerminalPressureDrop SupplyGrilleF_dpt(const engine::ProductData& data, double reg,
                                               double veff);
engine::TerminalPressureDrop SupplyGrilleE_dpt(const engine::ProductData& data, double reg,
                                               double veff, int ductVelocityChoice);
// The operation of the grille's damper type.
engine::TerminalPressureDrop grillePressureDrop(const engine::ProductData& data,
                                                const GrilleOperatingPoint& point);

// Size correction of the sound power from the effective supply area, dB.
double sizeCorrection(double Aeff);

// The sound power of the grille after the band post-processing; status 1
// where the operating point lies outside the tables.
engine::TerminalSoundPower SupplyGrilleF_Lw(const engine::ProductData& data, double reg,
                                            double Aeff, double veff, double soundIncrement);
// Rated by the pressure drop of the E damper at the operating point.
engine::TerminalSoundPower SupplyGrilleE_Lw(const engine::ProductData& data,
                                            const GrilleOperatingPoint& point);
engine::TerminalSoundPower grilleSoundPower(const engine::ProductData& data,
                                            const GrilleOperatingPoint& point);

// The sound pressure that every grille of the design produces together at
// the receiver (xr, yr, zr), with the corner directivity at f * sqrt(A).
// Status 1 (and no levels) when the sound power is outside the tables or the
// room sum cannot be formed.
engine::TerminalSoundPressure LpaSupply(const engine::ProductData& data,
                                        const model::DesignState& state,
                                        const engine::RoomPoint& receiver, double A);

// The receiver of the grille window: the supply wall's middle at the
// occupied zone level.
engine::RoomPoint grilleReceiver(const model::DesignState& state);

} // namespace orx::grilles
