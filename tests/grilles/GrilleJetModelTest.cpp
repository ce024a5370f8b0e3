#include "grilles/GrilleJetModel.h"

#include "grilles/GrilleCatalogue.h"
#include "model/DesignState.h"
#include "tests/support/ScenarioTable.h"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orx::grilles {
namespace {

// One scenario per case of the model, read from jet_scenarios.csv. The
// expected numbers there come from tests/grilles/jet_reference.py, a second
// implementation of the model in Python, written independently of the C++
// code from the jet model's equations; it checks itself against the same
// file. Every scenario uses to = 22 degC, vp = 0.2 m/s and an occupied zone
// of 1.8 m.
struct Scenario {
    std::string name;
    int supply = 0;
    double L = 0.0, Hs = 0.0, H = 0.0, B = 0.0, Hg = 0.0, Aeff = 0.0, Vol = 0.0, alpha = 0.0,
           dt = 0.0;
    JetCase expectedCase = JetCase::none;
    int expectedCode = 0;
    double vH1 = 0.0, vH2 = 0.0;
};

// Test names and failure messages show a scenario by its name.
void PrintTo(const Scenario& s, std::ostream* os) {
    *os << s.name;
}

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

constexpr std::string_view kScenarioColumns =
    "name,supply,L,Hs,H,B,Hg,Aeff,Vol,alpha,dt,case,code,vH1,vH2";

JetCase jetCaseNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, JetCase> kNames[] = {
        {"none", JetCase::none},
        {"C1", JetCase::C1},
        {"C2", JetCase::C2},
        {"C3", JetCase::C3},
        {"C4", JetCase::C4},
        {"C5", JetCase::C5},
        {"C6", JetCase::C6},
        {"H1", JetCase::H1},
        {"H2", JetCase::H2},
        {"H3", JetCase::H3},
        {"H4", JetCase::H4},
        {"H5", JetCase::H5},
        {"oppositeJetsMeetAboveFloor", JetCase::oppositeJetsMeetAboveFloor},
        {"oppositeJetsReachCeiling", JetCase::oppositeJetsReachCeiling},
        {"oppositeJetsFall", JetCase::oppositeJetsFall},
        {"oppositeHeatingFloor", JetCase::oppositeHeatingFloor},
        {"oppositeHeatingCeiling", JetCase::oppositeHeatingCeiling},
        {"oppositeHeatingFree", JetCase::oppositeHeatingFree},
    };
    for (const auto& [caseName, jetCase] : kNames) {
        if (caseName == name) {
            return jetCase;
        }
    }
    throw std::invalid_argument("no jet case " + std::string(name));
}

Scenario scenarioOf(const std::vector<std::string>& fields) {
    if (fields.size() != 15) {
        throw std::invalid_argument("expected 15 fields");
    }
    using orx::testing::numberField;
    Scenario s;
    s.name = fields[0];
    s.supply = numberField<int>(fields[1]);
    std::size_t next = 2;
    for (double* input : {&s.L, &s.Hs, &s.H, &s.B, &s.Hg, &s.Aeff, &s.Vol, &s.alpha, &s.dt}) {
        *input = numberField<double>(fields[next++]);
    }
    s.expectedCase = jetCaseNamed(fields[11]);
    s.expectedCode = numberField<int>(fields[12]);
    s.vH1 = numberField<double>(fields[13]);
    s.vH2 = numberField<double>(fields[14]);
    return s;
}

const std::vector<Scenario>& scenarios() {
    static const std::vector<Scenario> all = orx::testing::readScenarioTable<Scenario>(
        ORX_JET_SCENARIOS_FILE, kScenarioColumns, scenarioOf);
    return all;
}

const Scenario& scenario(std::string_view name) {
    return orx::testing::namedScenario(scenarios(), name);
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

INSTANTIATE_TEST_SUITE_P(Cases, JetModelCase, ::testing::ValuesIn(scenarios()),
                         [](const ::testing::TestParamInfo<Scenario>& info) {
                             return info.param.name;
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
