#include "engine/ProductDataRules.h"

#include "engine/ProductData.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace orx::engine {

namespace {

// A quantity the calculations read, with the range a product can have. The
// bounds are wide: they refuse what no product has (a pressure drop that is
// negative or above 10 kPa, a level above 150 dB), which would otherwise come
// out as a figure such as "dpt = -3.4 Pa" or, through the formulas, as nan.
struct Quantity {
    std::string_view name;
    double least;
    double most;
    std::string_view unit; // empty for a number without a unit
};

constexpr Quantity kPressureDrop{"a pressure drop", 0.0, 10000.0, "Pa"};
// Sound power levels, and the levels of the bands relative to the overall
// level, which are mostly negative.
constexpr Quantity kSoundLevel{"a sound level", -150.0, 150.0, "dB"};
constexpr Quantity kAirVelocity{"an air velocity", 0.0, 50.0, "m/s"};
constexpr Quantity kLength{"a length", 0.0, 1000.0, "m"};
constexpr Quantity kAirFlow{"an air flow", 0.0, 100000.0, "m3/h"};
constexpr Quantity kTemperatureQuotient{"a temperature quotient", 0.0, 1.0, ""};
// The throw of the variable swirl diffusers' first stage, in diameters.
constexpr Quantity kReducedThrow{"a reduced throw", 0.0, 1000.0, ""};
constexpr Quantity kVaneAngle{"a vane angle", 0.0, 90.0, "degrees"};
// Metabolic rates, clothing insulation, occupancy, pollution loads and CO2
// emissions: none is negative.
constexpr Quantity kCriteriaFigure{"a design criteria figure", 0.0, 1000.0, ""};
// Coefficients of fitted curves have either sign; only their size is bound.
constexpr Quantity kCoefficient{"a curve coefficient", -1.0e6, 1.0e6, ""};

} // namespace

struct TableRule {
    std::string_view database;
    // The end of the names of the tables covered (a whole name names one
    // table); empty: every table of the database.
    std::string_view tableEnding;
    const Quantity* fields;
    // The tables that keep the grid node of a row (its air flow or its
    // distance) in their last column; null where the last column is like the
    // others.
    const Quantity* lastColumn;
    // Where the catalogue gives no figures - a jet still in its near field, a
    // vane angle at which the product does not work - its table leaves the
    // field empty, and the calculation reports no data. Elsewhere an empty
    // field is a fault of the data files.
    bool gaps;
};

namespace {

// Every table of the databases that data/ builds, as its generators and
// sources describe them. The first rule that covers a table is its rule.
constexpr std::array<TableRule, 38> kRules{{
    {"dc", "met", &kCriteriaFigure, nullptr, false},
    {"dc", "clothing", &kCriteriaFigure, nullptr, false},
    {"dc", "occupancy", &kCriteriaFigure, nullptr, false},
    {"dc", "polload", &kCriteriaFigure, nullptr, false},
    {"dc", "polloadb", &kCriteriaFigure, nullptr, false},
    {"GAdpt", "dpt_supply_F", &kPressureDrop, nullptr, false},
    {"GAdpt", "dpt_supply_E", &kPressureDrop, nullptr, false},
    {"GAlw", "_supply", &kSoundLevel, nullptr, false},
    {"JN10dpt", "JN10_dpt", &kPressureDrop, nullptr, false},
    {"JN10lw", "JN10_lw", &kSoundLevel, nullptr, false},
    {"CQ10lp", "_rel", &kSoundLevel, nullptr, false},
    {"RX10lp", "_rel", &kSoundLevel, nullptr, false},
    {"RX30lp", "_rel", &kSoundLevel, nullptr, false},
    {"RX20CClw", "", &kCoefficient, nullptr, false},
    {"RX30CClw", "", &kCoefficient, nullptr, false},
    {"RX80c", "_1", &kReducedThrow, nullptr, false},
    {"RX80c", "_2", &kLength, nullptr, true}, // no cooling above 50 degrees
    {"RX80h", "_3", &kReducedThrow, nullptr, false},
    {"RX80h", "_4", &kLength, nullptr, true}, // no heating below 45 degrees
    {"RX80tr", "RX80tr", &kVaneAngle, nullptr, false},
    {"RX80mind", "RX80mind", &kLength, nullptr, false},
    {"RX80dpt", "_7", &kPressureDrop, nullptr, false},
    {"RX80lp", "_8", &kSoundLevel, nullptr, false},
    {"RX80lp", "_9", &kSoundLevel, nullptr, false},
    // Groups 1, 2 and 3, all with the near field left empty.
    {"RXvh1", "", &kAirVelocity, nullptr, true},
    {"RXvl", "5", &kAirVelocity, nullptr, true},
    {"RXvl", "7", &kAirVelocity, nullptr, false},
    // The largest faces start their quotients a row later.
    {"RXdt", "", &kTemperatureQuotient, &kLength, true},
    {"RXdpt", "", &kPressureDrop, &kAirFlow, false},
    {"RXlp", "", &kSoundLevel, &kAirFlow, false},
    {"SLdpt", "_7", &kPressureDrop, nullptr, false},
    {"SLdpt", "_dpt_cooling", &kCoefficient, nullptr, false},
    {"SLdpt", "_dpt_heating", &kCoefficient, nullptr, false},
    {"SLdpt", "SL50_dpt", &kCoefficient, nullptr, false},
    {"SLlp", "_8", &kSoundLevel, nullptr, false}, // by slot length
    {"SLlp", "_9", &kSoundLevel, nullptr, false}, // the bands relative to _8
    {"SLlp", "_lw", &kCoefficient, nullptr, false},
    {"SLtq", "_6", &kTemperatureQuotient, nullptr, false},
}};

// A number as few digits give it back exactly, without an exponent where
// the digits are not too many: 100000, 0.25, 1e+308, -inf.
std::string numberText(double value) {
    const double size = std::abs(value);
    const auto format = size == 0.0 || (size >= 1e-4 && size < 1e15) ? std::chars_format::fixed
                                                                     : std::chars_format::general;
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, format).ptr;
    return std::string(buffer, end);
}

const Quantity& quantityOf(const TableRule& rule, int column, int columnCount) {
    return rule.lastColumn && column == columnCount - 1 ? *rule.lastColumn : *rule.fields;
}

} // namespace

const TableRule* tableRule(std::string_view database, std::string_view table) {
    for (const TableRule& rule : kRules) {
        if (rule.database == database && table.ends_with(rule.tableEnding)) {
            return &rule;
        }
    }
    return nullptr;
}

bool fieldMayHold(const TableRule* rule, int column, int columnCount, double value) {
    if (!rule) {
        return std::isfinite(value);
    }
    const Quantity& quantity = quantityOf(*rule, column, columnCount);
    // Written so that nan fails too.
    return value >= quantity.least && value <= quantity.most;
}

std::optional<double> checkedField(const TableRule* rule, std::string_view database,
                                   std::string_view table, int row, int column, int columnCount,
                                   std::optional<double> value) {
    const ProductDataError::Field place{row, column};
    if (!value) {
        if (rule && !rule->gaps) {
            throw detail::holdsNoValue(database, table, row, column);
        }
        return std::nullopt;
    }
    if (fieldMayHold(rule, column, columnCount, *value)) {
        return value;
    }
    std::string expected = "a finite number";
    if (rule) {
        const Quantity& quantity = quantityOf(*rule, column, columnCount);
        expected = std::string(quantity.name) + " of " + numberText(quantity.least) + " to " +
                   numberText(quantity.most);
        if (!quantity.unit.empty()) {
            expected += " " + std::string(quantity.unit);
        }
    }
    throw ProductDataError::at(database, table, place,
                               "the field holds " + numberText(*value) + ", not " + expected);
}

} // namespace orx::engine
