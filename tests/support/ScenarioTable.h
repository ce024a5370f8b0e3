#pragma once

// Tables of scenarios kept as comma-separated files beside a family's tests,
// shared with its Python checks.

#include <charconv>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orx::testing {

// A line split at its commas; a trailing comma ends it with an empty field.
inline std::vector<std::string> splitFields(std::string_view line) {
    std::vector<std::string> fields;
    for (std::size_t comma; (comma = line.find(',')) != std::string_view::npos;) {
        fields.emplace_back(line.substr(0, comma));
        line.remove_prefix(comma + 1);
    }
    fields.emplace_back(line);
    return fields;
}

// The whole of a field as a number; std::invalid_argument otherwise.
template <typename Number> Number numberField(std::string_view field) {
    Number value{};
    const char* end = field.data() + field.size();
    if (const auto [last, error] = std::from_chars(field.data(), end, value);
        error != std::errc() || last != end) {
        throw std::invalid_argument("not a number: '" + std::string(field) + "'");
    }
    return value;
}

// The rows of the file at path, each made by scenarioOf from its fields.
// Blank lines and lines that start with # are passed over; the first other
// line must name the columns as `columns` does. A file that cannot be read,
// names other columns or holds a row scenarioOf refuses (by throwing) throws
// std::runtime_error naming the file and the line.
template <typename Scenario>
std::vector<Scenario>
readScenarioTable(const std::string& path, std::string_view columns,
                  const std::function<Scenario(const std::vector<std::string>&)>& scenarioOf) {
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("cannot read " + path);
    }
    std::vector<Scenario> read;
    bool columnsSeen = false;
    int lineNumber = 0;
    for (std::string line; std::getline(file, line);) {
        ++lineNumber;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        try {
            if (columnsSeen) {
                read.push_back(scenarioOf(splitFields(line)));
            } else if (line == columns) {
                columnsSeen = true;
            } else {
                throw std::invalid_argument("expected the columns " + std::string(columns));
            }
        } catch (const std::exception& error) {
            throw std::runtime_error(path + ":" + std::to_string(lineNumber) + ": " + error.what());
        }
    }
    return read;
}

// The scenario of that name; std::logic_error if there is none.
template <typename Scenario>
const Scenario& namedScenario(const std::vector<Scenario>& scenarios, std::string_view name) {
    for (const Scenario& s : scenarios) {
        if (s.name == name) {
            return s;
        }
    }
    throw std::logic_error("no scenario " + std::string(name));
}

} // namespace orx::testing
