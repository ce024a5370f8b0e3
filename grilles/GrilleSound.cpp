#include "grilles/GrilleSound.h"

#include "engine/Directivity.h"
#include "engine/Interpolation.h"
#include "engine/ProductData.h"
#include "grilles/GrilleCatalogue.h"
#include "model/CatalogueIndex.h"
#include "model/DesignState.h"

#include <array>
#include <span>
#include <vector>

namespace orx::grilles {

namespace {

constexpr std::array<double, 11> kPressureDropVelocities{1.0, 1.5, 2.0, 2.5, 3.0, 4.0,
                                                         5.0, 6.0, 7.0, 8.0, 10.0};
constexpr std::array<double, 7> kOpenSoundVelocities{1, 2, 3, 4, 6, 8, 10};
constexpr std::array<double, 5> kHalfSoundVelocities{1, 2, 3, 4, 6};
constexpr std::array<double, 4> kQuarterSoundVelocities{1, 2, 3, 4};
constexpr std::array<double, 5> kDamperESoundPressureDrops{12, 20, 30, 50, 80};

constexpr const char* kDptF = "dpt_supply_F";
constexpr const char* kDptE = "dpt_supply_E";
constexpr const char* kLwOpen = "ga_100%_supply";
constexpr const char* kLwHalf = "ga_50%_supply";
constexpr const char* kLwQuarter = "ga_25%_supply";
constexpr const char* kLwDamperE = "ga_E_supply";

constexpr int kDamperCount = 3;

bool within(double value, double lowest, double highest) {
    return value >= lowest && value <= highest;
}

// The given fields of a table at a value between its row nodes (first node
// <= v <= last node).
template <std::size_t N>
std::array<double, N> rowAt(const engine::ProductData& data, const char* database,
                            const char* table, std::span<const double> nodes, double v,
                            const std::array<int, N>& columns) {
    std::array<double, N> fields{};
    for (std::size_t i = 0; i < N; ++i) {
        fields[i] = engine::fieldBetweenRows(data, database, table, nodes, v, columns[i]);
    }
    return fields;
}

engine::Spectrum spectrumAt(const engine::ProductData& data, const char* table,
                            std::span<const double> nodes, double v) {
    return engine::spectrumBetweenRows(data, kSoundPowerDatabase, table, nodes, v);
}

// L = from + share x (to - from), band by band.
engine::Spectrum between(const engine::Spectrum& from, const engine::Spectrum& to, double share) {
    engine::Spectrum spectrum{};
    for (std::size_t k = 0; k < spectrum.size(); ++k) {
        spectrum[k] = static_cast<float>(from[k] + share * (to[k] - from[k]));
    }
    return spectrum;
}

// Regulation between the three table settings 25, 50 and 100 %.
bool isRegulation(double reg) {
    return within(reg, 25.0, 100.0);
}

// The damper setting's pressure drop from the 25, 50 and 100 % values of the
// velocity-interpolated row.
float regulatedPressureDrop(double reg, double at25, double at50, double at100) {
    if (reg < 50.0) {
        return static_cast<float>(at25 + (reg - 25.0) * 0.04 * (at50 - at25));
    }
    if (reg == 50.0) {
        return static_cast<float>(at50);
    }
    if (reg < 100.0) {
        return static_cast<float>(at50 + (reg - 50.0) * 0.02 * (at100 - at50));
    }
    return static_cast<float>(at100);
}

// The highest effective velocity each table covers, by the regulation range.
bool pressureDropCovers(double reg, double veff, double below50, double below100) {
    if (!isRegulation(reg) || !within(veff, 1.0, 10.0)) {
        return false;
    }
    if (reg < 50.0) {
        return veff <= below50;
    }
    if (reg < 100.0) {
        return veff <= below100;
    }
    return true;
}

engine::TerminalSoundPower finishedSoundPower(const engine::Spectrum& raw, double Aeff,
                                              double soundIncrement) {
    return engine::terminalSoundPower(raw, sizeCorrection(Aeff), soundIncrement);
}

} // namespace

double effectiveRegulation(int damper, double regulation) {
    return damper == kDamperT ? 50.0 : regulation;
}

GrilleOperatingPoint GrilleOperatingPoint::of(const model::DesignState& state) {
    GrilleOperatingPoint point;
    point.damper = static_cast<int>(model::catalogueIndex(state.grille.damper, kDamperCount));
    point.ductVelocityChoice =
        static_cast<int>(model::catalogueIndex(state.grille.ductVelocityChoice, 3));
    point.reg = effectiveRegulation(point.damper, state.grille.regulation);
    point.Aeff = grilleDimensions(state.grille.type, state.grille.size).Aeff;
    point.veff = 0.001 * state.grille.Vol / point.Aeff;
    point.soundIncrement = state.soundIncrement;
    return point;
}

engine::TerminalPressureDrop SupplyGrilleF_dpt(const engine::ProductData& data, double reg,
                                               double veff) {
    if (!pressureDropCovers(reg, veff, 5.0, 7.0)) {
        return {};
    }
    const auto f = rowAt(data, kPressureDropDatabase, kDptF, kPressureDropVelocities, veff,
                         std::array<int, 3>{0, 1, 2});
    return {0, regulatedPressureDrop(reg, f[0], f[1], f[2])};
}

engine::TerminalPressureDrop SupplyGrilleE_dpt(const engine::ProductData& data, double reg,
                                               double veff, int ductVelocityChoice) {
    if (!pressureDropCovers(reg, veff, 6.0, 8.0)) {
        return {};
    }
    const int c = static_cast<int>(model::catalogueIndex(ductVelocityChoice, 3));
    const auto f = rowAt(data, kPressureDropDatabase, kDptE, kPressureDropVelocities, veff,
                         std::array<int, 3>{0 + c, 3 + c, 6 + c});
    return {0, regulatedPressureDrop(reg, f[0], f[1], f[2])};
}

engine::TerminalPressureDrop grillePressureDrop(const engine::ProductData& data,
                                                const GrilleOperatingPoint& point) {
    if (point.damper == kDamperE) {
        return SupplyGrilleE_dpt(data, point.reg, point.veff, point.ductVelocityChoice);
    }
    return SupplyGrilleF_dpt(data, point.reg, point.veff);
}

double sizeCorrection(double Aeff) {
    struct Point {
        double area;
        double dB;
    };
    static constexpr std::array<Point, 7> kPoints{
        {{0.005, -13}, {0.01, -10}, {0.02, -7}, {0.05, -3}, {0.1, 0}, {0.2, 3}, {0.4, 6}}};
    if (Aeff < kPoints.front().area) {
        return kPoints.front().dB;
    }
    for (std::size_t i = 0; i + 1 < kPoints.size(); ++i) {
        if (Aeff < kPoints[i + 1].area) {
            return engine::interpolateLinear(Aeff, kPoints[i].area, kPoints[i].dB,
                                             kPoints[i + 1].area, kPoints[i + 1].dB);
        }
    }
    return kPoints.back().dB;
}

engine::TerminalSoundPower SupplyGrilleF_Lw(const engine::ProductData& data, double reg,
                                            double Aeff, double veff, double soundIncrement) {
    if (!isRegulation(reg)) {
        return {};
    }
    engine::Spectrum raw{};
    if (reg == 100.0) {
        if (!within(veff, 1.0, 10.0)) {
            return {};
        }
        raw = spectrumAt(data, kLwOpen, kOpenSoundVelocities, veff);
    } else if (reg >= 50.0) {
        if (!within(veff, 1.0, 6.0)) {
            return {};
        }
        const engine::Spectrum half = spectrumAt(data, kLwHalf, kHalfSoundVelocities, veff);
        raw = reg == 50.0 ? half
                          : between(spectrumAt(data, kLwOpen, kOpenSoundVelocities, veff), half,
                                    (100.0 - reg) * 0.02);
    } else {
        if (!within(veff, 1.0, 4.0)) {
            return {};
        }
        raw = between(spectrumAt(data, kLwHalf, kHalfSoundVelocities, veff),
                      spectrumAt(data, kLwQuarter, kQuarterSoundVelocities, veff),
                      (50.0 - reg) * 0.04);
    }
    return finishedSoundPower(raw, Aeff, soundIncrement);
}

engine::TerminalSoundPower SupplyGrilleE_Lw(const engine::ProductData& data,
                                            const GrilleOperatingPoint& point) {
    const engine::TerminalPressureDrop drop =
        SupplyGrilleE_dpt(data, point.reg, point.veff, point.ductVelocityChoice);
    if (drop.status != 0 || !within(drop.dpt, 12.0, 80.0)) {
        return {};
    }
    return finishedSoundPower(spectrumAt(data, kLwDamperE, kDamperESoundPressureDrops, drop.dpt),
                              point.Aeff, point.soundIncrement);
}

engine::TerminalSoundPower grilleSoundPower(const engine::ProductData& data,
                                            const GrilleOperatingPoint& point) {
    if (point.damper == kDamperE) {
        return SupplyGrilleE_Lw(data, point);
    }
    return SupplyGrilleF_Lw(data, point.reg, point.Aeff, point.veff, point.soundIncrement);
}

engine::RoomPoint grilleReceiver(const model::DesignState& state) {
    return {0.0, state.spaceWidth / 2, state.occupiedZoneHeight};
}

engine::TerminalSoundPressure LpaSupply(const engine::ProductData& data,
                                        const model::DesignState& state,
                                        const engine::RoomPoint& receiver, double A) {
    const engine::TerminalSoundPower power =
        grilleSoundPower(data, GrilleOperatingPoint::of(state));
    if (power.status != 0) {
        return {};
    }
    const model::GrilleBlock& g = state.grille;
    const double B = grilleDimensions(g.type, g.size).B;
    const bool opposite = g.supply == 1;
    std::vector<engine::RoomPoint> terminals;
    for (int i = 0; i < g.nb; ++i) {
        const double y = B / 2 + g.X3 + i * (B + g.db);
        terminals.push_back({0.0, y, g.H});
        if (opposite) {
            terminals.push_back({state.spaceLength, y, g.H});
        }
    }
    return engine::terminalSoundPressure(power.power.Lw, engine::smerni_faktor_vogal, A, terminals,
                                         receiver, engine::Room::of(state));
}

} // namespace orx::grilles
