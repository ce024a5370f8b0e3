#include "data/tool/DatabaseBuilder.h"

#include "engine/SqlIdentifier.h"
#include "engine/SqliteHandles.h"

#include <memory>
#include <sqlite3.h>
#include <string>
#include <system_error>

namespace orx::data {

namespace {

using engine::Connection;
using engine::quotedIdentifier;
using engine::Statement;

class DatabaseWriter {
public:
    explicit DatabaseWriter(const std::filesystem::path& file) {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(file.c_str(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        connection_.reset(raw);
        if (rc != SQLITE_OK) {
            fail("cannot create " + file.string());
        }
        execute("PRAGMA journal_mode = OFF");
        execute("BEGIN");
    }

    void add(const CsvTable& table) {
        std::string create = "CREATE TABLE " + quotedIdentifier(table.name) + " (";
        std::string insert = "INSERT INTO " + quotedIdentifier(table.name) + " VALUES (";
        for (std::size_t i = 0; i < table.columns.size(); ++i) {
            create += (i ? ", " : "") + quotedIdentifier(table.columns[i]);
            insert += i ? ", ?" : "?";
        }
        execute(create + ")");
        Statement statement = prepare(insert + ")");
        for (const std::vector<FieldValue>& row : table.rows) {
            sqlite3_reset(statement.get());
            for (std::size_t i = 0; i < row.size(); ++i) {
                bind(statement.get(), static_cast<int>(i) + 1, row[i]);
            }
            if (sqlite3_step(statement.get()) != SQLITE_DONE) {
                fail("cannot insert into table " + table.name);
            }
        }
    }

    void commit() {
        execute("COMMIT");
        if (sqlite3_close(connection_.release()) != SQLITE_OK) {
            throw DatabaseError("cannot close the database");
        }
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        throw DatabaseError(what + ": " +
                            (connection_ ? sqlite3_errmsg(connection_.get()) : "out of memory"));
    }

    void execute(const std::string& sql) {
        if (sqlite3_exec(connection_.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            fail(sql);
        }
    }

    Statement prepare(const std::string& sql) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
            fail(sql);
        }
        return Statement(raw);
    }

    void bind(sqlite3_stmt* statement, int index, const FieldValue& value) {
        int rc = SQLITE_OK;
        if (const auto* integer = std::get_if<std::int64_t>(&value)) {
            rc = sqlite3_bind_int64(statement, index, *integer);
        } else if (const auto* real = std::get_if<double>(&value)) {
            rc = sqlite3_bind_double(statement, index, *real);
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            rc = sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()),
                                   SQLITE_TRANSIENT);
        } else {
            rc = sqlite3_bind_null(statement, index);
        }
        if (rc != SQLITE_OK) {
            fail("cannot bind a value");
        }
    }

    Connection connection_;
};

} // namespace

void writeDatabase(const std::filesystem::path& output, const std::vector<CsvTable>& tables) {
    std::filesystem::path partial = output;
    partial += ".part";
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    try {
        DatabaseWriter writer(partial);
        for (const CsvTable& table : tables) {
            writer.add(table);
        }
        writer.commit();
        std::filesystem::rename(partial, output);
    } catch (...) {
        std::filesystem::remove(partial, ignored);
        std::filesystem::remove(output, ignored);
        throw;
    }
}

void buildDatabase(const std::filesystem::path& output,
                   const std::vector<std::filesystem::path>& sources) {
    std::vector<CsvTable> tables;
    tables.reserve(sources.size());
    try {
        for (const std::filesystem::path& source : sources) {
            tables.push_back(readCsvTable(source));
        }
    } catch (const SourceError&) {
        std::error_code ignored;
        std::filesystem::remove(output, ignored);
        throw;
    }
    writeDatabase(output, tables);
}

} // namespace orx::data
