#include "criteria/ThermalComfort.h"

#include "criteria/Categories.h"

#include <cmath>
#include <gtest/gtest.h>

namespace orx::criteria {
namespace {

struct ComfortCase {
    const char* name;
    PmvInputs inputs;
    int category;
    float tOpt;
    float tLow;
    float tHigh;
};

class ComfortBandSearch : public ::testing::TestWithParam<ComfortCase> {};

TEST_P(ComfortBandSearch, FindsTheWorkedBand) {
    const ComfortCase& c = GetParam();
    const auto band = searchComfortBand(c.inputs, pmvLimit(c.category));
    ASSERT_TRUE(band);
    EXPECT_FLOAT_EQ(band->tOpt, c.tOpt);
    EXPECT_FLOAT_EQ(band->tLow, c.tLow);
    EXPECT_FLOAT_EQ(band->tHigh, c.tHigh);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ComfortBandSearch,
    ::testing::Values(
        ComfortCase{"OfficeWearCategoryB", {1.0f, 1.2f, 0.0f, 0.1f, 50.0f}, 1, 21.6f, 19.3f, 23.8f},
        ComfortCase{
            "OfficeWearCategoryA", {1.0f, 1.2f, 0.0f, 0.1f, 50.0f}, 0, 21.6f, 20.7f, 22.4f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ComfortBandSearch, SummerWearOptimum) {
    const auto band = searchComfortBand({0.5f, 1.2f, 0.0f, 0.1f, 50.0f}, pmvLimit(1));
    ASSERT_TRUE(band);
    EXPECT_FLOAT_EQ(band->tOpt, 24.7f);
}

TEST(ComfortBandSearch, RangeIsHalfTheBand) {
    const auto band = searchComfortBand({1.0f, 1.2f, 0.0f, 0.1f, 50.0f}, pmvLimit(1));
    ASSERT_TRUE(band);
    EXPECT_NEAR(comfortRange(*band), 2.25, 1e-6);
}

TEST(ComfortBandSearch, NoBandForHeavyWorkInWarmClothes) {
    // Far too warm at every temperature of the scan.
    EXPECT_FALSE(searchComfortBand({2.0f, 4.0f, 0.0f, 0.1f, 50.0f}, pmvLimit(0)));
}

TEST(ComfortBandSearch, NoBandWhenTheClothingIterationNeverSettles) {
    // A negative insulation makes the heat balance diverge at every temperature.
    const PmvInputs impossible{-1.0f, 1.2f, 0.0f, 0.1f, 50.0f};
    EXPECT_FALSE(PMV(impossible, 22.0f));
    EXPECT_FALSE(searchComfortBand(impossible, pmvLimit(2)));
}

TEST(PredictedMeanVote, NeutralNearTheOptimumAndRisingWithTemperature) {
    const PmvInputs office{1.0f, 1.2f, 0.0f, 0.1f, 50.0f};
    const auto cool = PMV(office, 18.0f);
    const auto optimum = PMV(office, 21.6f);
    const auto warm = PMV(office, 26.0f);
    ASSERT_TRUE(cool && optimum && warm);
    EXPECT_LT(*cool, -0.5f);
    EXPECT_LT(std::fabs(*optimum), 0.05f);
    EXPECT_GT(*warm, 0.7f);
}

struct DraughtCase {
    const char* name;
    double ta;
    double Tu;
    int category;
    float v;
};

class PermissibleVelocitySearch : public ::testing::TestWithParam<DraughtCase> {};

TEST_P(PermissibleVelocitySearch, FindsTheLargestVelocityBelowTheLimit) {
    const DraughtCase& c = GetParam();
    const auto v = searchPermissibleVelocity(c.ta, c.Tu, draughtRatingLimit(c.category));
    ASSERT_TRUE(v);
    EXPECT_NEAR(*v, c.v, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, PermissibleVelocitySearch,
    ::testing::Values(DraughtCase{"Turbulent23CategoryB", 23.0, 40.0, 1, 0.19f},
                      DraughtCase{"Turbulent23CategoryA", 23.0, 40.0, 0, 0.15f},
                      DraughtCase{"Calm26CategoryB", 26.0, 20.0, 1, 0.32f},
                      DraughtCase{"BodyTemperature34", 34.0, 40.0, 0, 0.40f},
                      DraughtCase{"Hotter36", 36.0, 40.0, 0, 0.40f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DraughtRating, LowestStepIsFiniteAndNearlyDraughtFree) {
    const float lowest = static_cast<float>(0.4 - 35 * 0.01);
    const double rating = DR(lowest, 20.0, 40.0);
    EXPECT_TRUE(std::isfinite(rating));
    EXPECT_LT(rating, 0.01);
}

TEST(PermissibleVelocitySearch, NoneWhenEvenTheLowestStepDraughts) {
    EXPECT_FALSE(searchPermissibleVelocity(-1.0e6, 1.0e6, draughtRatingLimit(0)));
}

TEST(Categories, OutOfRangeStoredCategoryReadsAsB) {
    EXPECT_EQ(normalizedCategory(0), 0);
    EXPECT_EQ(normalizedCategory(2), 2);
    EXPECT_EQ(normalizedCategory(3), 1);
    EXPECT_EQ(normalizedCategory(-1), 1);
    EXPECT_DOUBLE_EQ(pmvLimit(7), 0.5);
    EXPECT_DOUBLE_EQ(draughtRatingLimit(2), 25.0);
}

} // namespace
} // namespace orx::criteria
