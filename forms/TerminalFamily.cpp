#include "forms/TerminalFamily.h"

namespace orx::forms {

void TerminalFamily::flowChanged(PageContext&) const {}

void TerminalFamily::supplyTemperatureChanged(PageContext&) const {}

std::optional<std::string> TerminalFamily::storedValueChecks(const model::DesignState&) const {
    return std::nullopt;
}

std::vector<NamedBox> TerminalFamily::namedBoxes(const model::DesignState&) const {
    return {};
}

void TerminalFamily::correctAfterFailedCheck(PageContext&, std::string_view) const {}

std::vector<model::StoredIndex> TerminalFamily::storedIndices(const model::DesignState&) const {
    return {};
}

} // namespace orx::forms
