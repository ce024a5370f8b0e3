#include "nozzles/NozzleSound.h"

#include "engine/CatalogueTable.h"
#include "engine/Directivity.h"
#include "engine/Interpolation.h"
#include "engine/ProductData.h"
#include "model/CatalogueIndex.h"
#include "model/DesignState.h"
#include "nozzles/NozzleCatalogue.h"

#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace orx::nozzles {

namespace {

constexpr const char* kDpt = "JN10_dpt";
constexpr const char* kLw = "JN10_lw";

constexpr std::array<double, 10> kBranchPressureDropVelocities{7, 8, 9, 10, 12, 14, 16, 20, 25, 30};

using Rows = std::array<double, 8>;

// The nozzle air flow, l/s, at the operating points of the sound table, per
// model and size; JN-10 has seven of them.
constexpr std::array<Rows, 5> kJn10AxialRows{{
    {44, 53, 65, 78, 92, 112, 139, 0},
    {64, 78, 94, 114, 136, 170, 208, 0},
    {94, 117, 140, 175, 210, 245, 290, 0},
    {136, 172, 210, 250, 290, 350, 417, 0},
    {208, 250, 305, 365, 435, 525, 640, 0},
}};
constexpr std::size_t kJn10RowCount = 7;

constexpr std::array<Rows, 7> kJn20AxialRows{{
    {20, 23, 27, 32, 39, 46, 53, 62},
    {29, 34, 41, 49, 58, 69, 80, 95},
    {42, 49, 58, 69, 83, 99, 120, 140},
    {67, 79, 93, 114, 130, 155, 180, 220},
    {100, 120, 140, 165, 195, 230, 275, 330},
    {150, 180, 210, 250, 300, 350, 420, 500},
    {250, 290, 350, 420, 490, 590, 700, 820},
}};

// The outlet velocity, m/s, at the operating points of the sound table, per
// duct velocity choice.
constexpr std::array<Rows, 6> kBranchRows{{
    {6.3, 8.0, 9.7, 11.0, 13.2, 17.0, 18.2, 23.0},
    {6.2, 7.8, 9.4, 10.7, 12.7, 16.5, 17.5, 22.5},
    {6.1, 7.7, 9.3, 10.5, 12.4, 16.0, 17.2, 22.0},
    {5.9, 7.4, 8.9, 10.1, 12.0, 15.5, 16.7, 21.7},
    {5.8, 7.3, 8.8, 9.9, 11.8, 15.3, 16.3, 21.2},
    {5.6, 7.1, 8.6, 9.7, 11.6, 14.9, 16.1, 21.0},
}};

using engine::RowInterval;

// The row interval of v on the nodes, where first <= v <= last.
std::optional<RowInterval> intervalOf(std::span<const double> nodes, double v) {
    if (!(v >= nodes.front() && v <= nodes.back())) {
        return std::nullopt;
    }
    return engine::rowInterval(nodes, v);
}

double fieldAt(const engine::ProductData& data, const char* database, const char* table,
               const RowInterval& at, int column) {
    const double below = engine::requiredField(data, database, table, at.row, column);
    if (at.weight == 0.0) {
        return below;
    }
    const double above = engine::requiredField(data, database, table, at.row + 1, column);
    return below + at.weight * (above - below);
}

engine::TerminalSoundPower soundPowerAt(const engine::ProductData& data,
                                        std::span<const double> nodes, double v,
                                        double soundIncrement) {
    const auto at = intervalOf(nodes, v);
    if (!at) {
        return {};
    }
    engine::Spectrum raw{};
    for (int band = 0; band < engine::kBandCount; ++band) {
        raw[static_cast<std::size_t>(band)] =
            static_cast<float>(fieldAt(data, kSoundPowerDatabase, kLw, *at, band));
    }
    return engine::terminalSoundPower(raw, 0.0, soundIncrement);
}

std::span<const double> axialRows(int type, int size) {
    if (type == kJn20) {
        return engine::catalogueEntry(kJn20AxialRows, size);
    }
    return std::span<const double>(engine::catalogueEntry(kJn10AxialRows, size))
        .first(kJn10RowCount);
}

std::span<const double> branchRows(int ductVelocityChoice) {
    return engine::catalogueEntry(kBranchRows, ductVelocityChoice);
}

} // namespace

NozzleOperatingPoint NozzleOperatingPoint::of(const model::DesignState& state) {
    const model::NozzleBlock& n = state.nozzle;
    NozzleOperatingPoint point;
    point.type = n.type;
    point.size = n.size;
    point.installation = effectiveInstallation(state);
    point.ductVelocityChoice = n.ductVelocityChoice;
    point.Vol = n.Vol;
    point.u0 = 0.001 * n.Vol / nozzleDimensions(n.type, n.size).A0;
    point.soundIncrement = state.soundIncrement;
    return point;
}

int effectiveInstallation(const model::DesignState& state) {
    return isDuctSupply(state.nozzle.supply) || state.nozzle.installation == kBranch ? kBranch
                                                                                     : kAxial;
}

engine::TerminalPressureDrop Nozzle_Axial_dpt(double u0) {
    const double dpt = u0 * 1.2 * u0 * 0.5;
    if (!std::isfinite(dpt)) {
        return {};
    }
    return {0, static_cast<float>(dpt)};
}

engine::TerminalPressureDrop Nozzle_Branch_dpt(const engine::ProductData& data, double u0,
                                               int ductVelocityChoice) {
    const auto at = intervalOf(kBranchPressureDropVelocities, u0);
    if (!at) {
        return {};
    }
    const int column = static_cast<int>(model::catalogueIndex(ductVelocityChoice, 6));
    const double dpt = fieldAt(data, kPressureDropDatabase, kDpt, *at, column);
    return {0, static_cast<float>(dpt)};
}

engine::TerminalPressureDrop nozzlePressureDrop(const engine::ProductData& data,
                                                const NozzleOperatingPoint& point) {
    return point.installation == kBranch
               ? Nozzle_Branch_dpt(data, point.u0, point.ductVelocityChoice)
               : Nozzle_Axial_dpt(point.u0);
}

engine::TerminalSoundPower Nozzle_Axial_Lw(const engine::ProductData& data, int type, int size,
                                           double Vol, double soundIncrement) {
    return soundPowerAt(data, axialRows(type, size), Vol, soundIncrement);
}

engine::TerminalSoundPower Nozzle_Branch_Lw(const engine::ProductData& data, double u0,
                                            int ductVelocityChoice, double soundIncrement) {
    return soundPowerAt(data, branchRows(ductVelocityChoice), u0, soundIncrement);
}

engine::TerminalSoundPower nozzleSoundPower(const engine::ProductData& data,
                                            const NozzleOperatingPoint& point) {
    return point.installation == kBranch
               ? Nozzle_Branch_Lw(data, point.u0, point.ductVelocityChoice, point.soundIncrement)
               : Nozzle_Axial_Lw(data, point.type, point.size, point.Vol, point.soundIncrement);
}

engine::RoomPoint nozzleReceiver(const model::DesignState& state) {
    const double x = isWallSupply(state.nozzle.supply) ? 0.0 : state.nozzle.X1;
    return {x, state.spaceWidth / 2, state.occupiedZoneHeight};
}

engine::TerminalSoundPressure LpaSupply(const engine::ProductData& data,
                                        const model::DesignState& state) {
    const engine::TerminalSoundPower power =
        nozzleSoundPower(data, NozzleOperatingPoint::of(state));
    if (power.status != 0) {
        return {};
    }
    const model::NozzleBlock& n = state.nozzle;
    const int supply = supplyArrangement(n.supply);
    std::vector<engine::RoomPoint> terminals;
    for (int i = 0; i < n.nb; ++i) {
        const double y = n.X3 + i * n.db;
        if (isWallSupply(supply)) {
            terminals.push_back({0.0, y, n.H});
            if (supply == kOppositeWalls) {
                terminals.push_back({state.spaceLength, y, n.H});
            }
        } else if (isCeilingSupply(supply)) {
            terminals.push_back({n.X1, y, state.spaceHeight});
        } else {
            terminals.push_back({n.X1, y, n.H});
        }
    }
    const engine::DirectivityTable directivity = isWallSupply(supply)
                                                     ? engine::smerni_faktor_vogal
                                                     : engine::interpolated::smerni_faktor_strop;
    return engine::terminalSoundPressure(power.power.Lw, directivity,
                                         nozzleDimensions(n.type, n.size).A0, terminals,
                                         nozzleReceiver(state), engine::Room::of(state));
}

} // namespace orx::nozzles
