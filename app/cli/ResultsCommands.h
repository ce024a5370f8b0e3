#pragma once

#include "app/cli/Command.h"
#include "engine/ProductData.h"
#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/ResultFamily.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orx::cli {

// What `orx results` and `orx definitions` need of one terminal page: the
// page's own Calculate checks (the common course adds the space dimensions)
// and the two texts of the result window that Calculate would open.
struct ResultPage {
    std::string_view name; // the value of --page
    std::optional<std::string> (*checks)(const model::DesignState& state);
    results::PageText (*results)(const model::DesignState& state, const engine::ProductData& data,
                                 const model::NumberFormat& format);
    std::string (*definitions)(const model::DesignState& state);
};

// Every page the two commands know, in the order of the main window's tabs;
// a family whose result window has not landed yet has no entry.
std::span<const ResultPage> resultPages();

// `orx results FILE.orx --page PAGE` and `orx definitions FILE.orx --page PAGE`.
void registerResultsCommands(CommandRegistry& registry);

} // namespace orx::cli
