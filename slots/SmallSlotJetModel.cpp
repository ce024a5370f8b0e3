#include "slots/SmallSlotJetModel.h"

#include "engine/ProductData.h"
#include "model/DesignState.h"
#include "model/PhysicalConstants.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

namespace orx::slots {

SmallSlotInputs smallSlotInputs(const model::DesignState& state, const SlotSelection& selection) {
    SmallSlotInputs in;
    in.type = selection.type;
    in.slots = selection.slots;
    in.supply = selection.supply;
    in.Vol = state.slot.Vol;
    in.to = state.to;
    in.tz = state.tz;
    in.H = state.spaceHeight;
    in.occupiedZone = state.occupiedZoneHeight;
    in.H1 = state.spaceHeight - state.occupiedZoneHeight;
    in.dl = state.slot.dl;
    in.X1 = state.slot.X1;
    in.X2 = state.slot.X2;
    in.nl = state.slot.nl;
    in.spaceLength = state.spaceLength;
    in.vH1 = state.vH1;
    in.Hw = state.slot.H;
    in.angle = wallJetAngle(selection.supply, state.slot.wallJetAngle);
    return in;
}

double wallJetAngle(int supply, double angle) {
    const double size = std::isfinite(angle) ? std::min(std::abs(angle), 60.0) : 0.0;
    if (supply == kCoolingWall) {
        return size;
    }
    return supply == kHeatingWall ? -size : 0.0;
}

double wallGap(const SmallSlotInputs& in) {
    return in.H - in.Hw - tform30::slotWidth(in.type) / 2.0;
}

bool isFreeWallJet(const SmallSlotInputs& in) {
    return wallGap(in) > kCoandaGap;
}

bool isSmallSlotHeating(const SmallSlotInputs& in) {
    return in.tz > in.To();
}

} // namespace orx::slots

namespace orx::slots::tform30 {

namespace {

// The single-precision arithmetic of these jets takes the constants as floats.
constexpr float kG = static_cast<float>(model::kGravity);
constexpr float kPi = static_cast<float>(model::kTabulatedPi);
// cos(60 degrees) of the ceiling jets, as the window computes it.
const float kCos60 = std::cos((1.0f / 3.0f) * kPi);
// Path steps of the trajectories, m, and the longest path traced.
constexpr float kWallStep = 0.05f;
constexpr float kInclinedStep = 0.025f;
constexpr double kLongestPath = 200.0;
// The vertical heating throw is searched in millimetres down to this depth.
constexpr int kLongestVerticalThrowSteps = 100000;
constexpr float kLowestThrowVelocity = 0.1f;

struct Node {
    float v;
    float alpha;
};

constexpr std::array<Node, 15> kCeilingNodes{{{0.1f, 0.4264f},
                                              {0.2f, 0.4162f},
                                              {0.3f, 0.4271f},
                                              {0.4f, 0.428f},
                                              {0.5f, 0.4518f},
                                              {0.6f, 0.4541f},
                                              {0.7f, 0.4744f},
                                              {0.8f, 0.4891f},
                                              {0.9f, 0.5018f},
                                              {1.0f, 0.5183f},
                                              {1.1f, 0.5329f},
                                              {1.2f, 0.5475f},
                                              {1.3f, 0.5621f},
                                              {1.4f, 0.5767f},
                                              {1.5f, 0.5913f}}};
constexpr std::array<Node, 9> kSl30CeilingNodes{{{0.2f, 0.7051f},
                                                 {0.3f, 0.5828f},
                                                 {0.4f, 0.549f},
                                                 {0.5f, 0.5348f},
                                                 {0.6f, 0.5023f},
                                                 {0.7f, 0.487f},
                                                 {0.8f, 0.4669f},
                                                 {0.9f, 0.4595f},
                                                 {1.0f, 0.4649f}}};
constexpr std::array<Node, 6> kSl10AlternateNodes{{{0.12f, 0.7038f},
                                                   {0.2f, 0.572f},
                                                   {0.25f, 0.4079f},
                                                   {0.32f, 0.3802f},
                                                   {0.42f, 0.4248f},
                                                   {0.48f, 0.3893f}}};
constexpr std::array<Node, 6> kSl20AlternateNodes{{{0.19f, 0.6466f},
                                                   {0.24f, 0.4628f},
                                                   {0.31f, 0.4601f},
                                                   {0.37f, 0.4162f},
                                                   {0.46f, 0.4315f},
                                                   {0.52f, 0.4141f}}};
constexpr std::array<Node, 6> kSl30AlternateNodes{{{0.12f, 0.9703f},
                                                   {0.19f, 0.6515f},
                                                   {0.24f, 0.5311f},
                                                   {0.31f, 0.5102f},
                                                   {0.37f, 0.5009f},
                                                   {0.45f, 0.5023f}}};

float readField(const engine::ProductData& data, const std::string& table, int row, int column) {
    return engine::singlePrecisionField(data, kSlotQuotientDatabase, table, row, column);
}

// "SL10-2_6": the quotient table of the model and slot count; two-sided
// supply blows half the slots to each side.
std::string quotientTable(const SmallSlotInputs& in) {
    static constexpr std::array<const char*, 3> kPrefixes{"SL10", "SL20", "SL30"};
    const bool twoSided = needsEvenSlots(in.type, in.supply);
    int arrangement = in.slots;
    if (twoSided && (in.slots == 2 || in.slots == 4)) {
        arrangement = in.slots / 2;
    }
    const std::size_t model = static_cast<std::size_t>(std::clamp(in.type, kSl10, kSl30));
    return std::string(kPrefixes[model]) + "-" + std::to_string(arrangement) + "_6";
}

// The exit velocity of the ceiling jets: the flow of a slot, and of each
// side's half in two-sided supply.
float ceilingVelocity(const SmallSlotInputs& in) {
    float u = static_cast<float>(velocityFactor(in.type)) * 0.001f * static_cast<float>(in.Vol);
    if (in.slots > 1) {
        u = u / std::sqrt(static_cast<float>(in.slots));
    }
    if (in.supply == kTwoSided) {
        u = u / std::sqrt(2.0f);
    }
    return u;
}

// The share of the air flow per metre that one slot of the wall jet blows.
float slotShare(int slots) {
    switch (slots) {
    case 2:
        return 0.5f;
    case 3:
        return 1.0f / 3.0f;
    case 4:
        return 0.25f;
    default:
        return 1.0f;
    }
}

float archimedes(const SmallSlotInputs& in, float w, float u) {
    const float To = static_cast<float>(in.To());
    return ((static_cast<float>(in.tz) - To) * kG * w / To) / u / u;
}

// The buoyancy term sqrt(A * (2.83 r - 1)) * vref added to `base`; a
// negative radicand is a point outside the model's range.
JetValue withBuoyancy(float base, float A, float r, float vref) {
    const float radicand = A * (2.83f * r - 1.0f);
    if (!(radicand >= 0.0f)) {
        return {kJetOutsideRange, base};
    }
    const float v = base + std::sqrt(radicand) * vref;
    if (!std::isfinite(v)) {
        return {kJetOutsideRange, base};
    }
    return {kJetValid, v};
}

bool hasFlow(const SmallSlotInputs& in) {
    return in.Vol > 0.0 && std::isfinite(in.Vol) && in.To() > 0.0;
}

float nodeVelocity(std::span<const Node> nodes, float vm, float H1) {
    const auto at = [H1](const Node& node) {
        return node.v * std::exp(-node.alpha * H1);
    };
    if (vm < nodes.front().v) {
        return at(nodes.front());
    }
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        if (vm < nodes[i + 1].v) {
            const float weight = (vm - nodes[i].v) / (nodes[i + 1].v - nodes[i].v);
            return at(nodes[i]) + (at(nodes[i + 1]) - at(nodes[i])) * weight;
        }
    }
    return at(nodes.back());
}

JetValue ceilingBetween(const engine::ProductData& data, const SmallSlotInputs& in, float constant,
                        std::span<const Node> nodes) {
    if (!hasFlow(in) || !(in.dl > 0.0) || !(in.H1 > 0.0)) {
        return {};
    }
    const float w0 = static_cast<float>(slotWidth(in.type));
    const float u = ceilingVelocity(in);
    const float half = static_cast<float>(in.dl) * 0.5f;
    const float vm = u * constant * kCos60 * std::sqrt(w0 / half);
    const float H1 = static_cast<float>(in.H1);
    const JetValue tq = Diffuser_TQ(data, in, half);
    const float A = std::abs(archimedes(in, w0, u) * static_cast<float>(tq.value)) / 0.2f;
    const float r = std::sqrt(H1 * 0.2f / w0);
    return withBuoyancy(nodeVelocity(nodes, vm, H1), A, r, vm);
}

JetValue byTheWall(const engine::ProductData& data, const SmallSlotInputs& in, double y, double x,
                   double share) {
    if (!hasFlow(in) || !(y >= 0.0) || !(x - y > 0.0)) {
        return {};
    }
    return ceilingJetVelocity(in, share, y, x, Diffuser_TQ(data, in, x - y).value);
}

// The exit velocity of the cooling wall jet: one slot's share of the flow.
float wallExitVelocity(const SmallSlotInputs& in) {
    return static_cast<float>(velocityFactor(in.type)) * 0.001f * static_cast<float>(in.Vol) *
           slotShare(in.slots);
}

// Height of the bent jet's centre line above the diffuser x metres out.
float trajectoryHeight(float x, float theta, float Ar, float w) {
    const float reach = (x / w) / std::cos(theta);
    return std::tan(theta) * x + std::sqrt(0.2f) * 0.09f * Ar * w * reach * reach * reach;
}

int firstStep(float w) {
    return static_cast<int>(std::ceil(6.666667f * (w / 0.2f)));
}

// How deep below the diffuser the boundary of a bent heating jet at the
// velocity `limit` reaches.
double throwDepth(const SmallSlotInputs& in, double angle, float step, float c, double limit) {
    if (!(limit > 0.0)) {
        return 0.0;
    }
    double depth = 0.0; // a jet that is slower than the limit from the start throws nothing
    TrajectoryPoint previous;
    for (const TrajectoryPoint& point : trajectory(in, angle, step, c, limit, kLongestPath)) {
        const float d =
            std::sqrt(std::log(static_cast<float>(point.v) / static_cast<float>(limit)) * 0.5f);
        const float phi = std::atan2(static_cast<float>(point.y - previous.y),
                                     static_cast<float>(point.x - previous.x));
        const float below =
            -(static_cast<float>(point.y) - std::cos(phi) * 0.2f * static_cast<float>(point.s) * d);
        depth = std::max(depth, static_cast<double>(below));
        previous = point;
    }
    return depth;
}

ThrowValue bentThrows(const SmallSlotInputs& in, double angle, float step, float c) {
    if (!hasFlow(in) || !isSmallSlotHeating(in)) {
        return {};
    }
    ThrowValue result;
    result.status = kJetValid;
    result.h1 = throwDepth(in, angle, step, c, in.vH1);
    result.h1max = throwDepth(in, angle, step, c, kLowestThrowVelocity);
    return result;
}

} // namespace

double slotWidth(int type) {
    switch (type) {
    case kSl20:
        return 0.026;
    case kSl30:
        return 0.0075;
    default:
        return 0.015;
    }
}

double velocityFactor(int type) {
    switch (type) {
    case kSl20:
        return 73.52941176470588;
    case kSl30:
        return 219.34634788330777;
    default:
        return 108.69565217391305;
    }
}

JetValue Diffuser_TQ(const engine::ProductData& data, const SmallSlotInputs& in, double x) {
    const std::string table = quotientTable(in);
    const int row = in.supply == kAlternateSided || in.supply == kTwoThirdsOneThird ? 1 : 0;
    const float at = std::clamp(std::isfinite(x) ? static_cast<float>(x) : 1.0f, 1.0f, 10.0f);
    const int bracket = std::min(static_cast<int>(at) - 1, 8);
    const float node = static_cast<float>(bracket + 1);
    const float from = readField(data, table, row, bracket);
    const float to = readField(data, table, row, bracket + 1);
    return {kJetValid, from + (to - from) * (at - node) / 1.0f};
}

JetValue Diffuser_Cooling_vH1(const engine::ProductData& data, const SmallSlotInputs& in) {
    if (in.type == kSl30) {
        return ceilingBetween(data, in, 3.5f, kSl30CeilingNodes);
    }
    return ceilingBetween(data, in, 3.5f, kCeilingNodes);
}

JetValue Diffuser_Coolalt3_vH1(const engine::ProductData& data, const SmallSlotInputs& in) {
    switch (in.type) {
    case kSl20:
        return ceilingBetween(data, in, 1.75f, kSl20AlternateNodes);
    case kSl30:
        return ceilingBetween(data, in, 1.75f, kSl30AlternateNodes);
    default:
        return ceilingBetween(data, in, 1.75f, kSl10AlternateNodes);
    }
}

JetValue Diffuser_Cooling_vL(const engine::ProductData& data, const SmallSlotInputs& in, double y,
                             double x) {
    return byTheWall(data, in, y, x, 3.5);
}

JetValue Diffuser_Coolalt_vL(const engine::ProductData& data, const SmallSlotInputs& in, double y,
                             double x) {
    return byTheWall(data, in, y, x, 1.75);
}

JetValue Diffuser_CoolLeft_vL(const engine::ProductData& data, const SmallSlotInputs& in, double y,
                              double x) {
    return byTheWall(data, in, y, x, 0.66666 * 3.5);
}

JetValue Diffuser_CoolRight_vL(const engine::ProductData& data, const SmallSlotInputs& in, double y,
                               double x) {
    return byTheWall(data, in, y, x, 0.33333 * 3.5);
}

SlotJetExit trajectoryExit(const SmallSlotInputs& in) {
    const float w0 = static_cast<float>(slotWidth(in.type));
    const float u0 =
        static_cast<float>(velocityFactor(in.type)) * 0.001f * static_cast<float>(in.Vol);
    if (in.slots <= 1) {
        return {w0, u0};
    }
    return {std::sqrt(static_cast<float>(in.slots)) * w0, u0 * slotShare(in.slots)};
}

WallJetValue Diffuser_Wall_vH1(const SmallSlotInputs& in) {
    const float drop = static_cast<float>(in.Hw - in.occupiedZone);
    if (!hasFlow(in) || !(drop > 0.0f)) {
        return {};
    }
    const SlotJetExit exit = trajectoryExit(in);
    const float Ar = archimedes(in, exit.w, exit.u);
    const float theta = static_cast<float>(in.angle) * (1.0f / 180.0f) * kPi;
    const float dt = static_cast<float>(in.tz - in.To());
    const int steps = static_cast<int>(kLongestPath / kWallStep);
    WallJetValue result;
    bool done = false;
    bool inside = false;
    float s = 0.0f;
    float xPrevious = 0.0f;
    float yPrevious = 0.0f;
    for (int k = firstStep(exit.w), n = 0; std::abs(yPrevious) <= drop && !done && n < steps;
         ++k, ++n) {
        const float x = static_cast<float>(k) * kWallStep;
        const float y = trajectoryHeight(x, theta, Ar, exit.w);
        if (std::abs(y) <= drop) {
            s += std::sqrt((x - xPrevious) * (x - xPrevious) + (y - yPrevious) * (y - yPrevious));
            result.v = std::sqrt((exit.w / 0.2f) / s) * exit.u;
            result.dT = dt * std::sqrt((exit.w * 3.0f * 0.25f / 0.2f) / s);
            result.path = s;
            inside = true;
            if (static_cast<float>(in.spaceLength) < x) {
                done = true;
            }
        }
        xPrevious = x;
        yPrevious = y;
    }
    const bool reachedZone = std::abs(yPrevious) > drop;
    result.status = inside && reachedZone && !done ? kJetValid : kJetNotValid;
    return result;
}

WallJetValue Diffuser_Wall_vL(const engine::ProductData& data, const SmallSlotInputs& in, double y,
                              double x) {
    if (!hasFlow(in) || !(y >= 0.0) || !(x - y > 0.0)) {
        return {};
    }
    return wallCoandaVelocity(in, y, x, Diffuser_TQ(data, in, x - y).value);
}

JetValue ceilingJetVelocity(const SmallSlotInputs& in, double share, double y, double x,
                            double tq) {
    if (!hasFlow(in) || !(y >= 0.0) || !(x - y > 0.0)) {
        return {};
    }
    const float w0 = static_cast<float>(slotWidth(in.type));
    const float u = ceilingVelocity(in);
    const float constant = static_cast<float>(share);
    const float horizontal = static_cast<float>(x - y);
    const float v0 = u * constant * kCos60 * std::sqrt(w0 / static_cast<float>(x));
    const float A = std::abs(archimedes(in, w0, u) * static_cast<float>(tq)) / 0.2f;
    const float r = std::sqrt(static_cast<float>(y) * 0.2f / w0);
    return withBuoyancy(v0, A, r, u * constant * kCos60 * std::sqrt(w0 / horizontal));
}

double ceilingJetIsothermal(const SmallSlotInputs& in, double share, double s) {
    const float w0 = static_cast<float>(slotWidth(in.type));
    return ceilingVelocity(in) * static_cast<float>(share) * kCos60 *
           std::sqrt(w0 / static_cast<float>(s));
}

WallJetValue wallCoandaVelocity(const SmallSlotInputs& in, double y, double x, double tq) {
    if (!hasFlow(in) || !(y >= 0.0) || !(x - y > 0.0)) {
        return {};
    }
    const float w = static_cast<float>(slotWidth(in.type));
    const float u = wallExitVelocity(in);
    const float xf = static_cast<float>(x);
    const float horizontal = static_cast<float>(x - y);
    const float A = std::abs(archimedes(in, w, u) * static_cast<float>(tq)) / 0.2f;
    const float r = std::sqrt(static_cast<float>(y) * 0.2f / w);
    const JetValue v =
        withBuoyancy(u * 3.5f * std::sqrt(w / xf), A, r, u * 3.5f * std::sqrt(w / horizontal));
    WallJetValue result;
    result.status = v.status;
    result.v = v.value;
    result.dT = static_cast<float>(in.tz - in.To()) * std::sqrt((w * 3.0f * 0.5f / 0.2f) / xf);
    result.path = x;
    return result;
}

double wallCoandaIsothermal(const SmallSlotInputs& in, double s) {
    const float w = static_cast<float>(slotWidth(in.type));
    return wallExitVelocity(in) * 3.5f * std::sqrt(w / static_cast<float>(s));
}

JetValue verticalHeatingVelocity(const SmallSlotInputs& in, double x) {
    if (!hasFlow(in) || !(x > 0.0)) {
        return {};
    }
    const SlotJetExit exit = trajectoryExit(in);
    const float b = exit.w / 0.15f;
    const float Ar = std::abs(archimedes(in, exit.w, exit.u));
    const float xf = static_cast<float>(x);
    const float radicand = (Ar / 0.15f) * (2.83f * std::sqrt(xf / b) - 1.0f);
    if (!(radicand >= 0.0f)) {
        return {kJetOutsideRange, std::sqrt(b / xf) * exit.u};
    }
    return {kJetValid, std::sqrt(b / xf) * exit.u - std::sqrt(radicand) * exit.u};
}

ThrowValue Diffuser_HeatingVertical_h1(const SmallSlotInputs& in) {
    if (!hasFlow(in) || !isSmallSlotHeating(in)) {
        return {};
    }
    const SlotJetExit exit = trajectoryExit(in);
    const float Ar = archimedes(in, exit.w, exit.u);
    ThrowValue result;
    result.status = kJetValid;
    result.h1max = exit.w / std::pow(std::abs(Ar), 0.66666f);
    const float b = exit.w / 0.15f;
    const int first = static_cast<int>(std::ceil(1000.0f * b));
    result.h1 = 0.0;
    for (int m = first; m < first + kLongestVerticalThrowSteps; ++m) {
        const float x = static_cast<float>(m) * 0.001f;
        const JetValue v = verticalHeatingVelocity(in, x);
        if (v.status != kJetValid || !(v.value >= in.vH1)) {
            break;
        }
        result.h1 = x;
    }
    if (!std::isfinite(result.h1max)) {
        result.status = kJetOutsideRange;
    }
    return result;
}

ThrowValue Diffuser_Heating2Sided_h1(const SmallSlotInputs& in) {
    return bentThrows(in, -60.0, kInclinedStep, 0.7071f);
}

ThrowValue Diffuser_HeatingInclined_h1(const SmallSlotInputs& in) {
    return bentThrows(in, -60.0, kInclinedStep, 0.5f);
}

ThrowValue Diffuser_HeatingWallJet_h1(const SmallSlotInputs& in) {
    return bentThrows(in, in.angle, kWallStep, 1.0f);
}

std::vector<TrajectoryPoint> trajectory(const SmallSlotInputs& in, double angle, double step,
                                        double c, double slowest, double longest) {
    std::vector<TrajectoryPoint> points;
    if (!hasFlow(in) || !(step > 0.0)) {
        return points;
    }
    const SlotJetExit exit = trajectoryExit(in);
    const float Ar = archimedes(in, exit.w, exit.u);
    const float b = exit.w / 0.2f;
    const float theta = static_cast<float>(angle) * (1.0f / 180.0f) * kPi;
    const float stepf = static_cast<float>(step);
    const int steps = static_cast<int>(std::ceil(longest / step));
    float s = 0.0f;
    float xPrevious = 0.0f;
    float yPrevious = 0.0f;
    for (int k = firstStep(exit.w), n = 0; n < steps; ++k, ++n) {
        const float x = static_cast<float>(k) * stepf;
        const float y = trajectoryHeight(x, theta, Ar, exit.w);
        s += std::sqrt((x - xPrevious) * (x - xPrevious) + (y - yPrevious) * (y - yPrevious));
        const float v = static_cast<float>(c) * exit.u * std::sqrt(b / s);
        if (!(v >= static_cast<float>(slowest)) || !std::isfinite(y)) {
            break;
        }
        points.push_back({x, y, s, v});
        xPrevious = x;
        yPrevious = y;
    }
    return points;
}

JetValue separationDistance(const SmallSlotInputs& in) {
    const bool ceilingMode = in.supply == kOneSided || in.supply == kTwoSided ||
                             in.supply == kAlternateSided || in.supply == kCoolingWall;
    if (!ceilingMode || !hasFlow(in) || !(in.tz < in.To())) {
        return {};
    }
    const double w0 = slotWidth(in.type);
    const double u = in.supply == kCoolingWall ? static_cast<double>(wallExitVelocity(in))
                                               : static_cast<double>(ceilingVelocity(in));
    const double Ar = ((in.tz - in.To()) * model::kGravity * w0 / in.To()) / u / u;
    const double distance = 2.5 * w0 / std::pow(std::abs(Ar), 0.66666);
    if (!std::isfinite(distance)) {
        return {kJetOutsideRange, 0.0};
    }
    return {kJetValid, distance};
}

} // namespace orx::slots::tform30
