#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orx::data {

// A source that cannot become a table. The message starts with "file:line:"
// so that the build log points at the offending line as a compiler would.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::filesystem::path& file, int line, const std::string& message);
};

// No value: an empty unquoted field.
struct Null {
    bool operator==(const Null&) const = default;
};

using FieldValue = std::variant<Null, std::int64_t, double, std::string>;

// One table as read from its source: the name comes from the file name, the
// column titles from the header row, the rows in file order.
struct CsvTable {
    std::string name;
    std::vector<std::string> columns;
    std::vector<std::vector<FieldValue>> rows;
};

// Parses one source. Lines starting with '#' are comments and blank lines are
// skipped; the first other line holds the column titles, distinct without
// regard to case and none of rowid, oid or _rowid_. Fields are separated
// by commas; a field in double quotes may hold commas, and "" stands for one
// double quote. An unquoted field is trimmed of blanks: empty, it is no
// value; a finite decimal number, it is an integer or a real; anything else is
// text. A quoted field is always text, so codes such as "0100" keep their
// digits.
CsvTable parseCsvTable(std::string_view text, const std::filesystem::path& file);

CsvTable readCsvTable(const std::filesystem::path& file);

} // namespace orx::data
