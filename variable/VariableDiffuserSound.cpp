#include "variable/VariableDiffuserSound.h"

#include "engine/Directivity.h"
#include "engine/ProductData.h"
#include "model/CatalogueIndex.h"
#include "model/PhysicalConstants.h"
#include "variable/VariableDiffuserCatalogue.h"
#include "variable/VariableDiffuserJetModel.h"
#include "variable/VariableDiffuserTables.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orx::variable {

namespace {

constexpr std::array<double, 6> kFlows125{20, 30, 40, 50, 70, 90};
constexpr std::array<double, 7> kFlows160{40, 60, 90, 130, 190, 260, 360};
constexpr std::array<double, 7> kFlows200{60, 90, 140, 200, 290, 400, 560};
constexpr std::array<double, 7> kFlows250{90, 140, 220, 320, 460, 640, 880};
constexpr std::array<double, 7> kFlows315{140, 220, 340, 500, 720, 1000, 1400};
constexpr std::array<double, 7> kFlows400{230, 350, 540, 800, 1150, 1600, 2250};
constexpr std::array<double, 7> kFlows500{350, 550, 850, 1250, 1800, 2500, 3500};
constexpr std::array<double, 7> kFlows630{560, 850, 1300, 2000, 2900, 4000, 5600};
constexpr std::array<double, 7> kFlows800{700, 1000, 1300, 1600, 1900, 2200, 2500};

constexpr std::array<std::span<const double>, kSizeCount> kFlowRecords{
    kFlows125, kFlows160, kFlows200, kFlows250, kFlows315,
    kFlows400, kFlows500, kFlows630, kFlows800};

struct TablePoint {
    Segment flow;
    Segment angle;
};

std::optional<TablePoint> tablePoint(const OperatingPoint& point) {
    const auto flow = segmentOf(flowRecords(point.size), point.q);
    const auto angle = segmentOf(kAngleFields, point.angle);
    if (!flow || !angle) {
        return std::nullopt;
    }
    return TablePoint{*flow, *angle};
}

} // namespace

std::span<const double> flowRecords(int size) {
    return kFlowRecords[sizeIndex(size)];
}

PressureDrop Diffuser_dpt(const engine::ProductData& data, const OperatingPoint& point) {
    const auto at = tablePoint(point);
    if (!at) {
        return {};
    }
    const auto dpt =
        tableValue(data, kPressureDropDatabase, groupTable(point.size, 7), at->flow, at->angle);
    if (!dpt) {
        return {};
    }
    return {0, static_cast<float>(*dpt)};
}

SoundPowerResult Diffuser_Lw(const engine::ProductData& data, const OperatingPoint& point,
                             double soundIncrement) {
    const auto at = tablePoint(point);
    if (!at) {
        return {};
    }
    const auto overall =
        tableValue(data, kSoundDatabase, groupTable(point.size, 8), at->flow, at->angle);
    if (!overall) {
        return {};
    }
    engine::Spectrum raw{};
    const std::string bands = groupTable(point.size, 9);
    for (std::size_t k = 0; k < raw.size(); ++k) {
        const auto relative =
            columnValue(data, kSoundDatabase, bands, at->flow, static_cast<int>(k));
        if (!relative) {
            return {};
        }
        raw[k] = static_cast<float>(static_cast<float>(*overall) + *relative);
    }
    return engine::terminalSoundPower(raw, 0.0, soundIncrement, 2);
}

std::vector<engine::RoomPoint> diffuserPositions(const model::DesignState& state) {
    const model::VariableDiffuserBlock& v = state.variable;
    std::vector<engine::RoomPoint> positions;
    for (int i = 0; i < v.nl; ++i) {
        for (int j = 0; j < v.nb; ++j) {
            positions.push_back({v.X1 + i * v.dl, v.X3 + j * v.db, v.H});
        }
    }
    return positions;
}

engine::RoomPoint diffuserReceiver(const model::DesignState& state) {
    return {state.spaceLength / 2, state.spaceWidth / 2, state.occupiedZoneHeight};
}

SoundResult Diffuser_Lp(const engine::ProductData& data, const model::DesignState& state,
                        double angle) {
    const model::VariableDiffuserBlock& v = state.variable;
    const SoundPowerResult power =
        Diffuser_Lw(data, {v.size, v.Vol * model::kCubicMetresPerHourPerLitrePerSecond, angle},
                    state.soundIncrement);
    return engine::terminalSound(power, engine::stepped::smerni_faktor_strop, effectiveArea(v.size),
                                 diffuserPositions(state), diffuserReceiver(state),
                                 engine::Room::of(state), 2);
}

double Diffuser_MinimumDistance(const engine::ProductData& data, int size, double veff) {
    const double clamped =
        std::clamp(veff, kMinimumDistanceVelocities.front(), kMinimumDistanceVelocities.back());
    const Segment records =
        *segmentOf(kMinimumDistanceVelocities,
                   std::isnan(clamped) ? kMinimumDistanceVelocities.back() : clamped);
    const int column = static_cast<int>(sizeIndex(size));
    const int row = static_cast<int>(records.index);
    const float below = engine::singlePrecisionField(data, kMinimumDistanceDatabase,
                                                     kMinimumDistanceTable, row, column);
    const float above = engine::singlePrecisionField(data, kMinimumDistanceDatabase,
                                                     kMinimumDistanceTable, row + 1, column);
    return below + (static_cast<double>(above) - below) * records.share;
}

} // namespace orx::variable
