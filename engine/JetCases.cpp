#include "engine/JetCases.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <vector>

namespace orx::engine {

namespace {

constexpr float kCoandaExponent = 0.15f;
constexpr int kLoweringsToMinusOne = 115;
constexpr int kLoweringsToZero = 15;

constexpr bool kStrict = true;
constexpr bool kAtLeast = false;

// The last step before the opposite wall, where the jet turns down it.
struct WallReference {
    float b = 0.0f;
    double z = 0.0;
    float theta = 0.0f;
    float v = 0.0f;
};

WallReference wallReference(const JetKernel& k, bool strict, float K, float Ar) {
    const double L = k.setting().L;
    std::optional<JetStep> last;
    // The steps go forward in x, so none after the first at the wall counts.
    k.scan<false>(kJetScanLimit, strict, K, Ar, [&](const JetStep& st) {
        if (!(k.roomX(st) < L)) {
            return false;
        }
        if (st.v >= kJetScanLimit) {
            last = st;
        }
        return true;
    });
    WallReference ref;
    if (last) {
        last->theta = JetKernel::direction(*last);
        ref = {k.halfWidth(*last), k.height(*last), last->theta, last->v};
    }
    return ref;
}

// The velocity of the last step at or above a height.
float lastVelocityAtOrAbove(const JetKernel& k, double height, bool strict, float K, float Ar) {
    float v = 0.0f;
    k.scan<false>(kJetScanLimit, strict, K, Ar, [&](const JetStep& st) {
        if (k.height(st) >= height) {
            v = st.v;
        }
        return true;
    });
    return v;
}

} // namespace

float cappedBy(float limit, double value) {
    if (std::isnan(value)) {
        return static_cast<float>(value);
    }
    return static_cast<float>(value < limit ? value : limit);
}

float largerOf(float a, float b) {
    if (std::isnan(a) || std::isnan(b)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    return a > b ? a : b;
}

double fall(double vm, double dz) {
    const auto e = [dz](double k) {
        return std::exp(-k * dz);
    };
    struct Node {
        double v;
        double g;
        double factor; // 1 / spacing to the next node
    };
    const Node nodes[] = {
        {0.2, 0.2 * e(1), 10},
        {0.3, 0.3 * e(1), 10},
        {0.4, 0.4 * e(1), 10},
        {0.5, 0.45224 * e(1.079295867376124) + 0.04763, 10},
        {0.6, 0.55145 * e(0.9781864423359092) + 0.04816, 5},
        {0.8, 0.73255 * e(0.9377784029633799) + 0.06674, 5},
        {1.0, 0.92392 * e(0.88606136861039) + 0.07521, 5},
        {1.2, 1.1157 * e(0.858833532296435) + 0.0831, 3.3333333},
        {1.5, 1.40358 * e(0.7674655983545537) + 0.08977, 2},
        {2.0, 1.9062 * e(0.6238303181534622) + 0.09244, 2},
        {2.5, 2.39104 * e(0.5954046667817783) + 0.10672, 0},
    };
    if (vm < nodes[0].v) {
        return nodes[0].g;
    }
    for (std::size_t i = 0; i + 1 < std::size(nodes); ++i) {
        if (vm < nodes[i + 1].v) {
            return nodes[i].g + (vm - nodes[i].v) * (nodes[i + 1].g - nodes[i].g) * nodes[i].factor;
        }
    }
    return (vm - 0.10896) * e(0.5954046667817783) + 0.10672;
}

float CoandaFactor::at(float c) const {
    return ratio ? static_cast<float>(std::pow(*ratio, static_cast<double>(c))) : 1.0f;
}

int CoandaFactor::mostLowerings() const {
    return ratio && *ratio < 1.0 ? kLoweringsToMinusOne : kLoweringsToZero;
}

float lowerCoandaExponent(const JetKernel& k, const BoundaryTest& beyond,
                          const CoandaFactor& factor, float Ar, float laterAr) {
    // The trajectories the search walks while the boundary stays beyond,
    // in order.
    std::vector<JetKernel::Bend> bends;
    float c = kCoandaExponent;
    bends.push_back({factor.at(c), Ar});
    for (int lowered = 0; lowered < factor.mostLowerings(); ++lowered) {
        const JetKernel::Bend used = bends.back();
        const float nextC = static_cast<float>(c - 0.01);
        const float nextK = factor.at(nextC);
        const bool sameTrajectory =
            laterAr == used.Ar && (nextK == used.K || (laterAr == 0.0f && used.Ar == 0.0f));
        if (sameTrajectory) {
            break;
        }
        c = nextC;
        bends.push_back({nextK, laterAr});
    }
    // Each of them but a last one reached by lowering to the bound is
    // tested; the first whose boundary is no longer beyond ends the search.
    const int tested = std::min(static_cast<int>(bends.size()), factor.mostLowerings());
    for (int first = 0; first < tested;) {
        const int count = first == 0 ? 1 : std::min(JetKernel::kTrajectoryLanes, tested - first);
        bool found[JetKernel::kTrajectoryLanes];
        JetStep last[JetKernel::kTrajectoryLanes];
        k.lastStepsAtLeast(kJetBoundaryLimit, &bends[static_cast<std::size_t>(first)], count, found,
                           last);
        for (int i = 0; i < count; ++i) {
            std::optional<JetStep> step;
            if (found[i]) {
                step = last[i];
                step->theta = JetKernel::direction(*step);
            }
            if (!beyond(step)) {
                return bends[static_cast<std::size_t>(first + i)].K;
            }
        }
        first += count;
    }
    return bends.back().K;
}

bool lowerBoundaryAboveCeiling(const JetKernel& k, const std::optional<JetStep>& last) {
    float yl = 0.0f;
    if (last) {
        yl = static_cast<float>(last->y -
                                std::cos(last->theta) * k.radius(*last, kJetBoundaryLimit));
    }
    return k.setting().H + yl > k.setting().Hs;
}

SurfaceReached firstSurfaceReached(const JetKernel& k) {
    const JetSetting& in = k.setting();
    SurfaceReached reached;
    k.scan<false>(kJetScanLimit, kAtLeast, [&](const JetStep& st) {
        const double z = k.height(st);
        const double x = k.roomX(st);
        reached.ceiling = z > in.Hs && x < in.L;
        reached.floor = z < 0.0 && x < in.L;
        reached.wall = z > 0.0 && z < in.Hs && x > in.L;
        return !(reached.ceiling || reached.floor || reached.wall);
    });
    return reached;
}

bool boundaryTouchesCeiling(const JetKernel& k) {
    const JetSetting& in = k.setting();
    bool contact = false;
    k.scan<false>(kJetScanLimit, kAtLeast, [&](const JetStep& st) {
        if (st.v >= kJetBoundaryLimit &&
            !(k.height(st) + k.radiusBound(st, kJetBoundaryLimit) <= in.Hs)) {
            const double r = k.radius(st, kJetBoundaryLimit);
            const float theta = JetKernel::direction(st);
            if (k.height(st) + r * std::cos(theta) > in.Hs &&
                k.roomX(st) - r * std::sin(theta) < in.L) {
                contact = true;
            }
        }
        return !contact;
    });
    return contact;
}

ZoneVelocities coolingJetDownWallAfterCeiling(const JetKernel& k) {
    const JetSetting& in = k.setting();
    bool apex = false;
    float ra = 0.0f;
    float ya = 0.0f;
    k.scan<false>(kJetBoundaryLimit, kAtLeast, [&](const JetStep& st) {
        if (st.v >= kJetBoundaryLimit && in.angle > 0 && JetKernel::pointsLevelOrDown(st)) {
            ra = k.radius(st, kJetBoundaryLimit);
            ya = st.y;
            apex = true;
            return false;
        }
        return true;
    });
    CoandaFactor factor;
    if (const double clearance = in.Hs - in.H - ya;
        in.angle > 0 && apex && clearance > 0 && ra > 0) {
        factor.ratio = clearance / ra;
    }
    const auto beyond = [&k](const std::optional<JetStep>& last) {
        return lowerBoundaryAboveCeiling(k, last);
    };
    const float Ar = k.Ar();
    const float K = lowerCoandaExponent(k, beyond, factor, Ar, Ar);
    const WallReference ref = wallReference(k, kStrict, K, Ar);
    const WallJet wj(ref.b, ref.theta, ref.v, std::cos(kJetHalfPi - std::fabs(ref.theta)));
    ZoneVelocities out;
    out.vH1 = ref.z <= in.hoz ? lastVelocityAtOrAbove(k, in.hoz, kStrict, K, Ar)
                              : cappedBy(ref.v, wj.at(ref.z - in.hoz));
    out.vH2 = ref.z <= 0.0 ? lastVelocityAtOrAbove(k, 0.0, kStrict, K, Ar)
                           : cappedBy(ref.v, wj.at(ref.z));
    return out;
}

ZoneVelocities coolingJetDownWall(const JetKernel& k) {
    const JetSetting& in = k.setting();
    const WallReference ref = wallReference(k, kAtLeast, 1.0f, k.Ar());
    const WallJet wj(ref.b, ref.theta, ref.v, std::cos(kJetHalfPi - std::fabs(ref.theta)));
    ZoneVelocities out;
    out.vH1 = ref.z <= in.hoz ? lastVelocityAtOrAbove(k, in.hoz, kAtLeast, 1.0f, k.Ar())
                              : cappedBy(ref.v, wj.at(ref.z - in.hoz));
    if (ref.z > 0.0) {
        out.vH2 = cappedBy(ref.v, wj.at(ref.z));
    }
    return out;
}

ZoneVelocities coolingJetFromLowMounting(const JetKernel& k, double throwLength) {
    const JetSetting& in = k.setting();
    const JetShape& shape = in.shape;
    const double L = throwLength;
    const double vl = 1.35 * k.u0() * (shape.outletSize / shape.spread) / L * shape.aspect;
    const double wl = 3.0 * shape.outletSize * 0.25 / shape.spread / L * shape.aspect;
    ZoneVelocities out;
    if (vl > 0.1) {
        const float b =
            static_cast<float>(0.5 * shape.spread * L * std::sqrt(0.5 * std::log(10 * vl)));
        const WallJet wj(b, 0.0f, static_cast<float>(vl), std::cos(kJetHalfPi));
        const auto velocity = [&](double d) {
            return static_cast<float>(
                wj.at(d) +
                0.25 * vl *
                    std::sqrt((std::fabs(k.Ar() * wl) / shape.spread) *
                              (2.83 * std::sqrt(d * shape.spread / std::sqrt(in.area)) - 1)));
        };
        out.vH1 = velocity(in.Hs - in.hoz);
        out.vH2 = velocity(in.Hs);
    }
    return out;
}

ZoneVelocities fallingJet(const JetKernel& k) {
    const JetSetting& in = k.setting();
    ZoneVelocities out;
    k.scan<false>(kJetScanLimit, kStrict, [&](const JetStep& st) {
        if (k.height(st) > in.hoz) {
            out.vH1 = st.v;
        }
        if (k.height(st) > 0.0) {
            out.vH2 = st.v;
        }
        return true;
    });
    return out;
}

OpposedJetsReach opposedCoolingJetsReach(const JetKernel& k, double meetingX) {
    const JetSetting& in = k.setting();
    OpposedJetsReach reach;
    k.scan<false>(kJetScanLimit, kAtLeast, [&](const JetStep& st) {
        if (k.roomX(st) > meetingX && k.height(st) >= 0.0) {
            reach.meet = true;
        }
        if (k.roomX(st) < meetingX && k.height(st) >= in.Hs) {
            reach.ceiling = true;
        }
        // Beyond the meeting plane (the steps go forward in x) only the
        // meeting was still open.
        return !(reach.meet && k.roomX(st) > meetingX);
    });
    return reach;
}

ZoneVelocities fallAfterCollision(const JetKernel& k, double meetingX) {
    const double hoz = k.setting().hoz;
    double zm = 0.0;
    float vm = 0.0f;
    k.scan<false>(kJetScanLimit, kAtLeast, [&](const JetStep& st) {
        if (!(k.roomX(st) <= meetingX)) {
            return false;
        }
        if (st.v >= kJetScanLimit) {
            zm = k.height(st);
            vm = st.v;
        }
        return true;
    });
    ZoneVelocities out;
    if (zm <= hoz) {
        k.scan<false>(kJetScanLimit, kAtLeast, [&](const JetStep& st) {
            if (k.height(st) >= hoz) {
                out.vH1 = st.v;
            }
            return true;
        });
    } else {
        out.vH1 = static_cast<float>(fall(vm, zm - hoz));
    }
    if (zm > 0.0) {
        out.vH2 = static_cast<float>(fall(vm, zm));
    }
    return out;
}

bool comesBack(const JetStep& st) {
    return std::fabs(st.y) - std::fabs(st.yp) < 0;
}

bool movesAway(const JetStep& st) {
    return std::fabs(st.y) - std::fabs(st.yp) > 0;
}

DeepestPoint dip(const JetKernel& k, float K, bool withinSpace, float& g1) {
    const JetSetting& in = k.setting();
    DeepestPoint deepest;
    k.scan<false>(kJetScanLimit, kStrict, K, k.Ar(), [&](const JetStep& st) {
        if (comesBack(st)) {
            return false;
        }
        if (k.height(st) > in.hoz && (!withinSpace || k.roomX(st) < in.L)) {
            g1 = st.v;
        }
        if (movesAway(st)) {
            deepest = {st.x, st.y, st.s};
        }
        return true;
    });
    return deepest;
}

float floorCoandaFactor(const JetKernel& k) {
    const JetSetting& in = k.setting();
    bool apex = false;
    float ra = 0.0f;
    float ya = 0.0f;
    k.scan<false>(kJetBoundaryLimit, kAtLeast, [&](const JetStep& st) {
        if (st.v >= kJetBoundaryLimit && in.angle < 0 && JetKernel::pointsLevelOrUp(st)) {
            ra = k.radius(st, kJetBoundaryLimit);
            ya = st.y;
            apex = true;
            return false;
        }
        return true;
    });
    CoandaFactor factor;
    if (const double clearance = in.H + ya; in.angle < 0 && apex && clearance > 0 && ra > 0) {
        factor.ratio = clearance / ra;
    }
    const auto upperBoundaryBelowFloor = [&](const std::optional<JetStep>& last) {
        float yu = 0.0f;
        if (last) {
            yu = static_cast<float>(last->y +
                                    std::cos(last->theta) * k.radius(*last, kJetBoundaryLimit));
        }
        return in.H + yu < 0.0;
    };
    return lowerCoandaExponent(k, upperBoundaryBelowFloor, factor, k.Ar(), k.Ar());
}

ZoneVelocities heatingJetDownOppositeWall(const JetKernel& k) {
    const JetSetting& in = k.setting();
    const double hoz = in.hoz;
    const WallReference ref = wallReference(k, kAtLeast, 1.0f, k.Ar());
    const float b = ref.b;
    const double zw = ref.z;
    const float thetaW = ref.theta;
    const float vw = ref.v;
    // The warm jet runs down the opposite wall against its buoyancy, so the
    // entrainment term counts against the spread; where the spread would
    // turn negative the wall jet has died out before that depth.
    const WallJet wj(b, thetaW, vw, std::cos(kJetHalfPi - std::fabs(thetaW)), -1.0);
    ZoneVelocities out;
    if (zw > hoz && wj.spread(zw - hoz) > 0) {
        out.vH1 = cappedBy(vw, wj.at(zw - hoz));
    }
    if (zw > 0.0 && wj.spread(zw) > 0) {
        out.vH2 = cappedBy(vw, wj.at(zw));
    }
    float g1 = 0.0f;
    const DeepestPoint deepest = dip(k, 1.0f, false, g1);
    if (in.H + deepest.y > hoz) {
        g1 = k.edgeVelocity(std::fabs(in.H + deepest.y - hoz), deepest.s);
    }
    out.vH1 = largerOf(out.vH1, g1);
    out.vH2 = largerOf(out.vH2, k.edgeVelocity(std::fabs(in.H + deepest.y), deepest.s));
    return out;
}

ZoneVelocities heatingJetUnderCeiling(const JetKernel& k) {
    const JetSetting& in = k.setting();
    ZoneVelocities out;
    float g1 = 0.0f;
    const DeepestPoint deepest = dip(k, 1.0f, false, g1);
    out.vH1 = g1;
    if (in.H + deepest.y > in.hoz) {
        out.vH1 = k.edgeVelocity(std::fabs(in.H + deepest.y - in.hoz), deepest.s);
    }
    out.vH2 = k.edgeVelocity(std::fabs(in.H + deepest.y), deepest.s);
    return out;
}

} // namespace orx::engine
