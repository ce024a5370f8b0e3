#include "diffusers/DiffuserSound.h"

#include "diffusers/DiffuserPlacement.h"
#include "engine/Directivity.h"
#include "engine/ProductData.h"
#include "model/CatalogueIndex.h"
#include "model/DesignState.h"

#include <array>
#include <cmath>
#include <span>
#include <string>

namespace orx::diffusers {

namespace {

using engine::Spectrum;

// dpt = (c exp(-a r / 100) + b) q^2 (RX-20 CC), c exp(-a r^b) q^2 (RX-30 CC),
// c exp(-a (0.25 r)^b) q^2 (RX-70), by entry and size.
struct Exponential {
    float a, b, c;
};

constexpr std::array<Exponential, 4> kRx20CcDrop{{
    {8.5865736f, 0.00046234101f, 0.0017639780f},
    {7.4884748f, 0.00010592100f, 0.00091213500f},
    {8.6109819f, 0.00047378999f, 0.0028584469f},
    {7.6345286f, 0.00011293300f, 0.0013883630f},
}};

constexpr std::array<Exponential, 8> kRx30CcDrop{{
    {1.1662923f, 0.099575743f, 0.0071830450f},
    {1.0135924f, 0.16014984f, 0.0027479580f},
    {0.68527740f, 0.29496294f, 0.0024545100f},
    {0.48152104f, 0.38417175f, 0.0011847800f},
    {0.95900410f, 0.17293145f, 0.0083256760f},
    {0.89143407f, 0.21590658f, 0.0037764270f},
    {0.49711785f, 0.37731698f, 0.0031259900f},
    {0.43573174f, 0.41538894f, 0.0014319850f},
}};

constexpr std::array<Exponential, 3> kRx70Drop{{
    {-9.87865f, -0.30828205f, 2.2161e-5f},
    {-10.743611f, -0.24095424f, 2.948e-6f},
    {-11.384112f, -0.61937505f, 5.1579e-5f},
}};

// A curve A exp(k u0) - B of the RX-10 and CQ-10 registers, counted 0 where
// it comes out negative.
struct RegisterCurve {
    float A, k, B;
    double at(double u0) const { return std::max(0.0, A * std::exp(k * u0) - B); }
};
struct RegisterSet {
    RegisterCurve d25, d50, d100;
};
constexpr RegisterSet kJSet{{30.25887f, 0.19388675f, 38.79245f},
                            {23.95594f, 0.16278638f, 30.65505f},
                            {20.37099f, 0.15074771f, 26.83952f}};
constexpr RegisterSet kESet{{29.94347f, 0.31606661f, 38.51984f},
                            {22.8345f, 0.1949523f, 29.88649f},
                            {21.87751f, 0.17584489f, 27.79012f}};

DiffuserValue registerPressureDrop(const RegisterSet* set, double u0, double r) {
    if (!set || !(r >= 25.0) || !(r <= 100.0) || !std::isfinite(u0)) {
        return DiffuserValue::failed();
    }
    const double d25 = set->d25.at(u0);
    const double d50 = set->d50.at(u0);
    const double d100 = set->d100.at(u0);
    if (r < 50.0) {
        return DiffuserValue::finite(d25 + (d50 - d25) * (r - 25.0) * 0.04);
    }
    if (r == 50.0) {
        return DiffuserValue::finite(d50);
    }
    if (r < 100.0) {
        return DiffuserValue::finite(d50 + (d100 - d50) * (r - 50.0) * 0.02);
    }
    return DiffuserValue::finite(d100);
}

// RX-30: d100 = A exp(k Vol) - B above the least flow of the size, times the
// regulation factor.
struct Rx30Drop {
    float A, k, B;
    float leastVol;
    float c0, c1, c2, c3;
};
constexpr std::array<Rx30Drop, 8> kRx30Drop{{
    {42.67031f, 0.011357739f, 54.21335f, 30, 2.6f, 1.5f, 1.1f, 0.1f},
    {30.84865f, 0.0071544381f, 38.83833f, 50, 3.1f, 1.7f, 1.4f, 0.4f},
    {43.46481f, 0.0050271476f, 55.30058f, 70, 4.1f, 2.7f, 1.4f, 0.4f},
    {59.54331f, 0.0030770118f, 73.30503f, 100, 3.2f, 1.8f, 1.4f, 0.4f},
    {38.16438f, 0.011628541f, 48.18964f, 30, 2.0f, 0.8f, 1.2f, 0.2f},
    {27.45786f, 0.0083668019f, 36.34576f, 50, 2.5f, 1.2f, 1.3f, 0.3f},
    {39.28828f, 0.0054190215f, 49.45915f, 60, 3.8f, 2.3f, 1.5f, 0.5f},
    {51.37454f, 0.0032935889f, 64.83494f, 80, 3.8f, 2.3f, 1.5f, 0.5f},
}};

// RX-30 size 625 takes the data of size 600.
std::size_t rx30Row(std::size_t size) {
    return std::min<std::size_t>(size, 3);
}

std::size_t entryIndex(int entry) {
    return entry == kSideEntry ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Sound power

// The bands of the velocity-interpolated tables at veff: below the first
// grid value the first row, between two rows the straight line; above the
// last grid value there is none.
std::optional<Spectrum> spectrumAtVelocity(const engine::ProductData& data, const char* database,
                                           const std::string& table, std::span<const double> grid,
                                           double veff) {
    if (!std::isfinite(veff) || veff > grid.back()) {
        return std::nullopt;
    }
    return engine::spectrumBetweenRows(data, database, table, grid, std::max(veff, grid.front()));
}

// Lw = P3 q^3 + P2 q^2 + P1 q + P0 - 3 per band, each P quadratic in the
// regulation with the fields of the band's record.
Spectrum ccSpectrum(const engine::ProductData& data, const char* database, const std::string& table,
                    double q, double r) {
    Spectrum levels{};
    for (int band = 0; band < engine::kBandCount; ++band) {
        std::array<double, 4> P{};
        for (int i = 0; i < 4; ++i) {
            const double f0 = engine::singlePrecisionField(data, database, table, band, 3 * i);
            const double f1 = engine::singlePrecisionField(data, database, table, band, 3 * i + 1);
            const double f2 = engine::singlePrecisionField(data, database, table, band, 3 * i + 2);
            P[static_cast<std::size_t>(i)] = (f0 * r + f1) * r + f2;
        }
        levels[band] = static_cast<float>(((P[0] * q + P[1]) * q + P[2]) * q + P[3] - 3.0);
    }
    return levels;
}

// LwA = A exp(-k q) + B, k = k1 exp(-k2 r) + k3, shared among the bands by
// their part w of the A-weighted power.
struct Rx70Sound {
    float A, B, k1, k2, k3;
    std::array<float, engine::kBandCount> w;
};
constexpr std::array<Rx70Sound, 3> kRx70Sound{{
    {-78.184082f,
     78.262535f,
     0.021054668f,
     0.042460173f,
     0.00286503f,
     {0.007f, 0.027f, 0.075f, 0.288f, 0.444f, 0.118f, 0.015f, 0.026f}},
    {-76.758995f,
     76.806557f,
     0.01067994f,
     0.027447008f,
     0.001715857f,
     {0.006f, 0.012f, 0.076f, 0.29f, 0.483f, 0.106f, 0.011f, 0.016f}},
    {-78.563438f,
     78.543419f,
     0.008451831f,
     0.019518631f,
     0.000759762f,
     {0.005f, 0.026f, 0.095f, 0.315f, 0.366f, 0.145f, 0.038f, 0.01f}},
}};

Spectrum rx70Spectrum(std::size_t size, double q, double r) {
    const Rx70Sound& c = kRx70Sound[model::catalogueIndex(static_cast<int>(size), 3)];
    const double k = c.k1 * std::exp(-c.k2 * r) + c.k3;
    const double LwA = c.A * std::exp(-k * q) + c.B;
    Spectrum levels{};
    for (int band = 0; band < engine::kBandCount; ++band) {
        levels[band] = static_cast<float>(
            10.0 * std::log10(std::pow(10.0, 0.1 * LwA) * c.w[static_cast<std::size_t>(band)]) -
            engine::kAWeighting[band]);
    }
    return levels;
}

constexpr std::array<double, 6> kRx30SmallGrid{1.5, 3.1, 4.6, 6.2, 7.7, 9.3};
constexpr std::array<double, 6> kRx30Grid{1.5, 3.0, 4.5, 6.0, 7.5, 9.0};
constexpr std::array<double, 8> kSquareAndRoundGrid{1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0};

std::string sizeItem(int type, std::size_t size) {
    return std::string(diffuserSize(type, static_cast<int>(size)).item);
}

// ---------------------------------------------------------------------------
// Plenum box attenuation, by insulation (insulated first), entry (side
// first) and size.

using Attenuation = std::array<float, engine::kBandCount>;

constexpr std::array<Attenuation, 8> kRx20CcAttenuation{{
    {12, 5, 5, 8, 8, 8, 7, 8},
    {17, 6, 6, 6, 6, 7, 6, 7},
    {18, 9, 2, 4, 2, 7, 4, 5},
    {18, 8, 3, 5, 3, 7, 5, 5},
    {13, 3, 3, 7, 4, 6, 5, 5},
    {14, 4, 6, 6, 5, 5, 4, 5},
    {16, 8, 3, 5, 2, 6, 4, 4},
    {15, 7, 3, 4, 3, 6, 4, 4},
}};

constexpr std::array<Attenuation, 16> kRx30CcAttenuation{{
    {16, 12, 7, 10, 8, 8, 8, 9},
    {17, 7, 5, 9, 8, 7, 6, 8},
    {13, 3, 3, 7, 7, 7, 6, 7},
    {15, 4, 3, 4, 5, 6, 5, 6},
    {18, 12, 5, 6, 3, 8, 6, 8},
    {18, 9, 3, 5, 2, 6, 4, 4},
    {17, 7, 3, 5, 4, 6, 4, 5},
    {18, 10, 7, 8, 5, 5, 3, 5},
    {14, 11, 7, 10, 7, 7, 6, 7},
    {16, 7, 6, 9, 4, 5, 4, 5},
    {18, 7, 5, 7, 5, 5, 4, 4},
    {18, 10, 7, 8, 5, 5, 3, 5},
    {17, 12, 6, 6, 3, 6, 5, 6},
    {17, 7, 2, 4, 2, 5, 4, 4},
    {22, 12, 7, 7, 3, 4, 3, 3},
    {16, 6, 3, 4, 2, 4, 3, 3},
}};

constexpr std::array<Attenuation, 3> kRx70Attenuation{{
    {18, 16, 8, 5, 13, 10, 14, 12},
    {25, 17, 10, 8, 15, 11, 13, 15},
    {26, 17, 11, 7, 19, 11, 10, 19},
}};

Spectrum toSpectrum(const Attenuation& a) {
    Spectrum s{};
    std::copy(a.begin(), a.end(), s.begin());
    return s;
}

// The row of an attenuation table laid out by insulation, entry and size.
std::size_t attenuationRow(const DiffuserOperatingPoint& point, std::size_t sizes) {
    const std::size_t insulation = point.insulation ? 0 : 1;
    const std::size_t entry = point.entry == kSideEntry ? 0 : 1;
    return (insulation * 2 + entry) * sizes + std::min(point.size, sizes - 1);
}

} // namespace

DiffuserOperatingPoint DiffuserOperatingPoint::of(const model::DesignState& state) {
    const DiffuserJetInputs in = DiffuserJetInputs::of(state);
    const model::DiffuserBlock& d = state.diffuser;
    DiffuserOperatingPoint point;
    point.type = in.type;
    point.size = in.size;
    point.entry = d.plenumEntry == kSideEntry ? kSideEntry : kTopEntry;
    point.insulation = d.plenumInsulation == 1;
    point.registerType = workingRegister(in.type, d.registerType);
    point.regulation = in.regulation;
    point.Vol = in.Vol;
    point.q = in.q;
    point.soundIncrement = state.soundIncrement;
    const DiffuserJetFamily family = diffuserModel(in.type).family;
    point.u0 = family == DiffuserJetFamily::wallJet ? effectiveVelocity(in) : 0.0;
    return point;
}

namespace rx20cc {
DiffuserValue Diffuser_dpt(const DiffuserOperatingPoint& point) {
    const Exponential& c =
        kRx20CcDrop[entryIndex(point.entry) * 2 + std::min<std::size_t>(point.size, 1)];
    return DiffuserValue::finite((c.c * std::exp(-c.a * point.regulation / 100) + c.b) * point.q *
                                 point.q);
}
} // namespace rx20cc

namespace rx30cc {
DiffuserValue Diffuser_dpt(const DiffuserOperatingPoint& point) {
    const Exponential& c =
        kRx30CcDrop[entryIndex(point.entry) * 4 + std::min<std::size_t>(point.size, 3)];
    return DiffuserValue::finite(
        c.c * std::exp(-c.a * std::pow(point.regulation, static_cast<double>(c.b))) * point.q *
        point.q);
}
} // namespace rx30cc

namespace rx70 {
DiffuserValue Diffuser_dpt(const DiffuserOperatingPoint& point) {
    const Exponential& c = kRx70Drop[std::min<std::size_t>(point.size, 2)];
    return DiffuserValue::finite(
        c.c * std::exp(-c.a * std::pow(0.25 * point.regulation, static_cast<double>(c.b))) *
        point.q * point.q);
}
} // namespace rx70

namespace rx10 {
DiffuserValue Diffuser_dpt(const DiffuserOperatingPoint& point) {
    const RegisterSet* set = point.registerType == kRegisterE2   ? &kESet
                             : point.registerType == kRegisterJ2 ? &kJSet
                                                                 : nullptr;
    return registerPressureDrop(set, point.u0, point.regulation);
}
} // namespace rx10

namespace cq10 {
DiffuserValue Diffuser_dpt(const DiffuserOperatingPoint& point) {
    const RegisterSet* set =
        point.registerType == kRegisterE1                                        ? &kESet
        : point.registerType == kRegisterF1 || point.registerType == kRegisterJ1 ? &kJSet
                                                                                 : nullptr;
    return registerPressureDrop(set, point.u0, point.regulation);
}
} // namespace cq10

namespace rx30 {
DiffuserValue Diffuser_dpt(const DiffuserOperatingPoint& point) {
    const Rx30Drop& c = kRx30Drop[entryIndex(point.entry) * 4 + rx30Row(point.size)];
    const double r = point.regulation;
    if (!(point.Vol >= c.leastVol) || !(r >= 0.0) || !(r <= 100.0)) {
        return DiffuserValue::failed();
    }
    const double d100 = c.A * std::exp(c.k * point.Vol) - c.B;
    const double factor = r < 50.0 ? c.c0 - r * c.c1 * 0.02 : c.c2 - (r - 50.0) * c.c3 * 0.02;
    return DiffuserValue::finite(d100 * factor);
}
} // namespace rx30

DiffuserValue diffuserPressureDrop(const DiffuserOperatingPoint& point) {
    switch (point.type) {
    case kCq10:
        return cq10::Diffuser_dpt(point);
    case kRx10:
        return rx10::Diffuser_dpt(point);
    case kRx20Cc:
        return rx20cc::Diffuser_dpt(point);
    case kRx30:
        return rx30::Diffuser_dpt(point);
    case kRx30Cc:
        return rx30cc::Diffuser_dpt(point);
    case kRx70:
        return rx70::Diffuser_dpt(point);
    default:
        return DiffuserValue::failed();
    }
}

std::string ccSoundTable(int type, std::size_t size, int entry, bool insulation) {
    return std::string(type == kRx20Cc ? "RX20" : "RX30") + (entry == kSideEntry ? "S" : "V") +
           (insulation ? "I19" : "") + "_" + sizeItem(type, size);
}

std::vector<double> soundVelocityGrid(int type, std::size_t size) {
    if (type == kRx30) {
        return rx30Row(size) == 0
                   ? std::vector<double>(kRx30SmallGrid.begin(), kRx30SmallGrid.end())
                   : std::vector<double>(kRx30Grid.begin(), kRx30Grid.end());
    }
    return {kSquareAndRoundGrid.begin(), kSquareAndRoundGrid.end()};
}

std::optional<Spectrum> diffuserRawSoundPower(const engine::ProductData& data,
                                              const DiffuserOperatingPoint& point) {
    switch (point.type) {
    case kRx20Cc:
        return ccSpectrum(data, kRx20CcSoundDatabase,
                          ccSoundTable(point.type, point.size, point.entry, point.insulation),
                          point.q, point.regulation);
    case kRx30Cc:
        return ccSpectrum(data, kRx30CcSoundDatabase,
                          ccSoundTable(point.type, point.size, point.entry, point.insulation),
                          point.q, point.regulation);
    case kRx70:
        return rx70Spectrum(point.size, point.q, point.regulation);
    case kRx30: {
        const std::size_t row = rx30Row(point.size);
        const std::string table =
            "RX30" + sizeItem(kRx30, row) + (point.entry == kSideEntry ? "h" : "v") + "_rel";
        return spectrumAtVelocity(data, kRx30SoundDatabase, table, soundVelocityGrid(kRx30, row),
                                  point.u0);
    }
    case kRx10:
        return spectrumAtVelocity(data, kRx10SoundDatabase,
                                  "RX10V" + sizeItem(kRx10, point.size) + "_rel",
                                  soundVelocityGrid(kRx10, point.size), point.u0);
    case kCq10:
        return spectrumAtVelocity(data, kCq10SoundDatabase, "CQ10_rel",
                                  soundVelocityGrid(kCq10, point.size), point.u0);
    default:
        return std::nullopt;
    }
}

DiffuserSoundPower diffuserSoundPower(const engine::ProductData& data,
                                      const DiffuserOperatingPoint& point) {
    const std::optional<Spectrum> raw = diffuserRawSoundPower(data, point);
    if (!raw) {
        return {};
    }
    return engine::terminalSoundPower(*raw, 0.0, point.soundIncrement);
}

std::optional<Spectrum> Diffuser_Attenuation(const DiffuserOperatingPoint& point) {
    switch (point.type) {
    case kRx20Cc:
        return toSpectrum(kRx20CcAttenuation[attenuationRow(point, 2)]);
    case kRx30Cc:
        return toSpectrum(kRx30CcAttenuation[attenuationRow(point, 4)]);
    case kRx70:
        return toSpectrum(kRx70Attenuation[std::min<std::size_t>(point.size, 2)]);
    default:
        return std::nullopt;
    }
}

double directivityArea(int type, std::size_t size) {
    // The RX-70 connects to ducts of 160, 200 and 250 mm.
    static constexpr std::array<double, 3> kRx70Connection{0.16, 0.2, 0.25};
    switch (type) {
    case kRx20Cc:
        return size == 0 ? 0.018 : 0.0295;
    case kRx70: {
        const double d = kRx70Connection[std::min<std::size_t>(size, 2)];
        return model::kSinglePrecisionPi * d * d / 4;
    }
    case kRx30Cc:
        return wallJetSize(kRx30, size).Aeff;
    default:
        return wallJetSize(type, size).Aeff;
    }
}

std::vector<engine::RoomPoint> diffuserPositions(const model::DesignState& state) {
    const model::DiffuserBlock& d = state.diffuser;
    std::vector<engine::RoomPoint> positions;
    const std::vector<double> xs = centresAlong(d.X1, d.dl, d.nl, state.spaceLength);
    const std::vector<double> ys = centresAlong(d.X3, d.db, d.nb, state.spaceWidth);
    positions.reserve(xs.size() * ys.size());
    for (const double x : xs) {
        for (const double y : ys) {
            positions.push_back({x, y, state.spaceHeight});
        }
    }
    return positions;
}

engine::RoomPoint diffuserReceiver(const model::DesignState& state) {
    return {state.spaceLength / 2, state.spaceWidth / 2, state.occupiedZoneHeight};
}

DiffuserSoundPressure Diffuser_Lp(const engine::ProductData& data, const model::DesignState& state,
                                  const engine::RoomPoint& receiver) {
    const DiffuserOperatingPoint point = DiffuserOperatingPoint::of(state);
    DiffuserSoundPressure result;
    result.power = diffuserSoundPower(data, point);
    if (result.power.status != 0) {
        return result;
    }
    const std::vector<engine::RoomPoint> sources = diffuserPositions(state);
    result.pressure = engine::roomSoundPressure(
        result.power.power.Lw, engine::stepped::smerni_faktor_strop,
        directivityArea(point.type, point.size), sources, receiver, engine::Room::of(state));
    result.status = result.pressure.status == engine::AcousticsStatus::ok ? 0 : 1;
    return result;
}

} // namespace orx::diffusers
