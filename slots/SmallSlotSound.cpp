#include "slots/SmallSlotSound.h"

#include "engine/Directivity.h"
#include "engine/ProductData.h"
#include "model/DesignState.h"
#include "slots/SlotCatalogue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace orx::slots {

namespace {

constexpr int kLengthColumns = 4;
using LengthValues = std::array<double, kLengthColumns>;

// Regulation factors of the SL-10 and SL-20 pressure drop at 0.5, 1.0, 1.5
// and 2.0 m by model and slot count: closed in the vertical and wall modes
// (open 1.0 there), open and closed in the others.
struct PressureFactors {
    LengthValues verticalClosed;
    LengthValues open;
    LengthValues closed;
};
constexpr std::array<PressureFactors, 8> kPressureFactors{{
    {{1.44, 3.3, 5.26, 7.37}, {0.87, 0.85, 0.84, 0.81}, {1.34, 3.02, 4.47, 5.68}},
    {{1.91, 5.91, 9.88, 14.1}, {0.86, 0.7, 0.58, 0.47}, {1.79, 5.31, 8.67, 11.99}},
    {{2.37, 8.52, 14.5, 20.82}, {0.84, 0.56, 0.32, 0.18}, {2.24, 7.59, 12.86, 18.29}},
    {{3.08, 11.07, 18.85, 27.07}, {0.7, 0.47, 0.27, 0.15}, {2.91, 9.87, 16.72, 23.78}},
    {{1.81, 3.83, 5.8, 7.87}, {0.76, 0.42, 0.28, 0.19}, {1.31, 3.23, 5.11, 7.07}},
    {{2.11, 8.84, 15.36, 22.32}, {0.53, 0.29, 0.2, 0.14}, {1.59, 7.96, 14.14, 20.7}},
    {{2.41, 13.86, 24.92, 36.76}, {0.33, 0.19, 0.16, 0.13}, {1.87, 12.69, 23.17, 31.33}},
    {{3.14, 18.02, 32.34, 47.79}, {0.28, 0.15, 0.13, 0.1}, {2.43, 16.5, 28.12, 39.63}},
}};

// The additive regulation term of SL-30, Pa, half open (a50) and closed (a0).
struct Sl30Regulation {
    LengthValues a50;
    LengthValues a0;
};
constexpr Sl30Regulation kSl30Vertical{{7, 12, 4, 2}, {32, 62, 63, 55}};
constexpr Sl30Regulation kSl30Other{{7, 25, 11, 5}, {28, 66, 63, 52}};

// Slot exit area per metre and slot, m2/m.
double exitArea(int type) {
    switch (type) {
    case kSl20:
        return 0.0136;
    case kSl30:
        return 0.004559;
    default:
        return 0.0092;
    }
}

// The exit velocities of the rows of a relative spectrum table, m/s.
constexpr std::array<double, 4> kSpectrumVelocities{2.0, 3.0, 5.0, 7.0};

std::string prefix(int type) {
    switch (type) {
    case kSl20:
        return "SL20";
    case kSl30:
        return "SL30";
    default:
        return "SL10";
    }
}

bool verticalOrWall(int supply) {
    return supply == kCoolingWall || supply == kHeatingVertical;
}

// The tables have columns at 0.5 .. 2.0 m only: a longer diffuser reads
// the 2.0 m column, a shorter one (which the page does not let through) the
// 0.5 m column.
double tableLength(double Ls) {
    return std::clamp(Ls, 0.5, 2.0);
}

int lengthBracket(double Ls) {
    if (Ls < 1.0) {
        return 0;
    }
    return Ls < 1.5 ? 1 : 2;
}

double atLength(const LengthValues& values, double Ls) {
    const double length = tableLength(Ls);
    const int bracket = lengthBracket(length);
    const auto i = static_cast<std::size_t>(bracket);
    return values[i] + (values[i + 1] - values[i]) * (length - (0.5 + 0.5 * bracket)) * 2.0;
}

double blend(double reg, double open, double closed) {
    return open + 0.01 * (100.0 - reg) * (closed - open);
}

// The value of a table with rows in steps of 10 l/s from the range's
// lowest flow and columns by length, at the flow and length; none outside
// the flow range.
std::optional<double> flowTable(const engine::ProductData& data, const char* database,
                                const std::string& table, const SmallSlotFlowRange& range,
                                double flow, double Ls) {
    if (!(flow >= range.lowest && flow <= range.highest)) {
        return std::nullopt;
    }
    const int lastRow = static_cast<int>(std::lround((range.highest - range.lowest) / 10.0));
    const int row = std::min(static_cast<int>((flow - range.lowest) / 10.0), lastRow - 1);
    const double flowWeight = (flow - (range.lowest + 10.0 * row)) / 10.0;
    const double length = tableLength(Ls);
    const int column = lengthBracket(length);
    const double lengthWeight = (length - (0.5 + 0.5 * column)) / 0.5;
    const auto rowValue = [&](int r) {
        const double from = engine::singlePrecisionField(data, database, table, r, column);
        const double to = engine::singlePrecisionField(data, database, table, r, column + 1);
        return from + (to - from) * lengthWeight;
    };
    const double low = rowValue(row);
    const double high = rowValue(row + 1);
    return low + (high - low) * flowWeight;
}

std::string tableName(const SmallSlotOperatingPoint& point, const char* suffix) {
    return prefix(point.type) + "-" + std::to_string(point.slots) + suffix;
}

} // namespace

SmallSlotOperatingPoint SmallSlotOperatingPoint::of(const model::DesignState& state) {
    return of(state, slotSelection(state.slot));
}

SmallSlotOperatingPoint SmallSlotOperatingPoint::of(const model::DesignState& state,
                                                    const SlotSelection& selection) {
    SmallSlotOperatingPoint point;
    point.type = selection.type;
    point.slots = selection.slots;
    point.supply = selection.supply;
    point.Ls = state.slot.length;
    point.Vol = state.slot.Vol;
    point.reg = state.slot.regulation;
    point.soundIncrement = state.soundIncrement;
    return point;
}

SmallSlotFlowRange smallSlotFlowRange(int type, int slots) {
    static constexpr std::array<SmallSlotFlowRange, 4> kSl10Ranges{
        {{10, 120}, {20, 200}, {30, 230}, {40, 220}}};
    static constexpr std::array<SmallSlotFlowRange, 4> kSl20Ranges{
        {{20, 150}, {40, 200}, {40, 200}, {50, 250}}};
    const auto i = static_cast<std::size_t>(std::clamp(slots, 1, kMostSlots) - 1);
    switch (type) {
    case kSl20:
        return kSl20Ranges[i];
    case kSl30:
        return {10, 70};
    default:
        return kSl10Ranges[i];
    }
}

std::vector<engine::RoomPoint> smallSlotWallTerminals(const model::DesignState& state) {
    const model::SlotDiffuserBlock& slot = state.slot;
    const double x = slot.wallSide == 1 ? state.spaceLength : 0.0;
    std::vector<engine::RoomPoint> terminals;
    for (int j = 0; j < slot.nb; ++j) {
        terminals.push_back({x, slot.X3 + 0.5 * slot.length + j * (slot.length + slot.db), slot.H});
    }
    return terminals;
}

engine::RoomPoint smallSlotWallReceiver(const model::DesignState& state) {
    return {state.slot.wallSide == 1 ? state.spaceLength : 0.0, 0.5 * state.spaceWidth,
            state.occupiedZoneHeight};
}

double smallSlotDirectivityArea(int type, int slots, double Ls) {
    return exitArea(type) * slots * Ls;
}

} // namespace orx::slots

namespace orx::slots::tform30 {

SlotPressureDrop Diffuser_dpt(const engine::ProductData& data,
                              const SmallSlotOperatingPoint& point) {
    const std::string table = point.type == kSl30
                                  ? (verticalOrWall(point.supply) ? "SL30-1v_7" : "SL30-1i_7")
                                  : tableName(point, "_7");
    const std::optional<double> value =
        flowTable(data, kSlotPressureDropDatabase, table,
                  smallSlotFlowRange(point.type, point.slots), point.Vol, point.Ls);
    if (!value) {
        return {};
    }
    double dpt = *value;
    if (point.type == kSl30) {
        const Sl30Regulation& term = verticalOrWall(point.supply) ? kSl30Vertical : kSl30Other;
        const double a50 = atLength(term.a50, point.Ls);
        const double a0 = atLength(term.a0, point.Ls);
        dpt += point.reg <= 50.0 ? a50 + 0.02 * (50.0 - point.reg) * (a0 - a50)
                                 : 0.02 * (100.0 - point.reg) * a50;
    } else {
        const PressureFactors& factors = kPressureFactors[static_cast<std::size_t>(
            (point.type == kSl20 ? 4 : 0) + std::clamp(point.slots, 1, kMostSlots) - 1)];
        const bool vertical = verticalOrWall(point.supply);
        const double open = vertical ? 1.0 : atLength(factors.open, point.Ls);
        const double closed =
            atLength(vertical ? factors.verticalClosed : factors.closed, point.Ls);
        dpt *= blend(point.reg, open, closed);
    }
    if (!std::isfinite(dpt)) {
        return {};
    }
    return {0, static_cast<float>(dpt)};
}

SlotSoundPower soundPower(const engine::ProductData& data, const SmallSlotOperatingPoint& point) {
    const std::optional<double> base =
        flowTable(data, kSlotSoundDatabase, tableName(point, "_8"),
                  smallSlotFlowRange(point.type, point.slots), point.Vol * point.Ls, point.Ls);
    if (!base) {
        return {};
    }
    const double u = std::clamp(0.001 * point.Vol / (exitArea(point.type) * point.slots), 2.0, 7.0);
    int row = 2;
    if (u < kSpectrumVelocities[1]) {
        row = 0;
    } else if (u < kSpectrumVelocities[2]) {
        row = 1;
    }
    const auto r = static_cast<std::size_t>(row);
    const double weight =
        (u - kSpectrumVelocities[r]) / (kSpectrumVelocities[r + 1] - kSpectrumVelocities[r]);
    const std::string spectrum = tableName(point, "_9");
    engine::Spectrum raw{};
    for (std::size_t k = 0; k < raw.size(); ++k) {
        const int band = static_cast<int>(k);
        const double from =
            engine::singlePrecisionField(data, kSlotSoundDatabase, spectrum, row, band);
        const double to =
            engine::singlePrecisionField(data, kSlotSoundDatabase, spectrum, row + 1, band);
        raw[k] = static_cast<float>(*base + from + (to - from) * weight);
    }
    return engine::terminalSoundPower(raw, 0.0, point.soundIncrement);
}

SlotSound Diffuser_Lp(const engine::ProductData& data, const model::DesignState& state) {
    const SmallSlotOperatingPoint point = SmallSlotOperatingPoint::of(state);
    const SlotSoundPower power = soundPower(data, point);
    const double area = smallSlotDirectivityArea(point.type, point.slots, point.Ls);
    if (isWallMode(point.type, point.supply)) {
        return engine::terminalSound(power, engine::smerni_faktor_vogal, area,
                                     smallSlotWallTerminals(state), smallSlotWallReceiver(state),
                                     engine::Room::of(state));
    }
    return engine::terminalSound(power, engine::stepped::smerni_faktor_strop, area,
                                 slotTerminals(state), slotReceiver(state),
                                 engine::Room::of(state));
}

} // namespace orx::slots::tform30
