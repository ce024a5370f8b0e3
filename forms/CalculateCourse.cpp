#include "forms/CalculateCourse.h"

namespace orx::forms {

std::optional<std::string> calculateChecks(const model::DesignState& state,
                                           const TerminalFamily& family) {
    if (auto failure = spaceLimitChecks(state)) {
        return failure;
    }
    if (auto failure = family.storedValueChecks(state)) {
        return failure;
    }
    if (auto failure = family.calculateChecks(state)) {
        return failure;
    }
    return spaceDimensionChecks(state);
}

std::string familyNotAvailableText(const TerminalPage& page) {
    std::string text = "The calculation of the ";
    text += page.caption;
    text += " page is not available yet in this version.";
    return text;
}

bool runCalculateChecks(PageContext& context, const TerminalPage& page,
                        const TerminalFamily* family) {
    std::optional<std::string> failure;
    if (family) {
        failure = calculateChecks(context.state, *family);
    } else {
        failure = spaceLimitChecks(context.state);
        if (!failure) {
            failure = sharedRowChecks(context.state);
        }
        if (!failure) {
            failure = spaceDimensionChecks(context.state);
        }
        if (!failure) {
            failure = familyNotAvailableText(page);
        }
    }
    if (failure) {
        context.prompter.information(*failure);
        return false;
    }
    return true;
}

} // namespace orx::forms
