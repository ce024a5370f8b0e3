#include "slots/SlotJetModel.h"

#include "model/DesignState.h"
#include "slots/SlotCatalogue.h"
#include "tests/support/ScenarioTable.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace orx::slots {
namespace {

using TwoArguments = JetValue (*SlotJetFunctions::*)(const SlotJetInputs&, double, double);
using OneArgument = JetValue (*SlotJetFunctions::*)(const SlotJetInputs&, double);

JetValue call(const SlotJetFunctions& f, const std::string& name, const SlotJetInputs& in, double x,
              double s) {
    static const std::map<std::string, TwoArguments> kTwo{
        {"vH1_OneSided", &SlotJetFunctions::Cooling_vH1_OneSided},
        {"vH1_TwoSided", &SlotJetFunctions::Cooling_vH1_TwoSided},
        {"vH1_AlternateSided", &SlotJetFunctions::Cooling_vH1_AlternateSided},
        {"vL_OneSided", &SlotJetFunctions::Cooling_vL_OneSided},
        {"vL_TwoSided", &SlotJetFunctions::Cooling_vL_TwoSided},
        {"vL_AlternateSided", &SlotJetFunctions::Cooling_vL_AlternateSided},
        {"vL_Asymmetrical_Left", &SlotJetFunctions::Cooling_vL_Asymmetrical_Left},
        {"vL_Asymmetrical_Right", &SlotJetFunctions::Cooling_vL_Asymmetrical_Right},
        {"dTH1_OneSided", &SlotJetFunctions::Cooling_dTH1_OneSided},
        {"dTH1_TwoSided", &SlotJetFunctions::Cooling_dTH1_TwoSided},
        {"dTH1_AlternateSided", &SlotJetFunctions::Cooling_dTH1_AlternateSided},
        {"dTL_OneSided", &SlotJetFunctions::Cooling_dTL_OneSided},
        {"dTL_TwoSided", &SlotJetFunctions::Cooling_dTL_TwoSided},
        {"dTL_AlternateSided", &SlotJetFunctions::Cooling_dTL_AlternateSided},
        {"dTL_Asymmetrical_Left", &SlotJetFunctions::Cooling_dTL_Asymmetrical_Left},
        {"dTL_Asymmetrical_Right", &SlotJetFunctions::Cooling_dTL_Asymmetrical_Right},
    };
    static const std::map<std::string, OneArgument> kOne{
        {"Heating_vH1_Vertical", &SlotJetFunctions::Heating_vH1_Vertical},
        {"Heating_dT_Vertical", &SlotJetFunctions::Heating_dT_Vertical},
    };
    if (const auto two = kTwo.find(name); two != kTwo.end()) {
        return (f.*(two->second))(in, x, s);
    }
    const auto one = kOne.find(name);
    EXPECT_NE(one, kOne.end()) << name;
    return one == kOne.end() ? JetValue{} : (f.*(one->second))(in, x);
}

// Every scenario of the second implementation, through the functions of the
// window of its model.
TEST(SlotJetModel, MatchesTheScenariosOfTheSecondImplementation) {
    using Fields = std::vector<std::string>;
    const std::vector<Fields> rows = orx::testing::readScenarioTable<Fields>(
        ORX_SOURCE_DIR "/tests/slots/jet_scenarios.csv",
        "model,slots,side,Vol,to,tz,dl,function,x,s,status,value", [](const Fields& fields) {
            if (fields.size() != 12) {
                throw std::invalid_argument("expected 12 fields");
            }
            return fields;
        });
    int checked = 0;
    for (const Fields& f : rows) {
        const std::string scenario = f[0] + " " + f[7] + " at x = " + f[8] + ", s = " + f[9];
        SlotJetInputs in;
        in.slots = std::stoi(f[1]);
        in.jetSide = std::stoi(f[2]);
        in.Vol = std::stod(f[3]);
        in.to = std::stod(f[4]);
        in.tz = std::stod(f[5]);
        in.dl = std::stod(f[6]);
        const int type = f[0] == "SL-50" ? kSl50 : kSl40;
        const JetValue value =
            call(slotJetFunctions(type), f[7], in, std::stod(f[8]), std::stod(f[9]));
        const double expected = std::stod(f[11]);
        EXPECT_EQ(value.status, std::stoi(f[10])) << scenario;
        EXPECT_NEAR(value.value, expected, 1e-9 + 1e-6 * std::abs(expected)) << scenario;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

SlotJetInputs coolingDesign(int slots) {
    SlotJetInputs in;
    in.Vol = 50;
    in.to = 24;
    in.tz = 289;
    in.dl = 4;
    in.slots = slots;
    return in;
}

// Two-sided supply with four slots is the one-sided /2 jet at half the air
// flow, apart from the temperature row of the buoyancy term, which stays
// the one of four slots.
TEST(SlotJetModel, TwoSidedFourSlotsIsTheOneSidedTwoSlotRegressionAtHalfTheFlow) {
    for (const int type : {kSl40, kSl50}) {
        SlotJetInputs two = coolingDesign(4);
        two.tz = two.To(); // no buoyancy term
        SlotJetInputs one = two;
        one.slots = 2;
        one.Vol = 0.5 * two.Vol;
        const SlotJetFunctions& f = slotJetFunctions(type);
        EXPECT_DOUBLE_EQ(f.Cooling_vH1_TwoSided(two, 3.2, 4.0).value,
                         f.Cooling_vH1_OneSided(one, 3.2, 4.0).value);
        EXPECT_DOUBLE_EQ(f.Cooling_vL_TwoSided(two, 3.2, 2.0).value,
                         f.Cooling_vL_OneSided(one, 3.2, 2.0).value);
    }
}

// The regressions take the spacing clamped to 2.9 .. 5.3 m; the buoyancy
// term of SL-40 keeps the spacing as it is.
TEST(SlotJetModel, ClampsTheSpacingOfTheRegressionsOnly) {
    SlotJetInputs in = coolingDesign(2);
    in.tz = in.To();
    const SlotJetFunctions& f = slotJetFunctions(kSl40);
    EXPECT_DOUBLE_EQ(f.Cooling_vH1_OneSided(in, 2.2, 2.0).value,
                     f.Cooling_vH1_OneSided(in, 2.2, 2.9).value);
    EXPECT_DOUBLE_EQ(f.Cooling_dTH1_OneSided(coolingDesign(2), 2.0, 6.0).value,
                     f.Cooling_dTH1_OneSided(coolingDesign(2), 2.0, 5.3).value);
    in = coolingDesign(2);
    in.dl = 2.0;
    EXPECT_NE(f.Cooling_vH1_OneSided(in, 2.2, 2.0).value,
              f.Cooling_vH1_OneSided(in, 2.2, 2.9).value);
}

// The asymmetrical sides swap with the jet side: the side that gets one
// slot's share of the air with jet side Left (1-2) is the right one with 2-1.
TEST(SlotJetModel, AsymmetricalSidesSwapWithTheJetSide) {
    for (const int type : {kSl40, kSl50}) {
        const SlotJetFunctions& f = slotJetFunctions(type);
        SlotJetInputs left = coolingDesign(3);
        SlotJetInputs right = left;
        right.jetSide = 1;
        EXPECT_DOUBLE_EQ(f.Cooling_vL_Asymmetrical_Left(left, 3.2, 2.0).value,
                         f.Cooling_vL_Asymmetrical_Right(right, 3.2, 2.0).value);
        EXPECT_DOUBLE_EQ(f.Cooling_dTL_Asymmetrical_Left(left, 3.2, 2.0).value,
                         f.Cooling_dTL_Asymmetrical_Right(right, 3.2, 2.0).value);
        EXPECT_LT(f.Cooling_vL_Asymmetrical_Left(left, 3.2, 2.0).value,
                  f.Cooling_vL_Asymmetrical_Right(left, 3.2, 2.0).value);
    }
}

// The design state gives the slot count and jet side as the supply mode
// couples them: a stored two-sided SL-40/1 computes as SL-40/2.
TEST(SlotJetModel, ReadsTheCoupledSlotCountFromTheDesignState) {
    model::DesignState state;
    state.spaceHeight = 3.0;
    state.occupiedZoneHeight = 1.8;
    state.slot.type = kSl40;
    state.slot.supply = kTwoSided;
    state.slot.slotCount = 0;
    state.slot.Vol = 40;
    const SlotJetInputs in = slotJetInputs(state);
    EXPECT_EQ(in.slots, 2);
    EXPECT_DOUBLE_EQ(in.H1, 1.2);
    EXPECT_DOUBLE_EQ(in.q(), 40 * 3600 * 0.001);
}

} // namespace
} // namespace orx::slots
