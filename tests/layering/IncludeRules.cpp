#include "tests/layering/IncludeRules.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace orx::testing {

namespace {

namespace fs = std::filesystem;

struct Floor {
    int level = 0;
    bool peers = false;
};

using Floors = std::map<std::string, Floor>;

Floors readFloors(const fs::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("cannot read the floors file " + file.string());
    }
    Floors floors;
    std::string line;
    int level = 0;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string kind;
        if (!(words >> kind)) {
            continue;
        }
        if (kind != "floor" && kind != "peers") {
            throw std::runtime_error("floors file: unknown line \"" + line + "\"");
        }
        std::string folder;
        while (words >> folder) {
            if (!floors.emplace(folder, Floor{level, kind == "peers"}).second) {
                throw std::runtime_error("floors file: " + folder + " is on two floors");
            }
        }
        ++level;
    }
    return floors;
}

std::string topFolder(const std::string& path) {
    return path.substr(0, path.find('/'));
}

bool inUiFolder(const std::string& path) {
    return path.find("/ui/") != std::string::npos;
}

// Where Qt may be used: a ui/ folder, or app/ (main and the command line's
// start-up).
bool mayUseQt(const std::string& path) {
    return inUiFolder(path) || topFolder(path) == "app";
}

bool isSource(const fs::path& file) {
    const std::string extension = file.extension().string();
    return extension == ".cpp" || extension == ".h";
}

// The first complaint about one include of file, if any.
std::optional<std::string> complaint(const Floors& floors, const std::string& file,
                                     const Floor& own, const std::string& target, bool quoted) {
    if (!quoted) {
        static const std::regex qtHeader(R"(^(Q[A-Za-z0-9]*|Qt[A-Za-z0-9]*/.*)$)");
        if (std::regex_match(target, qtHeader) && !mayUseQt(file)) {
            return "includes the Qt header <" + target + "> outside a ui/ folder and app/";
        }
        return std::nullopt;
    }
    const std::string folder = topFolder(target);
    const auto floor = floors.find(folder);
    if (floor == floors.end()) {
        return std::nullopt;
    }
    if (floor->second.level > own.level) {
        return "includes \"" + target + "\" from " + folder + "/, a floor above " +
               topFolder(file) + "/";
    }
    if (floor->second.level == own.level && own.peers && folder != topFolder(file)) {
        return "includes \"" + target + "\" of another family (" + folder + "/)";
    }
    if (inUiFolder(target) && !mayUseQt(file)) {
        return "includes the Qt part \"" + target + "\" outside a ui/ folder and app/";
    }
    return std::nullopt;
}

} // namespace

std::vector<IncludeViolation> checkIncludes(const fs::path& root, const fs::path& floorsFile) {
    const Floors floors = readFloors(floorsFile);
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<IncludeViolation> violations;
    for (const auto& [folder, floor] : floors) {
        if (!fs::is_directory(root / folder)) {
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || !isSource(entry.path())) {
                continue;
            }
            const std::string file = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            std::string line;
            int number = 0;
            while (std::getline(in, line)) {
                ++number;
                std::smatch match;
                if (!std::regex_search(line, match, include)) {
                    continue;
                }
                if (auto message =
                        complaint(floors, file, floor, match[2].str(), match[1].str() == "\"")) {
                    violations.push_back({file, number, std::move(*message)});
                }
            }
        }
    }
    std::sort(violations.begin(), violations.end(), [](const auto& a, const auto& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    return violations;
}

} // namespace orx::testing
