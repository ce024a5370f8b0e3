#pragma once

#include "diffusers/DiffuserCatalogue.h"
#include "placement/CeilingGrid.h"

namespace orx::model {
struct DesignState;
}

namespace orx::diffusers {

// The names of the functions and their values (Diffuser_Cooling_vH1, dtL, tq,
// Ld, u0, r0, b0) follow the models' own notation, so that each function can
// be read against the formula it evaluates.

// What the jets of the placed diffusers depend on, read from the design
// state when a result window computes.
struct DiffuserJetInputs : placement::CeilingGrid {
    int type = 0;
    std::size_t size = 0;      // index within the model's size list
    double Vol = 0.0;          // air flow per diffuser, l/s
    double q = 0.0;            // the same in m3/h
    double To = 0.0;           // to + 273, K
    double tz = 0.0;           // K
    double dt = 0.0;           // tz - To, negative when cooling, K
    double H = 0.0;            // space height, m
    double h = 0.0;            // occupied zone above the floor, m
    double H1 = 0.0;           // H - h, m
    double regulation = 100.0; // the model's working regulation, %

    static DiffuserJetInputs of(const model::DesignState& state);
};

// A result of an engineering function: status 0 and its value, or a
// non-zero status and no value.
struct DiffuserValue {
    int status = 1;
    float value = 0.0f;

    bool valid() const { return status == 0; }

    // The value in single precision, or a failure where it is not a finite
    // number: no NaN or infinity reaches a line.
    static DiffuserValue finite(double value);
    static DiffuserValue failed() { return {}; }
};

// The wall the results by the wall are computed for: the nearer of the two
// short walls. On a tie the regression family takes the left wall (X1), the
// wall-jet family the right one (X2); the printed labels name that wall.
struct NearerWall {
    double X = 0.0;
    int wall = 1; // 1: left wall, X1; 2: right wall, X2
};
NearerWall nearerWall(const DiffuserJetInputs& in);

// The regression family: v = F1(s) F2 exp(-k x^p) for the velocities and
// dtX = exp(-k x^p) Fd 0.1 dt for the temperature differences, x being the
// length of the jet path and s the spacing argument (dl between diffusers,
// the wall distance X by the wall), with coefficients per model and size.
namespace rx20cc {
DiffuserValue Diffuser_Cooling_vH1(const DiffuserJetInputs& in, double x, double s);
DiffuserValue Diffuser_Cooling_vL(const DiffuserJetInputs& in, double x, double s);
DiffuserValue Diffuser_Cooling_dtH1(const DiffuserJetInputs& in, double x, double s);
DiffuserValue Diffuser_Cooling_dtL(const DiffuserJetInputs& in, double x, double s);
DiffuserValue Diffuser_Cooling_Ld(const DiffuserJetInputs& in);
} // namespace rx20cc

namespace rx30cc {
DiffuserValue Diffuser_Cooling_vH1(const DiffuserJetInputs& in, double x, double s);
DiffuserValue Diffuser_Cooling_vL(const DiffuserJetInputs& in, double x, double s);
DiffuserValue Diffuser_Cooling_dtH1(const DiffuserJetInputs& in, double x, double s);
DiffuserValue Diffuser_Cooling_dtL(const DiffuserJetInputs& in, double x, double s);
DiffuserValue Diffuser_Cooling_Ld(const DiffuserJetInputs& in);
} // namespace rx30cc

namespace rx70 {
// The flow relative to the largest flow of the size at the working
// regulation, (q / 3600) / Qmax.
double relativeFlow(const DiffuserJetInputs& in);
DiffuserValue Diffuser_Cooling_vH1(const DiffuserJetInputs& in, double x, double s);
DiffuserValue Diffuser_Cooling_vL(const DiffuserJetInputs& in, double x, double s);
DiffuserValue Diffuser_Cooling_dtH1(const DiffuserJetInputs& in, double x, double s);
DiffuserValue Diffuser_Cooling_dtL(const DiffuserJetInputs& in, double x, double s);
DiffuserValue Diffuser_Cooling_Ld(const DiffuserJetInputs& in);
} // namespace rx70

// The separation point is reported from this distance on, m.
inline constexpr double kLeastReportedSeparation = 1.5;

// The wall-jet family: a radial wall jet along the ceiling,
// u(x) = cj u0 sqrt(cos(pi/6) r0 b0 / x / (x - r0)), with a buoyancy term
// from the Archimedes number where the jet turns down.

// Per-size values of a wall-jet model; the RX-30 vL functions use their own
// slot height b0Wall.
struct WallJetSize {
    float inverseAeff = 0.0f; // 1 / m2
    float Aeff = 0.0f;        // m2
    float r0 = 0.0f;          // m
    float b0 = 0.0f;          // m
    float b0Wall = 0.0f;      // m
};
const WallJetSize& wallJetSize(int type, std::size_t size);

// Effective outlet velocity u0 = (Vol / 1000) / Aeff, m/s.
double effectiveVelocity(const DiffuserJetInputs& in);

namespace cq10 {
DiffuserValue Diffuser_tq(const DiffuserJetInputs& in, double x);
DiffuserValue Diffuser_Cooling_vH1(const DiffuserJetInputs& in);
DiffuserValue Diffuser_Cooling_vL(const DiffuserJetInputs& in, double X, double y);
} // namespace cq10

namespace rx10 {
DiffuserValue Diffuser_tq(const DiffuserJetInputs& in, double x);
DiffuserValue Diffuser_Cooling_vH1(const DiffuserJetInputs& in);
DiffuserValue Diffuser_Cooling_vL(const DiffuserJetInputs& in, double X, double y);
} // namespace rx10

namespace rx30 {
// Fails below 0.1 m.
DiffuserValue Diffuser_tq(const DiffuserJetInputs& in, double x);
DiffuserValue Diffuser_Cooling_vH1(const DiffuserJetInputs& in);
DiffuserValue Diffuser_Cooling_vL(const DiffuserJetInputs& in, double X, double y);
// The ratio r of the base-velocity curves from the air flow (l/s), the
// spacing dl and the broad-side spacing db; fails outside the flow
// breakpoints of the size. Size 625 uses the 600 function.
DiffuserValue Diffuser_300_rval(double Vol, double dl, double db);
DiffuserValue Diffuser_400_rval(double Vol, double dl, double db);
DiffuserValue Diffuser_500_rval(double Vol, double dl, double db);
DiffuserValue Diffuser_600_rval(double Vol, double dl, double db);
} // namespace rx30

// The wall jet's velocity at radial distance x from the diffuser centre
// (model by in.type, b0 the slot height of the function asking); fails for
// x <= r0, no outlet velocity or a negative radicand.
DiffuserValue wallJetVelocity(const DiffuserJetInputs& in, double x, double b0);

// The operations of a model's family, chosen by the model; the Results page
// and the chart both go through them.
struct RegressionOperations {
    DiffuserValue (*vH1)(const DiffuserJetInputs& in, double x, double s);
    DiffuserValue (*vL)(const DiffuserJetInputs& in, double x, double s);
    DiffuserValue (*dtH1)(const DiffuserJetInputs& in, double x, double s);
    DiffuserValue (*dtL)(const DiffuserJetInputs& in, double x, double s);
    DiffuserValue (*Ld)(const DiffuserJetInputs& in);
};
// For RX-20 CC, RX-30 CC and RX-70; any other type gets the RX-70's.
const RegressionOperations& regressionOperations(int type);

struct WallJetOperations {
    DiffuserValue (*tq)(const DiffuserJetInputs& in, double x);
    DiffuserValue (*vH1)(const DiffuserJetInputs& in);
    DiffuserValue (*vL)(const DiffuserJetInputs& in, double X, double y);
};
// For CQ-10, RX-10 and RX-30; any other type gets the RX-30's.
const WallJetOperations& wallJetOperations(int type);

} // namespace orx::diffusers
