#include "grilles/GrilleJetModel.h"

#include "grilles/GrilleCatalogue.h"
#include "model/DesignState.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orx::grilles {
namespace {

// One scenario per case of the model. The expected velocities come from
// tests/grilles/jet_reference.py, a second implementation of the model
// written from its description in Python (run it to print them); both use
// to = 22 degC, vp = 0.2 m/s and an occupied zone of 1.8 m.
struct Scenario {
    const char* name;
    int supply;
    double L, Hs, H, B, Hg, Aeff, Vol, alpha, dt;
    JetCase expectedCase;
    int expectedCode;
    double vH1, vH2;
};

JetInputs inputsOf(const Scenario& s) {
    JetInputs in;
    in.L = s.L;
    in.Hs = s.Hs;
    in.hoz = 1.8;
    in.H = s.H;
    in.B = s.B;
    in.Hg = s.Hg;
    in.Aeff = s.Aeff;
    in.Vol = s.Vol;
    in.alpha = s.alpha;
    in.to = 22.0;
    in.tz = 22.0 + 273.0 + s.dt;
    in.vp = 0.2;
    return in;
}

const Scenario kScenarios[] = {
    {"C1", 0, 4, 2.7, 2.3, 0.425, 0.125, 0.03, 120, 15, -8, JetCase::C1, 0, 0.64970, 0.45191},
    {"C2", 0, 4, 2.7, 2.0, 0.425, 0.125, 0.03, 45, 20, -4, JetCase::C2, 0, 0.23619, 0.09745},
    // No Coanda factor bends an isothermal jet, so its boundary stays above
    // the ceiling and the search ends without scanning the same jet again.
    {"C2_isothermal", 0, 4, 3, 2.0, 0.425, 0.125, 0.03, 75, 10, 0, JetCase::C2, 0, 0.46077,
     0.19343},
    {"C3", 0, 2.8, 2.7, 2.0, 0.425, 0.125, 0.03, 45, -10, -8, JetCase::C3, 0, 1.20403, 0.27285},
    {"C3_low_mounting_short_space", 0, 2.8, 2.7, 2.45, 0.425, 0.125, 0.03, 45, -20, -8, JetCase::C3,
     0, 0.73706, 0.29073},
    // Isothermal: after the first boundary scan the jet is bent as if 0.5 K
    // cooler, and the Coanda exponent goes below 0 before the jet's boundary
    // leaves the ceiling (23 lowerings).
    {"C4_isothermal", 0, 6, 3, 2.3, 0.825, 0.125, 0.06, 150, 10, 0, JetCase::C4, 0, 0.46447,
     0.27197},
    // Isothermal, with the boundary below the ceiling at the first boundary
    // scan: the final scan still bends the jet as if 0.5 K cooler.
    {"C4_isothermal_no_lowering", 0, 8, 2.7, 2.2, 0.425, 0.125, 0.03, 75, 10, 0, JetCase::C4, 0,
     0.27858, 0.17788},
    {"C5", 0, 4, 2.7, 2.45, 0.425, 0.125, 0.03, 45, -30, -8, JetCase::C5, 0, 0.37465, 0.16555},
    {"C6", 0, 8, 3, 2.6, 0.425, 0.125, 0.03, 75, -10, -8, JetCase::C6, 0, 0.64431, 0.32431},
    {"low_mounting_short_space_to_ceiling", 0, 2.8, 2.7, 2.45, 0.425, 0.125, 0.03, 45, 15, -8,
     JetCase::none, 0, 0, 0},
    {"decays_before_any_surface", 0, 12, 5, 3.5, 0.425, 0.125, 0.03, 30, 0, 0, JetCase::none, 0, 0,
     0},
    {"H1", 0, 16, 4, 3.8, 0.225, 0.075, 0.008, 100, -30, 4, JetCase::H1, 0, 1.38981, 0.70916},
    {"H2", 0, 12, 5, 4.3, 0.625, 0.225, 0.09, 360, -30, 3, JetCase::H2, 0, 0.99783, 0.57989},
    {"H3", 0, 12, 5, 4.6, 0.825, 0.125, 0.06, 240, -30, 3, JetCase::H3, 0, 0.75656, 0.32564},
    {"H4", 0, 4, 3, 2.6, 0.425, 0.125, 0.03, 75, -10, 3, JetCase::H4, 0, 0.49280, 0.22787},
    {"H5", 0, 12, 3, 2.75, 0.825, 0.125, 0.06, 150, -20, 3, JetCase::H5, 0, 0.93616, 0.17415},
    {"opposite_cooling_meet_in_the_middle", 1, 2.8, 2.7, 2.45, 0.425, 0.125, 0.03, 45, -30, -8,
     JetCase::oppositeJetsMeetAboveFloor, 0, 0.97237, 0.21046},
    {"opposite_cooling_reach_ceiling", 1, 2.8, 2.7, 2.45, 0.425, 0.125, 0.03, 45, 15, -8,
     JetCase::oppositeJetsReachCeiling, 1, 0, 0},
    {"opposite_cooling_fall", 1, 12, 3, 2.6, 0.825, 0.125, 0.06, 90, 10, -8,
     JetCase::oppositeJetsFall, 0, 0.36978, 0.24575},
    {"opposite_heating_floor", 1, 16, 3, 2.8, 0.225, 0.075, 0.008, 50, -30, 4,
     JetCase::oppositeHeatingFloor, 0, 1.38981, 0.44980},
    {"opposite_heating_reach_ceiling", 1, 2.8, 2.7, 2.45, 0.425, 0.125, 0.03, 45, 10, 3,
     JetCase::oppositeHeatingCeiling, 1, 0, 0},
    {"opposite_heating_free", 1, 2.8, 2.7, 2.45, 0.425, 0.125, 0.03, 45, -30, 3,
     JetCase::oppositeHeatingFree, 0, 0.89065, 0.20082},
};

const Scenario& scenario(std::string_view name) {
    for (const Scenario& s : kScenarios) {
        if (s.name == name) {
            return s;
        }
    }
    throw std::logic_error("no scenario " + std::string(name));
}

class JetModelCase : public ::testing::TestWithParam<Scenario> {};

TEST_P(JetModelCase, LandsInItsCaseWithTheReferenceVelocities) {
    const Scenario& s = GetParam();
    const JetVelocities result = calculateJetVelocities(inputsOf(s), s.supply);
    EXPECT_EQ(result.jetCase, s.expectedCase);
    EXPECT_EQ(result.code, s.expectedCode);
    EXPECT_NEAR(result.vH1, s.vH1, 5e-4);
    EXPECT_NEAR(result.vH2, s.vH2, 5e-4);
}

INSTANTIATE_TEST_SUITE_P(Cases, JetModelCase, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& info) {
                             return std::string(info.param.name);
                         });

TEST(JetModel, ZeroTemperatureDifferenceIsComputedAsCooling) {
    JetInputs in = inputsOf(scenario("C4_isothermal"));
    EXPECT_EQ(Calculate_Cooling_vel(in).jetCase, calculateJetVelocities(in, 0).jetCase);
    in.tz += 0.5;
    EXPECT_NE(calculateJetVelocities(in, 0).jetCase, JetCase::C4);
}

// A jet that reaches the ceiling shallowly is C4 below 20 degrees; from 20 on
// a jet at the ceiling is always C1.
TEST(JetModel, FromTwentyDegreesACeilingJetIsAlwaysC1) {
    JetInputs in = inputsOf(scenario("C1"));
    in.H = 2.0;
    in.Vol = 75;
    in.alpha = 19.9;
    ASSERT_EQ(Calculate_Cooling_vel(in).jetCase, JetCase::C4);
    in.alpha = 20;
    EXPECT_EQ(Calculate_Cooling_vel(in).jetCase, JetCase::C1);
}

TEST(JetModel, NoAirFlowOrNoAreaReportsNoVelocities) {
    for (const auto& [Vol, Aeff] : {std::pair{0.0, 0.03}, std::pair{45.0, 0.0}}) {
        JetInputs in = inputsOf(scenario("C1"));
        in.Vol = Vol;
        in.Aeff = Aeff;
        for (int supply : {0, 1}) {
            for (double dt : {-5.0, 5.0}) {
                in.tz = 295 + dt;
                const JetVelocities result = calculateJetVelocities(in, supply);
                EXPECT_EQ(result.code, 1);
                EXPECT_EQ(result.vH1, 0.0f);
                EXPECT_EQ(result.vH2, 0.0f);
            }
        }
    }
}

TEST(JetModel, ScanComputesTheStepThatFirstFallsBelowItsThreshold) {
    const JetKernel kernel(inputsOf(scenario("decays_before_any_surface")));
    int steps = 0;
    float last = 0.0f;
    float beforeLast = 0.0f;
    kernel.scan(0.1f, false, [&](const JetStep& step) {
        ++steps;
        beforeLast = last;
        last = step.v;
        return true;
    });
    EXPECT_GT(steps, 1);
    EXPECT_LT(last, 0.1f);
    EXPECT_GE(beforeLast, 0.1f);
}

// x0 = 0.05 ceil(Hg / 0.29 x 6.6666667): 75 mm -> 0.10 m, 125 mm -> 0.15 m,
// 225 mm -> 0.30 m.
TEST(JetModel, FirstAbscissaFollowsTheGrilleHeight) {
    JetInputs in = inputsOf(scenario("C1"));
    for (const auto& [Hg, x0] :
         {std::pair{0.075, 0.10f}, std::pair{0.125, 0.15f}, std::pair{0.225, 0.30f}}) {
        in.Hg = Hg;
        EXPECT_FLOAT_EQ(JetKernel(in).x0(), x0) << Hg;
    }
}

TEST(SeparationPoint, FollowsTheSupplyVelocityAndTemperatureDifference) {
    JetInputs in = inputsOf(scenario("C1")); // u0 = 4 m/s, Aeff = 0.03 m2, dT = -8 K
    const double expected =
        std::sqrt(2.0) * 1.6 * 1.13 * 4.1 * 4.0 * 0.03 / std::pow(0.03, 0.75) / std::sqrt(8.0);
    ASSERT_TRUE(separationPoint(in));
    EXPECT_NEAR(*separationPoint(in), expected, 1e-4);
    in.tz = 295.0;
    EXPECT_FALSE(separationPoint(in));
}

TEST(SeparationPoint, OnlyAOneWallCoolingJetAlongTheCeilingIsMarked) {
    EXPECT_TRUE(coolingJetRunsAlongCeiling(inputsOf(scenario("C1"))));  // C1
    EXPECT_FALSE(coolingJetRunsAlongCeiling(inputsOf(scenario("C6")))); // floor
    EXPECT_FALSE(
        coolingJetRunsAlongCeiling(inputsOf(scenario("C4_isothermal")))); // shallow, dT = 0
}

TEST(JetInputsOfState, TakeTheGrilleFromTheCatalogue) {
    model::DesignState state;
    state.spaceLength = 8;
    state.spaceHeight = 3;
    state.grille.type = 0;
    state.grille.size = 13; // GA-10 825 x 125
    state.grille.Vol = 150;
    const JetInputs in = jetInputs(state);
    EXPECT_DOUBLE_EQ(in.B, 0.825);
    EXPECT_DOUBLE_EQ(in.Hg, 0.125);
    EXPECT_DOUBLE_EQ(in.Aeff, 0.060);
    EXPECT_FLOAT_EQ(JetKernel(in).u0(), 2.5f);
}

} // namespace
} // namespace orx::grilles
