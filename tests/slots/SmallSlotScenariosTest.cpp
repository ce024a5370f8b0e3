#include "engine/SqliteProductData.h"
#include "slots/SlotCatalogue.h"
#include "slots/SmallSlotJetModel.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace orx::slots {
namespace {

using namespace tform30;

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> result;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, ',')) {
        result.push_back(field);
    }
    return result;
}

struct Outcome {
    int status = kJetNotValid;
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
};

Outcome evaluate(const engine::ProductData& data, const SmallSlotInputs& in,
                 const std::string& function, double y, double x) {
    const auto jet = [](const JetValue& v) {
        return Outcome{v.status, v.value, 0.0, 0.0};
    };
    const auto wall = [](const WallJetValue& v) {
        return Outcome{v.status, v.v, v.dT, v.path};
    };
    const auto throws = [](const ThrowValue& v) {
        return Outcome{v.status, v.h1, v.h1max, 0.0};
    };
    if (function == "Cooling_vH1") {
        return jet(Diffuser_Cooling_vH1(data, in));
    }
    if (function == "Coolalt3_vH1") {
        return jet(Diffuser_Coolalt3_vH1(data, in));
    }
    if (function == "Cooling_vL") {
        return jet(Diffuser_Cooling_vL(data, in, y, x));
    }
    if (function == "Coolalt_vL") {
        return jet(Diffuser_Coolalt_vL(data, in, y, x));
    }
    if (function == "CoolLeft_vL") {
        return jet(Diffuser_CoolLeft_vL(data, in, y, x));
    }
    if (function == "CoolRight_vL") {
        return jet(Diffuser_CoolRight_vL(data, in, y, x));
    }
    if (function == "Wall_vH1") {
        return wall(Diffuser_Wall_vH1(in));
    }
    if (function == "Wall_vL") {
        return wall(Diffuser_Wall_vL(data, in, y, x));
    }
    if (function == "HeatingVertical_h1") {
        return throws(Diffuser_HeatingVertical_h1(in));
    }
    if (function == "Heating2Sided_h1") {
        return throws(Diffuser_Heating2Sided_h1(in));
    }
    if (function == "HeatingInclined_h1") {
        return throws(Diffuser_HeatingInclined_h1(in));
    }
    if (function == "HeatingWallJet_h1") {
        return throws(Diffuser_HeatingWallJet_h1(in));
    }
    return jet(separationDistance(in));
}

// The program in single precision against the second implementation in
// double: the velocities agree to 1e-4 of their value, the throws, found in
// steps along the jet, to 2 mm.
TEST(SmallSlotScenarios, AgreeWithTheIndependentReference) {
    const engine::SqliteProductData data(ORX_BUILD_DATA_DIR);
    std::ifstream file(ORX_SOURCE_DIR "/tests/slots/small_jet_scenarios.csv");
    ASSERT_TRUE(file) << "small_jet_scenarios.csv";
    std::string line;
    int count = 0;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#' || line.starts_with("model,")) {
            continue;
        }
        const std::vector<std::string> f = fields(line);
        ASSERT_EQ(f.size(), 20u) << line;
        const auto number = [&f](std::size_t i) {
            return std::stod(f[i]);
        };
        SmallSlotInputs in;
        in.type = f[0] == "SL-20" ? kSl20 : (f[0] == "SL-30" ? kSl30 : kSl10);
        in.slots = std::stoi(f[1]);
        in.supply = std::stoi(f[2]);
        in.Vol = number(3);
        in.to = number(4);
        in.tz = number(5);
        in.H = number(6);
        in.occupiedZone = number(7);
        in.H1 = in.H - in.occupiedZone;
        in.dl = number(8);
        in.spaceLength = number(9);
        in.vH1 = number(10);
        in.Hw = number(11);
        in.angle = number(12);
        const Outcome outcome = evaluate(data, in, f[13], number(14), number(15));
        const bool isThrow = f[13].ends_with("_h1");
        EXPECT_EQ(outcome.status, std::stoi(f[16])) << line;
        const double expected[] = {number(17), number(18), number(19)};
        const double actual[] = {outcome.a, outcome.b, outcome.c};
        for (int i = 0; i < 3; ++i) {
            const double tolerance = isThrow ? 2e-3 : 1e-4 * std::abs(expected[i]) + 1e-6;
            EXPECT_NEAR(actual[i], expected[i], tolerance) << line << " value " << i;
        }
        ++count;
    }
    EXPECT_GT(count, 0);
}

} // namespace
} // namespace orx::slots
