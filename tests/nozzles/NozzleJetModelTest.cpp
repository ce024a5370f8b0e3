#include "nozzles/NozzleJetModel.h"

#include "engine/JetKernel.h"
#include "model/DesignState.h"
#include "model/PhysicalConstants.h"
#include "nozzles/NozzleCatalogue.h"
#include "tests/support/ScenarioTable.h"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orx::nozzles {
namespace {

// One scenario or more per case of the model, read from jet_scenarios.csv.
// The expected numbers there come from tests/nozzles/nozzle_reference.py, a
// second implementation of the model in Python, written from the model's
// equations; check_jet_scenarios.py checks it against the same file. Every
// scenario uses to = 22 degC, vp = 0.2 m/s and an occupied zone of 1.8 m.
struct Scenario {
    std::string name;
    NozzleJetInputs in;
    NozzleJetCase expectedCase = NozzleJetCase::none;
    int expectedCode = 0;
    double vH1 = 0.0, vH2 = 0.0, h1 = 0.0, h1max = 0.0;
};

void PrintTo(const Scenario& s, std::ostream* os) {
    *os << s.name;
}

constexpr std::string_view kScenarioColumns =
    "name,supply,model,size,L,Hs,H,Vol,alpha,beta,X1,gap,D,dt,case,code,vH1,vH2,h1,h1max";

NozzleJetCase jetCaseNamed(const std::string& name) {
    static const std::pair<std::string_view, NozzleJetCase> kNames[] = {
        {"none", NozzleJetCase::none},
        {"reachesCeiling", NozzleJetCase::reachesCeiling},
        {"downWallAfterCeiling", NozzleJetCase::downWallAfterCeiling},
        {"downWall", NozzleJetCase::downWall},
        {"lowMounting", NozzleJetCase::lowMounting},
        {"toFloor", NozzleJetCase::toFloor},
        {"opposedMeet", NozzleJetCase::opposedMeet},
        {"opposedReachCeiling", NozzleJetCase::opposedReachCeiling},
        {"opposedFall", NozzleJetCase::opposedFall},
        {"heatingAlongFloor", NozzleJetCase::heatingAlongFloor},
        {"heatingDownWall", NozzleJetCase::heatingDownWall},
        {"heatingUnderCeiling", NozzleJetCase::heatingUnderCeiling},
        {"heatingReachesFloor", NozzleJetCase::heatingReachesFloor},
        {"opposedHeatingBlocked", NozzleJetCase::opposedHeatingBlocked},
        {"opposedHeatingMeet", NozzleJetCase::opposedHeatingMeet},
        {"ceilingCooling", NozzleJetCase::ceilingCooling},
        {"ceilingHeating", NozzleJetCase::ceilingHeating},
        {"ceilingHeatingFloor", NozzleJetCase::ceilingHeatingFloor},
    };
    for (const auto& [caseName, jetCase] : kNames) {
        if (caseName == name) {
            return jetCase;
        }
    }
    throw std::invalid_argument("no jet case " + name);
}

Scenario scenarioOf(const std::vector<std::string>& fields) {
    if (fields.size() != 20) {
        throw std::invalid_argument("expected 20 fields");
    }
    const auto number = [&](std::size_t i) {
        return orx::testing::numberField<double>(fields[i]);
    };
    Scenario s;
    s.name = fields[0];
    NozzleJetInputs& in = s.in;
    in.supply = static_cast<int>(number(1));
    const int type = fields[2] == "JN-20" ? kJn20 : kJn10;
    const NozzleDimensions dims = nozzleDimensions(type, static_cast<int>(number(3)));
    in.d0 = dims.d0;
    in.A0 = dims.A0;
    in.m = dims.m;
    in.L = number(4);
    in.Hs = number(5);
    in.H = number(6);
    in.Vol = number(7);
    in.alpha = number(8);
    in.beta = number(9);
    in.X1 = number(10);
    in.ductGap = number(11);
    in.D = number(12);
    in.hoz = 1.8;
    in.to = 22.0;
    in.tz = 22.0 + 273.0 + number(13);
    in.vp = 0.2;
    s.expectedCase = jetCaseNamed(fields[14]);
    s.expectedCode = static_cast<int>(number(15));
    s.vH1 = number(16);
    s.vH2 = number(17);
    s.h1 = number(18);
    s.h1max = number(19);
    return s;
}

const std::vector<Scenario>& scenarios() {
    static const std::vector<Scenario> all = orx::testing::readScenarioTable<Scenario>(
        ORX_SOURCE_DIR "/tests/nozzles/jet_scenarios.csv", kScenarioColumns, scenarioOf);
    return all;
}

const Scenario& scenario(std::string_view name) {
    return orx::testing::namedScenario(scenarios(), name);
}

std::string testName(const ::testing::TestParamInfo<Scenario>& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        if (c == '-') {
            c = '_';
        }
    }
    return name;
}

class NozzleJetCaseTest : public ::testing::TestWithParam<Scenario> {};

TEST_P(NozzleJetCaseTest, LandsInItsCaseWithTheReferenceVelocities) {
    const Scenario& s = GetParam();
    const NozzleJetVelocities result = calculateNozzleJetVelocities(s.in);
    EXPECT_EQ(result.jetCase, s.expectedCase);
    EXPECT_EQ(result.code, s.expectedCode);
    EXPECT_NEAR(result.vH1, s.vH1, 5e-4);
    EXPECT_NEAR(result.vH2, s.vH2, 5e-4);
    if (isCeilingSupply(s.in.supply) && isHeating(s.in)) {
        const ceiling::Throw reach = ceiling::Calculate_Heating_maxthrow(s.in);
        EXPECT_EQ(reach.code, s.h1max > 0 ? 0 : 1);
        EXPECT_NEAR(reach.h1, s.h1, 5e-4);
        EXPECT_NEAR(reach.h1max, s.h1max, 5e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NozzleJetCaseTest, ::testing::ValuesIn(scenarios()), testName);

// The wall arrangements and a duct across the space at X1 with its outlet
// on the wall side: the duct's jet is the wall's, from the outlet point on.
TEST(NozzleJetModel, TheDuctJetStartsAtTheOutletOnTheDuctSurface) {
    NozzleJetInputs in = scenario("duct-cooling").in;
    in.beta = 30;
    const engine::JetSetting setting = roundJetSetting(in);
    EXPECT_NEAR(setting.outletX, 3.0 + 0.5 * 0.63 * std::cos(30 * model::kTabulatedPi / 180), 1e-9);
    EXPECT_NEAR(setting.H, 6.5 + 0.5 * 0.63 * 0.5, 1e-6);
    EXPECT_DOUBLE_EQ(setting.angle, 35.0);
    in.supply = kOneWall;
    EXPECT_DOUBLE_EQ(roundJetSetting(in).outletX, 0.0);
    EXPECT_DOUBLE_EQ(roundJetSetting(in).H, 6.5);
}

TEST(NozzleJetModel, OpposedJetsMeetInTheMiddleOfTheSpaceOrBetweenTheDucts) {
    NozzleJetInputs in = scenario("opposite-ducts-cooling").in;
    EXPECT_DOUBLE_EQ(meetingPlane(in), 3.0 + 12.0);
    in.supply = kOppositeWalls;
    EXPECT_DOUBLE_EQ(meetingPlane(in), 15.0);
}

// x0 = 0.05 ceil(d0 / m x 6.6666667), the round jet's u0 without aspect
// factor.
TEST(NozzleJetModel, TheRoundJetUsesTheOutletOfTheSize) {
    const NozzleJetInputs in = scenario("wall-cooling-to-floor").in; // JN-10 125
    const engine::JetKernel kernel(roundJetSetting(in));
    EXPECT_FLOAT_EQ(kernel.x0(), 0.3f); // 0.125 / 0.15 x 6.67 = 5.56 -> 6
    EXPECT_FLOAT_EQ(kernel.u0(), static_cast<float>(0.15 / 0.011882));
    engine::JetStep step;
    kernel.scan(0.1f, false, [&](const engine::JetStep& st) {
        step = st;
        return false;
    });
    EXPECT_NEAR(step.v, kernel.u0() * 0.125 / 0.15 / step.s, 1e-4);
}

TEST(NozzleJetModel, NoAirFlowReportsNoVelocities) {
    for (const Scenario& s : scenarios()) {
        NozzleJetInputs in = s.in;
        in.Vol = 0;
        const NozzleJetVelocities result = calculateNozzleJetVelocities(in);
        EXPECT_EQ(result.code, 1) << s.name;
        EXPECT_EQ(result.vH1, 0.0f) << s.name;
        EXPECT_EQ(result.vH2, 0.0f) << s.name;
    }
}

// The spreading term of a warm ceiling jet starts afresh on every walk
// along the jet: the same operation gives the same numbers every time.
TEST(CeilingJet, HeatingResultsDoNotDependOnEarlierCalls) {
    const NozzleJetInputs in = scenario("ceiling-heating-throw").in;
    const NozzleJetVelocities first = ceiling::Calculate_Heating_vel(in);
    const ceiling::Throw reach = ceiling::Calculate_Heating_maxthrow(in);
    const NozzleJetVelocities again = ceiling::Calculate_Heating_vel(in);
    EXPECT_EQ(first.vH1, again.vH1);
    EXPECT_EQ(first.vH2, again.vH2);
    EXPECT_EQ(reach.h1, ceiling::Calculate_Heating_maxthrow(in).h1);
}

// A cooled jet pointing straight down close to the left wall spreads into
// it before its boundary reaches the floor.
TEST(CeilingJet, ImpingementMarksNeedBothBoundariesWithinTheWalls) {
    NozzleJetInputs in = scenario("ceiling-cooling-free").in;
    ImpingementMarks marks = ceilingJetImpingementMarks(in);
    EXPECT_TRUE(marks.freeOfWalls());
    in.X1 = 0.5;
    marks = ceilingJetImpingementMarks(in);
    EXPECT_TRUE(marks.centreBelowFloor);
    EXPECT_TRUE(marks.firstBoundaryWithinRightWall);
    EXPECT_FALSE(marks.secondBoundaryWithinLeftWall);
    EXPECT_EQ(calculateNozzleJetVelocities(in).code, 1);
    in.X1 = in.L - 0.5;
    marks = ceilingJetImpingementMarks(in);
    EXPECT_FALSE(marks.firstBoundaryWithinRightWall);
    EXPECT_TRUE(marks.secondBoundaryWithinLeftWall);
}

TEST(CeilingJet, APathInAThreeMetreRoomStepsFromHalfAMetreToTheFloor) {
    NozzleJetInputs in = scenario("ceiling-cooling-free").in;
    in.Hs = 3.0;
    const std::vector<CeilingJetPoint> path = ceilingJetPath(in);
    ASSERT_GE(path.size(), 2u);
    EXPECT_FLOAT_EQ(path.front().s, 0.5f);
    EXPECT_NEAR(path[1].s - path[0].s, 0.1, 1e-6);
    EXPECT_LE(in.Hs + path.back().y, 0.0);
    EXPECT_GT(in.Hs + path[path.size() - 2].y, 0.0);
}

TEST(NozzleJetInputsOfState, DeriveTheOutletFromTypeAndSize) {
    model::DesignState state;
    state.nozzle.type = kJn20;
    state.nozzle.size = 3;
    state.nozzle.supply = kOneDuct;
    state.nozzle.ductDiameterIndex = 9;
    const NozzleJetInputs in = nozzleJetInputs(state);
    EXPECT_DOUBLE_EQ(in.d0, 0.108);
    EXPECT_DOUBLE_EQ(in.A0, 0.009161);
    EXPECT_DOUBLE_EQ(in.m, 0.14);
    EXPECT_DOUBLE_EQ(in.D, 0.5);
}

} // namespace
} // namespace orx::nozzles
