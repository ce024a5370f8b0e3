#include "forms/TerminalFamily.h"

namespace orx::forms {

void TerminalFamily::flowChanged(PageContext&) const {}

void TerminalFamily::supplyTemperatureChanged(PageContext&) const {}

std::vector<model::StoredIndex> TerminalFamily::storedIndices(const model::DesignState&) const {
    return {};
}

} // namespace orx::forms
