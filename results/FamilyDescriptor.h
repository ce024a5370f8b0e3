#pragma once

#include "engine/ProductData.h"
#include "forms/TerminalFamily.h"
#include "forms/TerminalPages.h"
#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/ResultWindowContent.h"

#include <memory>
#include <string_view>

namespace orx::results {

// The result window that Calculate opens for a design (the family picks it
// from the selected model), without its screen.
using ResultWindowFactory = std::unique_ptr<ResultWindowContent> (*)(
    const model::DesignState& state, const engine::ProductData& data,
    const model::NumberFormat& format);

// One terminal family as the program knows it, owned by the family's folder:
// its terminal page, the name the command line gives it (--page), the rules
// of its page and the result window its Calculate opens. The GUI half of a
// family is registered by the same name.
struct FamilyDescriptor {
    forms::TerminalPageKind page;
    std::string_view pageName;
    const forms::TerminalFamily& rules;
    ResultWindowFactory resultWindow;
};

// The descriptor of a family whose page rules are Rules, made once.
template <typename Rules>
const FamilyDescriptor& familyDescriptor(forms::TerminalPageKind page, std::string_view pageName,
                                         ResultWindowFactory resultWindow) {
    static const Rules rules;
    static const FamilyDescriptor descriptor{page, pageName, rules, resultWindow};
    return descriptor;
}

} // namespace orx::results
