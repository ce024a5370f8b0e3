#include "diffusers/DiffuserJetModel.h"

#include "model/DesignState.h"
#include "model/PhysicalConstants.h"

#include <cmath>
#include <gtest/gtest.h>

namespace orx::diffusers {
namespace {

// A design of the model with the jets evaluated at everyday points.
DiffuserJetInputs inputs(int type, int size, double Vol) {
    model::DesignState s;
    s.spaceLength = 9.0;
    s.spaceWidth = 6.0;
    s.spaceHeight = 3.0;
    s.occupiedZoneHeight = 1.8;
    s.to = 24.0;
    s.tz = 289.0;
    s.diffuser.type = type;
    s.diffuser.size = size;
    s.diffuser.Vol = Vol;
    s.diffuser.nl = 2;
    s.diffuser.nb = 2;
    s.diffuser.X1 = 1.5;
    s.diffuser.X2 = 1.5;
    s.diffuser.dl = 6.0;
    s.diffuser.db = 3.0;
    return DiffuserJetInputs::of(s);
}

TEST(DiffuserJetModel, TheNearerWallBreaksATieByFamily) {
    struct Case {
        int type;
        double X1, X2;
        int wall;
    };
    for (const Case c :
         {Case{kRx30Cc, 1.5, 1.5, 1}, Case{kRx70, 1.5, 1.5, 1}, Case{kCq10, 1.5, 1.5, 2},
          Case{kRx30, 1.5, 1.5, 2}, Case{kRx30Cc, 1.2, 1.5, 1}, Case{kRx30Cc, 1.5, 1.2, 2},
          Case{kRx10, 1.2, 1.5, 1}}) {
        DiffuserJetInputs in = inputs(c.type, 0, 60);
        in.X1 = c.X1;
        in.X2 = c.X2;
        const NearerWall wall = nearerWall(in);
        EXPECT_EQ(wall.wall, c.wall) << c.type << " " << c.X1 << " " << c.X2;
        EXPECT_EQ(wall.X, std::min(c.X1, c.X2));
    }
}

TEST(DiffuserJetModel, TheTemperatureFunctionsClampTheirEquivalentSpacing) {
    const DiffuserJetInputs in = inputs(kRx20Cc, 0, 90);
    // dtL takes w = 2 X within 1.8 .. 4.2: X = 0.5 m counts as 0.9 m.
    const DiffuserValue atHalf = rx20cc::Diffuser_Cooling_dtL(in, 2.0, 0.5);
    const DiffuserValue atNine = rx20cc::Diffuser_Cooling_dtL(in, 2.0, 0.9);
    ASSERT_TRUE(atHalf.valid());
    EXPECT_EQ(atHalf.value, atNine.value);
    EXPECT_NE(atHalf.value, rx20cc::Diffuser_Cooling_dtL(in, 2.0, 1.0).value);
    // dtH1 takes w = dl: 5 m counts as 4.2 m.
    EXPECT_EQ(rx20cc::Diffuser_Cooling_dtH1(in, 3.7, 5.0).value,
              rx20cc::Diffuser_Cooling_dtH1(in, 3.7, 4.2).value);
    // Cooling gives a negative difference.
    EXPECT_LT(atHalf.value, 0.0f);
    // RX-70 dtH1: the flow factor takes the unclamped spacing.
    const DiffuserJetInputs vav = inputs(kRx70, 0, 50);
    EXPECT_NE(rx70::Diffuser_Cooling_dtH1(vav, 4.0, 7.0).value,
              rx70::Diffuser_Cooling_dtH1(vav, 4.0, 6.0).value);
}

TEST(DiffuserJetModel, Rx70FlowIsRelativeToTheLargestFlowAtTheRegulation) {
    DiffuserJetInputs in = inputs(kRx70, 0, 0);
    in.Vol = rx70MaximumFlow(0, 100.0) * 1000;
    in.q = in.Vol * model::kCubicMetresPerHourPerLitrePerSecond;
    EXPECT_NEAR(rx70::relativeFlow(in), 1.0, 1e-12);
    in.regulation = 50.0;
    EXPECT_GT(rx70::relativeFlow(in), 1.0);
}

TEST(DiffuserJetModel, ThePathMustBePositive) {
    const DiffuserJetInputs in = inputs(kRx30Cc, 1, 60);
    EXPECT_FALSE(rx30cc::Diffuser_Cooling_vL(in, 0.0, 0.0).valid());
    EXPECT_FALSE(rx30cc::Diffuser_Cooling_dtL(in, -1.0, 1.0).valid());
    EXPECT_TRUE(rx30cc::Diffuser_Cooling_vL(in, 2.7, 1.5).valid());
}

TEST(DiffuserJetModel, TheWallJetVelocityFailsWhereItIsNotDefined) {
    DiffuserJetInputs in = inputs(kCq10, 0, 50); // r0 = 0.066 m
    const float b0 = wallJetSize(kCq10, 0).b0;
    const double r0 = wallJetSize(kCq10, 0).r0;
    EXPECT_FALSE(wallJetVelocity(in, r0, b0).valid());
    EXPECT_FALSE(wallJetVelocity(in, 0.05, b0).valid()); // x < r0
    EXPECT_TRUE(wallJetVelocity(in, 0.07, b0).valid());
    // A wall closer than r0 leaves the vL lines without a value.
    EXPECT_FALSE(cq10::Diffuser_Cooling_vL(in, 0.06, in.H1).valid());
    in.Vol = 0.0;
    EXPECT_FALSE(wallJetVelocity(in, 1.0, b0).valid());
    EXPECT_FALSE(cq10::Diffuser_Cooling_vH1(in).valid());
    EXPECT_FALSE(cq10::Diffuser_Cooling_vL(in, 1.5, in.H1).valid());
    in.Vol = -10.0;
    EXPECT_FALSE(cq10::Diffuser_Cooling_vL(in, 1.5, in.H1).valid());
}

TEST(DiffuserJetModel, ANegativeBuoyancyRadicandGivesNoVelocity) {
    DiffuserJetInputs in = inputs(kRx10, 3, 60);
    // 2.83 sqrt(y 0.3 / 0.1) < 1 for a drop below 0.042 m.
    in.H1 = 0.02;
    EXPECT_FALSE(rx10::Diffuser_Cooling_vH1(in).valid());
    EXPECT_FALSE(rx10::Diffuser_Cooling_vL(in, 1.5, 0.02).valid());
    in.H1 = 1.2;
    EXPECT_TRUE(rx10::Diffuser_Cooling_vH1(in).valid());
}

TEST(DiffuserJetModel, Rx30RatioCoversItsFlowBreakpointsOnly) {
    EXPECT_FALSE(rx30::Diffuser_300_rval(39.0, 3.0, 3.0).valid());
    EXPECT_TRUE(rx30::Diffuser_300_rval(40.0, 3.0, 3.0).valid());
    EXPECT_TRUE(rx30::Diffuser_300_rval(110.0, 3.0, 3.0).valid());
    EXPECT_FALSE(rx30::Diffuser_300_rval(110.5, 3.0, 3.0).valid());
    // On a breakpoint the curve of that breakpoint: 0.095 (1 - e^(2.37 dl - 11)).
    EXPECT_NEAR(rx30::Diffuser_300_rval(50.0, 3.0, 3.0).value,
                0.095 * (1 - std::pow(2.71828, 2.37 * 3 - 11)), 1e-7);
    // db = 0 counts as a wide spacing.
    EXPECT_EQ(rx30::Diffuser_400_rval(90.0, 3.0, 0.0).value,
              rx30::Diffuser_400_rval(90.0, 3.0, 4.0).value);
    EXPECT_NE(rx30::Diffuser_400_rval(90.0, 3.0, 3.99).value,
              rx30::Diffuser_400_rval(90.0, 3.0, 4.0).value);

    DiffuserJetInputs in = inputs(kRx30, 0, 39.0);
    EXPECT_FALSE(rx30::Diffuser_Cooling_vH1(in).valid());
    in.Vol = 60.0;
    EXPECT_TRUE(rx30::Diffuser_Cooling_vH1(in).valid());
    EXPECT_FALSE(rx30::Diffuser_tq(in, 0.099).valid());
    EXPECT_TRUE(rx30::Diffuser_tq(in, 0.1).valid());
}

TEST(DiffuserJetModel, Rx30Size625WorksAsSize600) {
    DiffuserJetInputs at600 = inputs(kRx30, 3, 150);
    DiffuserJetInputs at625 = inputs(kRx30, 4, 150);
    EXPECT_EQ(rx30::Diffuser_Cooling_vH1(at600).value, rx30::Diffuser_Cooling_vH1(at625).value);
    EXPECT_EQ(rx30::Diffuser_Cooling_vL(at600, 1.5, 1.2).value,
              rx30::Diffuser_Cooling_vL(at625, 1.5, 1.2).value);
    EXPECT_EQ(rx30::Diffuser_tq(at600, 2.0).value, rx30::Diffuser_tq(at625, 2.0).value);
}

TEST(DiffuserJetModel, WallJetQuotientIsTheExponentialOfItsSize) {
    const DiffuserJetInputs in = inputs(kRx10, 6, 80);
    // size 7: 0.97717 exp(-0.61438647 x) + 0.02208
    EXPECT_FLOAT_EQ(rx10::Diffuser_tq(in, 2.5).value,
                    static_cast<float>(0.97717f * std::exp(-0.61438647f * 2.5) + 0.02208f));
}

} // namespace
} // namespace orx::diffusers
