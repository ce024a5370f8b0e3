#include "diffusers/DiffuserTableSound.h"

#include "diffusers/DiffuserCatalogue.h"
#include "diffusers/DiffuserSound.h"
#include "engine/Directivity.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace orx::diffusers::table {

namespace {

// The free area of a swirl face as a share of the face dimension squared.
constexpr double kFreeAreaShare = 0.1;

// The fields of one row of a table by q, interpolated in q.
struct FlowRows {
    int status = 0;
    std::vector<double> values;
};

FlowRows atFlow(const engine::ProductData& data, const char* database, const std::string& table,
                std::span<const double> flows, double q, int fields) {
    if (!withinFlowGrid(q, flows)) {
        return {vH1Status::flow, {}};
    }
    FlowRows result;
    for (int field = 0; field < fields; ++field) {
        const std::optional<double> value = fieldAtFlow(data, database, table, flows, q, field);
        if (!value) {
            return {quotientStatus::noData, {}};
        }
        result.values.push_back(*value);
    }
    return result;
}

} // namespace

TableValue Diffuser_dpt(const engine::ProductData& data, const DiffuserJetInputs& in) {
    const int size = static_cast<int>(in.size);
    const FlowRows rows =
        atFlow(data, kPressureDropDatabase, tableName(in.type, size, kPressureDrop),
               flowGrid(in.type, size), in.q, 1);
    if (rows.status != 0) {
        return {rows.status, 0.0f, 0.0f};
    }
    return {0, static_cast<float>(rows.values.front()), 0.0f};
}

TableSoundPower Diffuser_Lw(const engine::ProductData& data, const DiffuserJetInputs& in,
                            double soundIncrement) {
    const int size = static_cast<int>(in.size);
    const FlowRows rows = atFlow(data, kSoundDatabase, tableName(in.type, size, kSoundPower),
                                 flowGrid(in.type, size), in.q, engine::kBandCount);
    if (rows.status != 0) {
        return {rows.status, {}};
    }
    engine::Spectrum raw{};
    std::transform(rows.values.begin(), rows.values.end(), raw.begin(),
                   [](double level) { return static_cast<float>(level); });
    return {0, engine::soundPowerOfTerminal(raw, 0.0, soundIncrement)};
}

double directivityArea(int type, int size) {
    const double face = faceDimension(type, size);
    return kFreeAreaShare * face * face;
}

TableSoundPressure Diffuser_Lp(const engine::ProductData& data, const model::DesignState& state,
                               const engine::RoomPoint& receiver) {
    const DiffuserJetInputs in = DiffuserJetInputs::of(state);
    TableSoundPressure result;
    result.power = Diffuser_Lw(data, in, state.soundIncrement);
    if (result.power.status != 0 || result.power.power.status != engine::AcousticsStatus::ok) {
        return result;
    }
    const std::vector<engine::RoomPoint> sources = diffuserPositions(state);
    result.pressure =
        engine::roomSoundPressure(result.power.power.Lw, engine::stepped::smerni_faktor_strop,
                                  directivityArea(in.type, static_cast<int>(in.size)), sources,
                                  receiver, engine::Room::of(state));
    return result;
}

} // namespace orx::diffusers::table
