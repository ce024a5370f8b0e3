#include "engine/SqliteProductData.h"

#include "engine/ProductDataRules.h"
#include "engine/SqlIdentifier.h"
#include "engine/SqliteHandles.h"
#include "model/AtomicFile.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <utility>

namespace orx::engine {

namespace {

// A refused cell holds a number its table's rule does not let it hold.
enum class CellKind { noValue, number, refused, text };

struct Cell {
    CellKind kind = CellKind::noValue;
    double number = 0.0;
    std::size_t text = 0; // index into Table::texts for a text cell
};

// What stands at the path of a database file when it is no regular file (a
// link counts as what it leads to); empty for a regular file, for nothing at
// all and for a path that cannot be looked at, which SQLite opens or refuses
// with its own reason.
std::string_view notAFile(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || S_ISREG(info.st_mode)) {
        return "";
    }
    return model::specialFileKind(info.st_mode);
}

std::string_view columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string_view(
                      text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string_view();
}

} // namespace

// The numbers only: the text of every field is wanted by the picking grids
// alone, and converting each number to text would make the first look-up of
// a table several times slower. Each number is held to the table's rule as
// it is read, so that a look-up of a number that passed costs no more.
struct SqliteProductData::Table {
    const TableRule* rule = nullptr; // what its fields may hold
    std::vector<std::string> columns;
    int rowCount = 0;
    std::vector<Cell> cells;        // row by row
    std::vector<std::string> texts; // of the cells that hold text that is no number
};

struct SqliteProductData::Database {
    Connection connection;
    std::map<std::string, std::unique_ptr<Table>, std::less<>> tables;
};

SqliteProductData::SqliteProductData(std::filesystem::path folder)
    : folder_(std::move(folder)) {}

SqliteProductData::~SqliteProductData() = default;

SqliteProductData::Database& SqliteProductData::openDatabase(std::string_view database,
                                                             std::string_view table,
                                                             Field field) const {
    if (const auto found = databases_.find(database); found != databases_.end()) {
        return *found->second;
    }
    // A separator would reach outside the folder; a NUL would end the file
    // name early, at another file.
    constexpr std::string_view kNotInName("/\\\0", 3);
    if (database.empty() || database.find_first_of(kNotInName) != std::string_view::npos) {
        throw ProductDataError::at(database, table, field, "not a database name");
    }
    const std::filesystem::path file = folder_ / (std::string(database) + ".db");
    // Opening a named pipe waits for a writer, a device may read without end:
    // neither is opened at all.
    if (const std::string_view what = notAFile(file); !what.empty()) {
        throw ProductDataError::at(database, table, field,
                                   file.string() + " is " + std::string(what) +
                                       ", not a database file");
    }
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    Connection connection(raw);
    if (rc != SQLITE_OK) {
        throw ProductDataError::at(database, table, field,
                                   "cannot open " + file.string() + " (" +
                                       (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)) + ")");
    }
    auto opened = std::make_unique<Database>();
    opened->connection = std::move(connection);
    return *databases_.emplace(std::string(database), std::move(opened)).first->second;
}

namespace {

// Every row of the table in rowid order, every column in table order.
Statement prepareTableQuery(sqlite3* connection, std::string_view database, std::string_view table,
                            std::optional<ProductDataError::Field> field) {
    const std::string sql = "SELECT * FROM " + quotedIdentifier(table) + " ORDER BY rowid";
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(connection, sql.c_str(), static_cast<int>(sql.size()), &raw, nullptr) !=
        SQLITE_OK) {
        throw ProductDataError::at(database, table, field, sqlite3_errmsg(connection));
    }
    return Statement(raw);
}

} // namespace

const SqliteProductData::Table&
SqliteProductData::loadTable(std::string_view database, std::string_view table, Field field) const {
    Database& db = openDatabase(database, table, field);
    if (const auto found = db.tables.find(table); found != db.tables.end()) {
        return *found->second;
    }

    const Statement statement = prepareTableQuery(db.connection.get(), database, table, field);
    sqlite3_stmt* raw = statement.get();

    auto loaded = std::make_unique<Table>();
    loaded->rule = tableRule(database, table);
    const int columnCount = sqlite3_column_count(raw);
    for (int i = 0; i < columnCount; ++i) {
        const char* name = sqlite3_column_name(raw, i);
        loaded->columns.emplace_back(name ? name : "");
    }
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        for (int i = 0; i < columnCount; ++i) {
            Cell cell;
            const int type = sqlite3_column_type(raw, i);
            std::optional<double> number;
            if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
                number = sqlite3_column_double(raw, i);
            } else if (type != SQLITE_NULL) {
                const std::string_view text = columnText(raw, i);
                number = detail::numberInText(text);
                if (!number) {
                    cell = {CellKind::text, 0.0, loaded->texts.size()};
                    loaded->texts.emplace_back(text);
                }
            }
            if (number) {
                const bool kept = fieldMayHold(loaded->rule, i, columnCount, *number);
                cell = {kept ? CellKind::number : CellKind::refused, *number, 0};
            }
            loaded->cells.push_back(cell);
        }
        ++loaded->rowCount;
    }
    if (rc != SQLITE_DONE) {
        throw ProductDataError::at(database, table, field, sqlite3_errmsg(db.connection.get()));
    }
    return *db.tables.emplace(std::string(table), std::move(loaded)).first->second;
}

std::optional<double> SqliteProductData::field(std::string_view database, std::string_view table,
                                               int row, int column) const {
    const Table& loaded = loadTable(database, table, ProductDataError::Field{row, column});
    const std::size_t width = loaded.columns.size();
    detail::requireField(database, table, row, column, loaded.rowCount, static_cast<int>(width));
    const std::size_t index =
        static_cast<std::size_t>(row) * width + static_cast<std::size_t>(column);
    const Cell& cell = loaded.cells[index];
    switch (cell.kind) {
    case CellKind::number:
        return cell.number;
    case CellKind::text:
        throw detail::textIsNoNumber(database, table, row, column, loaded.texts[cell.text]);
    case CellKind::refused:
        return checkedField(loaded.rule, database, table, row, column, static_cast<int>(width),
                            cell.number);
    case CellKind::noValue:
        break;
    }
    return checkedField(loaded.rule, database, table, row, column, static_cast<int>(width),
                        std::nullopt);
}

int SqliteProductData::rowCount(std::string_view database, std::string_view table) const {
    return loadTable(database, table, std::nullopt).rowCount;
}

std::vector<std::string> SqliteProductData::columnNames(std::string_view database,
                                                        std::string_view table) const {
    return loadTable(database, table, std::nullopt).columns;
}

std::vector<std::vector<std::string>> SqliteProductData::rows(std::string_view database,
                                                              std::string_view table) const {
    Database& db = openDatabase(database, table, std::nullopt);
    const Statement statement =
        prepareTableQuery(db.connection.get(), database, table, std::nullopt);
    sqlite3_stmt* raw = statement.get();
    const int columnCount = sqlite3_column_count(raw);
    std::vector<std::vector<std::string>> result;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        std::vector<std::string>& row = result.emplace_back();
        row.reserve(static_cast<std::size_t>(columnCount));
        for (int i = 0; i < columnCount; ++i) {
            row.emplace_back(columnText(raw, i));
        }
    }
    if (rc != SQLITE_DONE) {
        throw ProductDataError::at(database, table, std::nullopt,
                                   sqlite3_errmsg(db.connection.get()));
    }
    return result;
}

} // namespace orx::engine
