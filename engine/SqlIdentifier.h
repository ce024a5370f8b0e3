#pragma once

#include <string>
#include <string_view>

namespace orx::engine {

// An SQL identifier in double quotes with every embedded double quote
// doubled, so that a table or column name - "ga_100%_supply", "SL10-1_7", or
// one holding quotes or semicolons - is only ever a name and never changes
// what a statement does.
inline std::string quotedIdentifier(std::string_view name) {
    std::string quoted;
    quoted.reserve(name.size() + 2);
    quoted.push_back('"');
    for (const char c : name) {
        if (c == '"') {
            quoted.push_back('"');
        }
        quoted.push_back(c);
    }
    quoted.push_back('"');
    return quoted;
}

} // namespace orx::engine
