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

std::vector<SizeChoice> TerminalFamily::sizeChoices(const model::DesignState&, bool) const {
    return {};
}

void TerminalFamily::chooseSize(PageContext&, const SizeChoice&) const {}

void TerminalFamily::followChosenSize(PageContext&, const model::DesignState&) const {}

SizeLists TerminalFamily::sizeLists() const {
    return {};
}

} // namespace orx::forms
