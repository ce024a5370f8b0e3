#pragma once

#include "data/tool/CsvTable.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace orx::data {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the tables into a new SQLite file at `output`, one table per source,
// rows in source order (so rowid order is file order). Columns carry no
// declared type, so every value keeps the storage class it was read with:
// INTEGER, REAL, TEXT or NULL. The file is written beside `output` and moved
// into place only when complete; on a failure neither it nor an older
// `output` remains, so nothing stale passes for the current data.
void writeDatabase(const std::filesystem::path& output, const std::vector<CsvTable>& tables);

// Reads every source (throwing SourceError with file and line on the first
// fault, and removing an older `output`) and writes the database.
void buildDatabase(const std::filesystem::path& output,
                   const std::vector<std::filesystem::path>& sources);

} // namespace orx::data
