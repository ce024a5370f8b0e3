#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sqlite3.h>
#include <stdexcept>
#include <string>

namespace orx::testing {

// A folder of its own for one test, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orx-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    std::filesystem::path write(const std::string& name, const std::string& content) const {
        const std::filesystem::path file = path_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }

    // Creates (or extends) the SQLite file <name>.db with the given SQL.
    void sqlite(const std::string& name, const std::string& sql) const {
        sqlite3* db = nullptr;
        const std::string file = (path_ / (name + ".db")).string();
        const int opened = sqlite3_open(file.c_str(), &db);
        char* error = nullptr;
        const int executed =
            opened == SQLITE_OK ? sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) : opened;
        const std::string message = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        if (executed != SQLITE_OK) {
            throw std::runtime_error("fixture " + name + ": " + message);
        }
    }

private:
    std::filesystem::path path_;
};

// The whole of a file, byte for byte; empty if it cannot be read.
inline std::string fileContents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace orx::testing
