#pragma once

#include "diffusers/DiffuserJetModel.h"
#include "engine/ProductData.h"
#include "engine/RoomAcoustics.h"
#include "model/DesignState.h"

#include <optional>
#include <string>
#include <vector>

namespace orx::diffusers {

// The sound databases of the formula-based diffusers.
inline constexpr const char* kRx20CcSoundDatabase = "RX20CClw";
inline constexpr const char* kRx30CcSoundDatabase = "RX30CClw";
inline constexpr const char* kRx30SoundDatabase = "RX30lp";
inline constexpr const char* kRx10SoundDatabase = "RX10lp";
inline constexpr const char* kCq10SoundDatabase = "CQ10lp";

// What the pressure drop and the sound power of one diffuser depend on.
struct DiffuserOperatingPoint {
    int type = 0;
    std::size_t size = 0;
    int entry = kTopEntry;     // plenum box entry
    bool insulation = false;   // plenum box sound insulation
    int registerType = 0;      // the register the model works with
    double regulation = 100.0; // the model's working regulation, %
    double Vol = 0.0;          // l/s
    double q = 0.0;            // m3/h
    double u0 = 0.0;           // effective outlet velocity of the wall-jet models, m/s
    double soundIncrement = 0.0;

    static DiffuserOperatingPoint of(const model::DesignState& state);
};

// Total pressure drop of the diffuser with its plenum box, Pa; status 1 where
// the model has no value for the operating point.
namespace rx20cc {
DiffuserValue Diffuser_dpt(const DiffuserOperatingPoint& point);
}
namespace rx30cc {
DiffuserValue Diffuser_dpt(const DiffuserOperatingPoint& point);
}
namespace rx70 {
DiffuserValue Diffuser_dpt(const DiffuserOperatingPoint& point);
}
namespace rx10 {
DiffuserValue Diffuser_dpt(const DiffuserOperatingPoint& point);
}
namespace cq10 {
DiffuserValue Diffuser_dpt(const DiffuserOperatingPoint& point);
}
namespace rx30 {
DiffuserValue Diffuser_dpt(const DiffuserOperatingPoint& point);
}

// The pressure drop of the model's window.
DiffuserValue diffuserPressureDrop(const DiffuserOperatingPoint& point);

// The sound power of one diffuser after the band post-processing (sound
// increment added, negative bands raised to 0, LwA and NR). Status 1 when
// the operating point lies outside the product data or the levels cannot be
// rated; power.status then says which.
using DiffuserSoundPower = engine::TerminalSoundPower;

// The raw spectrum of one diffuser before the band post-processing; none
// where the product data do not cover the operating point.
std::optional<engine::Spectrum> diffuserRawSoundPower(const engine::ProductData& data,
                                                      const DiffuserOperatingPoint& point);
DiffuserSoundPower diffuserSoundPower(const engine::ProductData& data,
                                      const DiffuserOperatingPoint& point);

// The name of the sound table of a CC model: "RX20V_400", "RX30SI19_600".
std::string ccSoundTable(int type, std::size_t size, int entry, bool insulation);

// The velocity grid of a velocity-interpolated sound table, m/s.
std::vector<double> soundVelocityGrid(int type, std::size_t size);

// Sound attenuation of the plenum box per band, dB, for the CC models and
// the RX-70; none for the other models.
std::optional<engine::Spectrum> Diffuser_Attenuation(const DiffuserOperatingPoint& point);

// The area S in the directivity argument f sqrt(S), m2: the values of the
// RX-20 CC, the effective outlet area of the wall-jet models (the RX-30 CC
// takes that of the RX-30 of its size) and the connection area of the RX-70.
double directivityArea(int type, std::size_t size);

// Every diffuser of the placement at the ceiling, (X1 + i dl, X3 + j db, H).
std::vector<engine::RoomPoint> diffuserPositions(const model::DesignState& state);

// The receiver of the diffuser windows: the middle of the space at the
// occupied zone level.
engine::RoomPoint diffuserReceiver(const model::DesignState& state);

// The sound power of one diffuser and the sound pressure that all of them
// produce at the receiver; status 1 (and no levels) when the sound power or
// the room sum cannot be computed.
struct DiffuserSoundPressure {
    int status = 1;
    DiffuserSoundPower power;
    engine::SoundPressure pressure;
};
DiffuserSoundPressure Diffuser_Lp(const engine::ProductData& data, const model::DesignState& state,
                                  const engine::RoomPoint& receiver);

} // namespace orx::diffusers
