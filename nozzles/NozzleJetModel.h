#pragma once

#include "engine/JetCases.h"
#include "engine/JetKernel.h"

#include <vector>

namespace orx::model {
struct DesignState;
}

namespace orx::nozzles {

// What the jet of one nozzle depends on, in the units of the design state,
// with the outlet values of the selected type and size.
struct NozzleJetInputs {
    int supply = 0;       // the arrangement, 0..4
    double L = 0.0;       // space length, m
    double Hs = 0.0;      // space height, m
    double hoz = 0.0;     // occupied zone above the floor, m
    double H = 0.0;       // height of the nozzle or of the duct centre, m
    double d0 = 0.0;      // outlet diameter, m
    double A0 = 0.0;      // effective outlet area, m2
    double m = 0.0;       // decay constant of the model
    double Vol = 0.0;     // air flow of one nozzle, l/s
    double alpha = 0.0;   // jet angle, degrees
    double beta = 0.0;    // installation angle on the duct, degrees
    double D = 0.0;       // duct diameter, m
    double X1 = 0.0;      // distance of the duct or ceiling row from the left wall, m
    double ductGap = 0.0; // distance between two opposite ducts, m
    double to = 0.0;      // optimal operative temperature, degC
    double tz = 0.0;      // supply air temperature, K
    double vp = 0.0;      // permissible mean air velocity, m/s
};

NozzleJetInputs nozzleJetInputs(const model::DesignState& state);

// The round jet of a wall or duct nozzle on the shared jet kernel: from the
// nozzle in the supply wall, or from the outlet on the duct surface at
// (X1 + D/2 cos beta, H + D/2 sin beta) at the angle beta + alpha.
engine::JetSetting roundJetSetting(const NozzleJetInputs& in);

// Where two opposed jets meet: the middle of the space for walls, the
// middle between the ducts for ducts.
double meetingPlane(const NozzleJetInputs& in);

// Which case of the model produced the velocities.
enum class NozzleJetCase {
    none,
    reachesCeiling, // cooling, wall or duct: code 1
    downWallAfterCeiling,
    downWall,
    lowMounting,
    toFloor,
    opposedMeet,
    opposedReachCeiling, // cooling, opposite: code 1
    opposedFall,
    heatingAlongFloor,
    heatingDownWall,
    heatingUnderCeiling,
    heatingReachesFloor,   // heating, wall or duct: code 1
    opposedHeatingBlocked, // heating, opposite: code 1
    opposedHeatingMeet,
    ceilingCooling,
    ceilingHeating,
    ceilingHeatingFloor,
};

// Code 0 results valid, 1 no velocity results.
using NozzleJetVelocities = engine::CaseVelocities<NozzleJetCase>;

// The operations of the wall and duct windows. Each one returns code 1 when
// the jet cannot be computed (no air flow, an area of 0) or a result would
// not be a finite number.
NozzleJetVelocities Calculate_Cooling_vel(const NozzleJetInputs& in);
NozzleJetVelocities Calculate_Cooling_OppJets_vel(const NozzleJetInputs& in);
NozzleJetVelocities Calculate_Heating_vel(const NozzleJetInputs& in);
NozzleJetVelocities Calculate_Heating_OppJets_vel(const NozzleJetInputs& in);

// The operations of the ceiling window: the jet blown down from the ceiling.
namespace ceiling {
NozzleJetVelocities Calculate_Cooling_vel(const NozzleJetInputs& in);
NozzleJetVelocities Calculate_Heating_vel(const NozzleJetInputs& in);

struct Throw {
    int code = 1; // 0 valid; 1 the jet reaches the floor, no throw
    float h1 = 0.0f;
    float h1max = 0.0f;
};
Throw Calculate_Heating_maxthrow(const NozzleJetInputs& in);
} // namespace ceiling

// The marks of a cooled ceiling jet as it reaches the floor level: the
// centre line below the floor, and each boundary at the permissible
// velocity below the floor while still inside the walls. The jet is free of
// the walls only with all three; otherwise it impinges on a wall, which the
// model does not cover.
struct ImpingementMarks {
    bool centreBelowFloor = false;
    bool firstBoundaryWithinRightWall = false;
    bool secondBoundaryWithinLeftWall = false;

    bool freeOfWalls() const {
        return centreBelowFloor && firstBoundaryWithinRightWall && secondBoundaryWithinLeftWall;
    }
};
ImpingementMarks ceilingJetImpingementMarks(const NozzleJetInputs& in);

// The operation the Results page calls, by the arrangement and the sign of
// the temperature difference (0 counts as cooling). A cooled ceiling jet
// that impinges on a wall gives code 1.
NozzleJetVelocities calculateNozzleJetVelocities(const NozzleJetInputs& in);

// Whether the supply is warmer than the room.
bool isHeating(const NozzleJetInputs& in);

// One computed point of the ceiling jet's centre line, in the frame of the
// nozzle: x across the space from the nozzle, y up from the ceiling (so at
// the height Hs + y), with the path length, the centreline velocity and the
// local direction.
struct CeilingJetPoint {
    float x = 0.0f;
    float y = 0.0f;
    float s = 0.0f;
    float v = 0.0f;
    float theta = 0.0f; // rad
};

// The centre line the chart draws: the cooling jet while it is faster than
// 0.1 m/s down to the floor, the heating jet while it is at least the
// permissible velocity.
std::vector<CeilingJetPoint> ceilingJetPath(const NozzleJetInputs& in);

} // namespace orx::nozzles
