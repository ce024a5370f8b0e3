#include "slots/SlotSound.h"

#include "engine/Directivity.h"
#include "engine/ProductData.h"
#include "model/DesignState.h"
#include "slots/SlotCatalogue.h"
#include "slots/SlotJetModel.h"
#include "slots/SlotPlacement.h"

#include <array>
#include <cmath>

namespace orx::slots {

namespace {

constexpr const char* kSl40CoolingDpt = "SL40_dpt_cooling";
constexpr const char* kSl40HeatingDpt = "SL40_dpt_heating";
constexpr const char* kSl50Dpt = "SL50_dpt";
constexpr const char* kSl40Lw = "SL40_lw";
constexpr const char* kSl50Lw = "SL50_lw";

// Every coefficient is tabulated at these lengths, m.
constexpr int kLengthColumns = 4;
// SL-40 takes A and c at the largest of these lengths that Ls reaches.
constexpr std::array<double, kLengthColumns> kSoundThresholds{0.19999, 1.0, 1.5, 2.0};

// Shares of the A-weighted sound power in the octave bands of a slot
// diffuser, 63 Hz to 8 kHz; the band levels come back from the A-weighted
// level through them and the inverse A-weighting.
constexpr std::array<double, engine::kBandCount> kBandShares{
    7.68414004034303e-09, 0.00134702982259991, 0.0113839688122068, 0.0908850356459707,
    0.192179984319362,    0.456270639922389,   0.21423047225139,   0.0335531992457937};

// A value tabulated at 0.5, 1.0, 1.5 and 2.0 m in the columns from `first`
// on, at the length Ls: straight lines between the columns, the first and
// the last segment carried on below 0.5 m and above 2.0 m.
double atLength(const engine::ProductData& data, const char* database, const char* table, int row,
                int first, double Ls) {
    int segment = 2;
    if (Ls < 1.0) {
        segment = 0;
    } else if (Ls < 1.5) {
        segment = 1;
    }
    const double from = engine::singlePrecisionField(data, database, table, row, first + segment);
    const double to = engine::singlePrecisionField(data, database, table, row, first + segment + 1);
    return from + (to - from) * (Ls - (0.5 + 0.5 * segment)) * 2.0;
}

// Regulation blend between the open (100 %) and the closed (0 %) value.
double blend(double reg, double open, double closed) {
    return open + 0.01 * (100.0 - reg) * (closed - open);
}

double blendAtLength(const engine::ProductData& data, const char* database, const char* table,
                     int row, int openColumn, int closedColumn, const SlotOperatingPoint& point) {
    return blend(point.reg, atLength(data, database, table, row, openColumn, point.Ls),
                 atLength(data, database, table, row, closedColumn, point.Ls));
}

// Rows of the tables that list cooling and heating: cooling /1../4, then
// heating /1../4.
int supplyRow(const SlotOperatingPoint& point) {
    return (point.heating ? 4 : 0) + point.slots - 1;
}

SlotPressureDrop pressureDrop(double dpt) {
    if (!std::isfinite(dpt)) {
        return {};
    }
    return {0, static_cast<float>(dpt)};
}

// The bands of one diffuser from its A-weighted level, with the sound
// increment added once, to every band.
SlotSoundPower bandsOf(double LwA, double soundIncrement) {
    engine::Spectrum raw{};
    for (std::size_t k = 0; k < raw.size(); ++k) {
        raw[k] = static_cast<float>(10.0 * std::log10(std::pow(10.0, 0.1 * LwA) * kBandShares[k]) -
                                    engine::kAWeighting[k]);
    }
    return engine::terminalSoundPower(raw, 0.0, soundIncrement);
}

double weightedLevel(double A, double c, double Q, double Ls, double correction) {
    return 10.0 * std::log10(10.0 * Ls *
                             std::pow(10.0, 0.1 * A * (1.0 - std::exp(0.1 * c * Q / Ls)))) +
           correction;
}

SlotSound roomSound(const SlotSoundPower& power, const model::DesignState& state, int type,
                    int slots) {
    return engine::terminalSound(power, engine::stepped::smerni_faktor_strop,
                                 directivityArea(type, slots, state.slot.length),
                                 slotTerminals(state), slotReceiver(state),
                                 engine::Room::of(state));
}

} // namespace

SlotOperatingPoint SlotOperatingPoint::of(const model::DesignState& state) {
    return of(state, slotSelection(state.slot));
}

SlotOperatingPoint SlotOperatingPoint::of(const model::DesignState& state,
                                          const SlotSelection& selection) {
    SlotOperatingPoint point;
    point.slots = selection.slots;
    point.heating = isHeatingMode(selection.type, selection.supply);
    point.Ls = state.slot.length;
    point.Vol = state.slot.Vol;
    point.reg = state.slot.regulation;
    point.soundIncrement = state.soundIncrement;
    return point;
}

std::vector<engine::RoomPoint> slotTerminals(const model::DesignState& state) {
    const SlotCeilingLayout layout = slotCeilingLayout(state);
    std::vector<engine::RoomPoint> terminals;
    for (int i = 0; i < layout.nl; ++i) {
        const Span column = ceilingColumnSpan(layout, i);
        for (int j = 0; j < layout.nb; ++j) {
            const Span row = ceilingRowSpan(layout, j);
            terminals.push_back({0.5 * (column.from + column.to),
                                 layout.spaceWidth - 0.5 * (row.from + row.to), state.spaceHeight});
        }
    }
    return terminals;
}

engine::RoomPoint slotReceiver(const model::DesignState& state) {
    return {state.slot.X1, 0.5 * state.spaceWidth, state.occupiedZoneHeight};
}

double directivityArea(int type, int slots, double Ls) {
    return jetWidth(type) * slots * Ls;
}

} // namespace orx::slots

namespace orx::slots::sl40 {

SlotPressureDrop Diffuser_dpt(const engine::ProductData& data, const SlotOperatingPoint& point) {
    const int row = point.slots - 1;
    if (point.heating) {
        const double f = blendAtLength(data, kSlotPressureDropDatabase, kSl40HeatingDpt, row, 0,
                                       kLengthColumns, point);
        const double velocityTerm = (point.Q() * 0.6 / point.Ls) / point.slots;
        return pressureDrop(velocityTerm * velocityTerm * (f * 0.00475));
    }
    const double k = atLength(data, kSlotPressureDropDatabase, kSl40CoolingDpt, row, 0, point.Ls);
    const double e =
        atLength(data, kSlotPressureDropDatabase, kSl40CoolingDpt, row, kLengthColumns, point.Ls);
    const double f = blendAtLength(data, kSlotPressureDropDatabase, kSl40CoolingDpt, row,
                                   2 * kLengthColumns, 3 * kLengthColumns, point);
    return pressureDrop(std::pow(point.Q(), e) * k * f);
}

SlotSoundPower soundPower(const engine::ProductData& data, const SlotOperatingPoint& point) {
    if (!(point.Ls > 0.0)) {
        return {};
    }
    const int row = supplyRow(point);
    int threshold = 0;
    for (int i = 1; i < kLengthColumns; ++i) {
        if (point.Ls >= kSoundThresholds[static_cast<std::size_t>(i)]) {
            threshold = i;
        }
    }
    const double A =
        engine::singlePrecisionField(data, kSlotSoundDatabase, kSl40Lw, row, 2 * threshold);
    const double c =
        engine::singlePrecisionField(data, kSlotSoundDatabase, kSl40Lw, row, 2 * threshold + 1);
    const double correction = blendAtLength(data, kSlotSoundDatabase, kSl40Lw, row,
                                            2 * kLengthColumns, 3 * kLengthColumns, point);
    return bandsOf(weightedLevel(A, c, point.Q(), point.Ls, correction), point.soundIncrement);
}

SlotSound Diffuser_Lp(const engine::ProductData& data, const model::DesignState& state) {
    const SlotOperatingPoint point = SlotOperatingPoint::of(state);
    return roomSound(soundPower(data, point), state, kSl40, point.slots);
}

} // namespace orx::slots::sl40

namespace orx::slots::sl50 {

SlotPressureDrop Diffuser_dpt(const engine::ProductData& data, const SlotOperatingPoint& point) {
    const int row = supplyRow(point);
    const auto field = [&](int column) {
        return static_cast<double>(
            engine::singlePrecisionField(data, kSlotPressureDropDatabase, kSl50Dpt, row, column));
    };
    const double a = blend(point.reg, field(0), field(1));
    const double b = blend(point.reg, field(2), field(3));
    const double f =
        blendAtLength(data, kSlotPressureDropDatabase, kSl50Dpt, row, 4, 4 + kLengthColumns, point);
    const double Q = point.Q();
    return pressureDrop((a * point.Ls * 1000.0 + b) * f * Q * Q);
}

SlotSoundPower soundPower(const engine::ProductData& data, const SlotOperatingPoint& point) {
    if (!(point.Ls > 0.0)) {
        return {};
    }
    const int row = supplyRow(point);
    const auto field = [&](int column) {
        return static_cast<double>(
            engine::singlePrecisionField(data, kSlotSoundDatabase, kSl50Lw, row, column));
    };
    const double A = blend(point.reg, field(0), field(1));
    const double c = blend(point.reg, field(2), field(3));
    const double correction =
        blendAtLength(data, kSlotSoundDatabase, kSl50Lw, row, 4, 4 + kLengthColumns, point);
    return bandsOf(weightedLevel(A, c, point.Q(), point.Ls, correction), point.soundIncrement);
}

SlotSound Diffuser_Lp(const engine::ProductData& data, const model::DesignState& state) {
    const SlotOperatingPoint point = SlotOperatingPoint::of(state);
    return roomSound(soundPower(data, point), state, kSl50, point.slots);
}

} // namespace orx::slots::sl50
