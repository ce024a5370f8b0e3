#pragma once

#include "engine/ProductData.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

struct sqlite3;

namespace orx::engine {

// Product data from the SQLite files <folder>/<database>.db. Each file is
// opened read-only on first use and stays open; each table is read once, in
// rowid order, and kept, because the files do not change while the program
// runs and the result pages read the same rows over and over. A path that is
// no regular file (a folder, a named pipe, a device) is refused unopened, and
// every field read is checked against its table's rule (ProductDataRules.h).
class SqliteProductData : public ProductData {
public:
    explicit SqliteProductData(std::filesystem::path folder);
    ~SqliteProductData() override;
    SqliteProductData(const SqliteProductData&) = delete;
    SqliteProductData& operator=(const SqliteProductData&) = delete;

    const std::filesystem::path& folder() const { return folder_; }

    std::optional<double> field(std::string_view database, std::string_view table, int row,
                                int column) const override;
    int rowCount(std::string_view database, std::string_view table) const override;
    std::vector<std::string> columnNames(std::string_view database,
                                         std::string_view table) const override;
    std::vector<std::vector<std::string>> rows(std::string_view database,
                                               std::string_view table) const override;

private:
    struct Table;
    struct Database;

    // `field` is what the look-up asked for (none: the whole table); it only
    // goes into the error message.
    using Field = std::optional<ProductDataError::Field>;

    const Table& loadTable(std::string_view database, std::string_view table, Field field) const;
    Database& openDatabase(std::string_view database, std::string_view table, Field field) const;

    std::filesystem::path folder_;
    mutable std::map<std::string, std::unique_ptr<Database>, std::less<>> databases_;
};

} // namespace orx::engine
