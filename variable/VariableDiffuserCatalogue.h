#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace orx::variable {

// The two models of the variable swirl diffuser, by the stored `type`.
inline constexpr int kRx80 = 0;
inline constexpr int kRx80Tr = 1;
inline constexpr std::size_t kModelCount = 2;
inline constexpr std::size_t kSizeCount = 9;

struct VariableDiffuserModel {
    std::string_view code;      // "RX-80"
    std::string_view tableCode; // "RX80", the code without its hyphen
    std::string_view itemText;  // "RX-80   VARIABLE SWIRL DIFFUSER"
};

// The models in list order; index = the stored type.
std::span<const VariableDiffuserModel, kModelCount> variableDiffuserModels();

// Nominal diameters in mm, in list order; index = the stored size.
inline constexpr std::array<int, kSizeCount> kNominalSizes{125, 160, 200, 250, 315,
                                                           400, 500, 630, 800};

// The face circle of the nominal diameter, m2, per size index.
inline constexpr std::array<double, kSizeCount> kEffectiveAreas{
    0.01227, 0.02011, 0.03142, 0.04909, 0.07793, 0.12566, 0.19635, 0.31172, 0.50265};

// The air flow one diffuser of a size is placed for, l/s.
struct FlowRange {
    double lowest = 0.0;
    double highest = 0.0;
};
inline constexpr std::array<FlowRange, kSizeCount> kFlowRanges{{{10, 50},
                                                                {20, 70},
                                                                {30, 110},
                                                                {50, 170},
                                                                {60, 280},
                                                                {120, 470},
                                                                {200, 700},
                                                                {300, 1100},
                                                                {500, 1900}}};

// The model and size a stored index selects (the first entry for an index
// outside its list, as the page shows it).
const VariableDiffuserModel& variableDiffuserModel(int type);
std::size_t sizeIndex(int size);
int nominalSize(int size);
double effectiveArea(int size);

// "RX-80 400": the results' name of the selection.
std::string variableDiffuserDesignation(int type, int size);

// "RX80400_2": the table of a group of the selected size. Both models read
// the RX-80 tables: the TR version differs only in how its vanes are set.
std::string groupTable(int size, int group);

// veff = Vol * 0.001 / Aeff, m/s.
double effectiveVelocity(double Vol, int size);

} // namespace orx::variable
