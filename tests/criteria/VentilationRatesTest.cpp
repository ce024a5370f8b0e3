#include "criteria/VentilationRates.h"

#include <gtest/gtest.h>
#include <limits>

namespace orx::criteria {
namespace {

TEST(VentilationRates, WorkedExamples) {
    const VentilationRate comfort = comfortRate(0.3, 1.4, 0.0, 1.0);
    EXPECT_EQ(comfort.failure, RateFailure::none);
    EXPECT_NEAR(comfort.value, 2.142857142857, 1e-12);

    const VentilationRate health = healthRate(19.0, 0.1, 1010.0, 350.0, 1.0);
    EXPECT_EQ(health.failure, RateFailure::none);
    EXPECT_NEAR(health.value, 0.2777777777777778 * 19.0 * 0.1 * 1000.0 / 660.0, 1e-15);
    EXPECT_NEAR(health.value, 0.7996, 1e-4);

    const VentilationRate thermal = thermalDesignRate(40.0, 16.0, 26.0);
    EXPECT_EQ(thermal.failure, RateFailure::none);
    EXPECT_NEAR(thermal.value, 0.8333333333333334 * 40.0 / 10.0, 1e-15);
}

TEST(VentilationRates, EffectivenessDividesTheRate) {
    EXPECT_NEAR(comfortRate(0.3, 1.4, 0.0, 0.5).value, 2.0 * comfortRate(0.3, 1.4, 0.0, 1.0).value,
                1e-12);
    EXPECT_NEAR(healthRate(19.0, 0.1, 1010.0, 350.0, 0.8).value,
                healthRate(19.0, 0.1, 1010.0, 350.0, 1.0).value / 0.8, 1e-12);
}

struct FailureCase {
    const char* name;
    VentilationRate rate;
    RateFailure failure;
};

class ZeroDivisor : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ZeroDivisor, IsRefusedWithItsReason) {
    EXPECT_EQ(GetParam().rate.failure, GetParam().failure);
}

constexpr double kTiny = std::numeric_limits<double>::denorm_min();

INSTANTIATE_TEST_SUITE_P(
    Cases, ZeroDivisor,
    ::testing::Values(
        FailureCase{"EqualDesignTemperatures", thermalDesignRate(40.0, 20.0, 20.0),
                    RateFailure::equalValues},
        FailureCase{"EqualAirQualities", comfortRate(0.3, 1.4, 1.4, 1.0), RateFailure::equalValues},
        FailureCase{"NoComfortEffectiveness", comfortRate(0.3, 1.4, 0.0, 0.0),
                    RateFailure::zeroEffectiveness},
        FailureCase{"EqualConcentrations", healthRate(19.0, 0.1, 350.0, 350.0, 1.0),
                    RateFailure::equalValues},
        FailureCase{"NoHealthEffectiveness", healthRate(19.0, 0.1, 1010.0, 350.0, 0.0),
                    RateFailure::zeroEffectiveness},
        FailureCase{"EffectivenessTooSmallForAFiniteRate", comfortRate(1e10, 1.4, 0.0, kTiny),
                    RateFailure::zeroEffectiveness}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace orx::criteria
