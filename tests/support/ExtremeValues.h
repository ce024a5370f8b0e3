#pragma once

#include "model/DesignState.h"

#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace orx::testing {

// A number of the design state that a test sets to the extremes a project
// file can hold, by its name.
struct DesignNumber {
    const char* name;
    std::function<void(model::DesignState&, double)> set;
};

// The number `field` of a family's block `block` of the design state; a
// whole number takes the value as it stands (every extreme tried is one).
template <typename Block, typename Number>
DesignNumber designNumber(const char* name, Block model::DesignState::*block,
                          Number Block::*field) {
    return {name, [block, field](model::DesignState& state, double value) {
                (state.*block).*field = static_cast<Number>(value);
            }};
}

// A number of the design state outside the families' blocks (the space, the
// criteria), by its name.
template <typename Number>
DesignNumber designNumber(const char* name, Number model::DesignState::*field) {
    return {name, [field](model::DesignState& state, double value) {
                state.*field = static_cast<Number>(value);
            }};
}

// Runs check on a copy of example for every number set to every value, under
// a trace that names both.
inline void forEachExtreme(const model::DesignState& example,
                           const std::vector<DesignNumber>& numbers,
                           std::initializer_list<double> values,
                           const std::function<void(const DesignNumber& number, double value,
                                                    model::DesignState& state)>& check) {
    for (const DesignNumber& number : numbers) {
        for (const double value : values) {
            SCOPED_TRACE(std::string(number.name) + " = " + std::to_string(value));
            model::DesignState state = example;
            number.set(state, value);
            check(number, value, state);
        }
    }
}

// No number in text is not a number or infinite.
inline bool finiteText(const std::string& text) {
    return text.find("nan") == std::string::npos && text.find("inf") == std::string::npos;
}

} // namespace orx::testing
