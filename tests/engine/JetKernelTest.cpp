#include "engine/JetKernel.h"

#include "model/DesignState.h"

#include <gtest/gtest.h>
#include <vector>

namespace orx::engine {
namespace {

// A rectangular outlet throwing air slightly cooler than the room up at 10
// degrees, at the velocity u0 (m/s).
JetSetting risingJet(double u0) {
    JetSetting s;
    s.L = 20;
    s.Hs = 4;
    s.hoz = 1.8;
    s.H = 2.5;
    s.area = 0.06;
    s.Vol = u0 * s.area * 1000.0;
    s.angle = 10;
    s.to = 22;
    s.tz = 294.9;
    s.vp = 0.2;
    s.shape = {0.29, 0.125, 2.569};
    return s;
}

// Field names as the families' jet inputs have them.
struct WallJetInputs {
    double L = 0, Hs = 0, hoz = 0, H = 2.5, Vol = 120, alpha = 10, to = 0, tz = 0, vp = 0;
};

// The room and the climate come from the design, the outlet height, flow and
// angle from the family's inputs, the area and the shape as the family gives
// them; the outlet stays in the supply wall.
TEST(WallJetSetting, CarriesTheDesignsRoomAndClimateAndTheFamilysOutlet) {
    model::DesignState state;
    state.spaceLength = 12;
    state.spaceHeight = 3.5;
    state.occupiedZoneHeight = 1.2;
    state.to = 24;
    state.tz = 291.15;
    state.vH1 = 0.18;
    WallJetInputs in;
    takeRoomAndClimate(in, state);
    const JetSetting s = wallJetSetting(in, 0.06, {0.29, 0.125, 2.569});
    const struct {
        const char* name;
        double actual;
        double expected;
    } fields[] = {
        {"L", s.L, 12},
        {"Hs", s.Hs, 3.5},
        {"hoz", s.hoz, 1.2},
        {"outletX", s.outletX, 0.0},
        {"H", s.H, 2.5},
        {"area", s.area, 0.06},
        {"Vol", s.Vol, 120},
        {"angle", s.angle, 10},
        {"to", s.to, 24},
        {"tz", s.tz, 291.15},
        {"vp", s.vp, 0.18},
        {"spread", s.shape.spread, 0.29},
        {"outletSize", s.shape.outletSize, 0.125},
        {"aspect", s.shape.aspect, 2.569},
    };
    for (const auto& field : fields) {
        EXPECT_EQ(field.actual, field.expected) << field.name;
    }
}

// What the plain scan at threshold vb keeps: its last step at least vb fast.
bool lastStepOfScan(const JetKernel& k, float vb, const JetKernel::Bend& bend, JetStep& last) {
    bool found = false;
    k.scan<false>(vb, false, bend.K, bend.Ar, [&](const JetStep& st) {
        if (st.v >= vb) {
            last = st;
            found = true;
        }
        return true;
    });
    return found;
}

// The walks of several trajectories at once end each on the very step its
// own scan ends on, to the last bit, whether the jet decays within the walk,
// is cut off at the longest walk, or is already too slow at the outlet;
// however many of them share a walk, in the widest registers the processor
// has and in the pairs of any.
TEST(JetKernel, WalksSeveralTrajectoriesToTheLastStepsTheirScansKeep) {
    for (const auto registers : {JetKernel::LaneRegisters::widest, JetKernel::LaneRegisters::pairs})
        for (const double u0 : {0.15, 3.0, 40.0, 2000.0}) {
            SCOPED_TRACE(testing::Message()
                         << u0 << (registers == JetKernel::LaneRegisters::pairs ? " pairs" : ""));
            const JetKernel k(risingJet(u0));
            ASSERT_TRUE(k.isValid());
            std::vector<JetKernel::Bend> bends;
            for (int i = 0; i < JetKernel::kTrajectoryLanes; ++i) {
                bends.push_back({static_cast<float>(0.5 + 9.0 * i), i % 3 == 2 ? 0.0f : k.Ar()});
            }
            for (int count = 1; count <= JetKernel::kTrajectoryLanes; ++count) {
                bool found[JetKernel::kTrajectoryLanes];
                JetStep last[JetKernel::kTrajectoryLanes];
                k.lastStepsAtLeast(0.2f, bends.data(), count, found, last, registers);
                for (int i = 0; i < count; ++i) {
                    SCOPED_TRACE(testing::Message() << count << " walks, walk " << i);
                    JetStep expected;
                    ASSERT_EQ(found[i], lastStepOfScan(k, 0.2f, bends[i], expected));
                    if (found[i]) {
                        EXPECT_EQ(last[i].x, expected.x);
                        EXPECT_EQ(last[i].y, expected.y);
                        EXPECT_EQ(last[i].xp, expected.xp);
                        EXPECT_EQ(last[i].yp, expected.yp);
                        EXPECT_EQ(last[i].s, expected.s);
                        EXPECT_EQ(last[i].v, expected.v);
                    }
                }
            }
        }
}

// The shortcuts the scans take decide as the exact values do: the sign of
// the rise as the direction's, and the bound of the radius never below it.
TEST(JetKernel, ShortcutsOfTheScansAgreeWithTheExactValues) {
    for (const double angle : {-30.0, 0.0, 10.0}) {
        JetSetting setting = risingJet(6.0);
        setting.angle = angle;
        const JetKernel k(setting);
        int steps = 0;
        k.scan(0.1f, false, [&](const JetStep& st) {
            const float theta = JetKernel::direction(st);
            EXPECT_EQ(JetKernel::pointsLevelOrDown(st), theta <= 0.0f) << st.x;
            EXPECT_EQ(JetKernel::pointsLevelOrUp(st), theta >= 0.0f) << st.x;
            for (const float vb : {0.1f, 0.2f, 0.45f}) {
                EXPECT_GE(k.radiusBound(st, vb), k.radius(st, vb)) << st.x;
            }
            ++steps;
            return true;
        });
        EXPECT_GT(steps, 1000);
    }
}

} // namespace
} // namespace orx::engine
