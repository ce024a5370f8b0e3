#pragma once

#include <optional>
#include <string_view>

namespace orx::engine {

// What the fields of one family of tables may hold: the quantity of their
// fields, with the range a product can have, and whether an empty field is a
// gap of the catalogue. The families are declared in ProductDataRules.cpp,
// by database and the end of the table names.
struct TableRule;

// The rule that covers a table; null for a table none of the declared rules
// covers.
const TableRule* tableRule(std::string_view database, std::string_view table);

// Whether a field of the table may hold the number: one within the range of
// its column's quantity, or any finite number without a rule. Cheap, so that
// a table is checked once, field by field, when it is read.
bool fieldMayHold(const TableRule* rule, int column, int columnCount, double value);

// A field as the look-up gives it (nullopt: the field holds no value), after
// the checks of its table's rule. A number outside the range of its quantity,
// and an empty field of a table without gaps, are faults of the data files:
// they throw ProductDataError naming database, table, row and column. An
// empty field of a table with gaps gives nullopt, for the calculation to
// report as no data. Without a rule, only a number that is not finite is
// refused.
std::optional<double> checkedField(const TableRule* rule, std::string_view database,
                                   std::string_view table, int row, int column, int columnCount,
                                   std::optional<double> value);

} // namespace orx::engine
