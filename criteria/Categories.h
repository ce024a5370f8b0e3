#pragma once

namespace orx::criteria {

// Categories A, B, C, stored as 0, 1, 2. A project file may hold any integer;
// anything else is read as category B, the default of a new project, so no
// table below is ever indexed outside its rows.
int normalizedCategory(int stored);

// |PMV| limit of a thermal category: 0.2, 0.5, 0.7.
double pmvLimit(int thermalCategory);

// Draught-rating limit of a draught category, %: 15, 20, 25.
double draughtRatingLimit(int draughtCategory);

// What an air-quality category prescribes for the perceived air quality.
struct PerceivedQualityValues {
    double ventilationPerOlf; // l/s olf
    double ciDesired;         // decipol
    double coOutdoor;         // decipol
};
PerceivedQualityValues perceivedQualityValues(int airQualityCategory);

// What a CO2 category prescribes, ppm.
struct Co2Values {
    double co2Guideline;
    double co2Outdoor;
};
Co2Values co2Values(int co2Category);

} // namespace orx::criteria
