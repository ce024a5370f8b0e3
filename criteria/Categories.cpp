#include "criteria/Categories.h"

#include "model/DesignState.h"

#include <array>

namespace orx::criteria {

namespace {

constexpr std::array<double, 3> kPmvLimits{0.2, 0.5, 0.7};
constexpr std::array<double, 3> kDraughtRatingLimits{15.0, 20.0, 25.0};
constexpr std::array<PerceivedQualityValues, 3> kPerceivedQuality{{
    {10.0, 1.0, 0.0},
    {7.0, 1.4, 0.0},
    {4.0, 2.5, 0.0},
}};
constexpr std::array<double, 3> kCo2Guidelines{810.0, 1010.0, 1540.0};
constexpr double kCo2Outdoor = 350.0;

} // namespace

int normalizedCategory(int stored) {
    return stored >= 0 && stored <= 2 ? stored : model::kCategoryB;
}

double pmvLimit(int thermalCategory) {
    return kPmvLimits[normalizedCategory(thermalCategory)];
}

double draughtRatingLimit(int draughtCategory) {
    return kDraughtRatingLimits[normalizedCategory(draughtCategory)];
}

PerceivedQualityValues perceivedQualityValues(int airQualityCategory) {
    return kPerceivedQuality[normalizedCategory(airQualityCategory)];
}

Co2Values co2Values(int co2Category) {
    return {kCo2Guidelines[normalizedCategory(co2Category)], kCo2Outdoor};
}

} // namespace orx::criteria
