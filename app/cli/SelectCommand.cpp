#include "app/cli/SelectCommand.h"

#include "app/SizeSelection.h"
#include "app/cli/ResultsCommands.h"
#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "model/ProductIdentity.h"
#include "model/ProjectFile.h"

#include <ostream>
#include <vector>

namespace orx::app::cli {

namespace {

struct SelectRequest {
    PageRequest page;
    bool allModels = false;
    bool csv = false;
    SecondKey key = SecondKey::soundPressure;
};

std::optional<SelectRequest> parseSelectRequest(std::span<const std::string> arguments) {
    SelectRequest request;
    bool keyGiven = false;
    std::vector<std::string> fileAndPage;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--all-models" && !request.allModels) {
            request.allModels = true;
        } else if (argument == "--csv" && !request.csv) {
            request.csv = true;
        } else if (argument == "--by" && i + 1 < arguments.size() && !keyGiven) {
            const auto key = secondKeyNamed(arguments[++i]);
            if (!key) {
                return std::nullopt;
            }
            request.key = *key;
            keyGiven = true;
        } else {
            fileAndPage.push_back(argument);
        }
    }
    auto page = parsePageRequest(fileAndPage, false);
    if (!page) {
        return std::nullopt;
    }
    request.page = std::move(*page);
    return request;
}

class SelectCommand final : public Command {
public:
    std::string_view name() const override { return "select"; }
    // Only the pages whose families offer the selection.
    std::string arguments() const override {
        std::string pages;
        for (const FamilyDescriptor* entry : families()) {
            if (offersSizeSelection(*entry)) {
                pages += (pages.empty() ? "" : "|") + std::string(entry->pageName);
            }
        }
        return "FILE.orx --page " + pages + " [--all-models] [--by lpa|dpt] [--csv]";
    }
    std::string_view summary() const override {
        return "evaluate every size of the page's model (with --all-models, of every model) "
               "against the design criteria and print them, the passing sizes first, smallest "
               "first, then by lowest LpA or dpt; exit 4 when no size passes";
    }

    int run(std::span<const std::string> arguments, std::ostream& out,
            std::ostream& err) const override {
        const std::string command = "orx select";
        const auto request = parseSelectRequest(arguments);
        if (!request) {
            err << command
                << ": expected FILE.orx --page PAGE [--all-models] [--by lpa|dpt] "
                   "[--csv]\n";
            return kExitUsage;
        }
        const FamilyDescriptor* family = familyNamed(request->page.page);
        if (!family || !offersSizeSelection(*family)) {
            err << command << ": "
                << (family ? "the page \"" + request->page.page + "\" has no size selection"
                           : "unknown page \"" + request->page.page + "\"")
                << "\n";
            return kExitUsage;
        }
        // Opened as the desktop program opens it. The design's own size need
        // not pass the page's checks: each size is checked on its own.
        model::DesignState state;
        state.productIdLine = model::kProductIdLine;
        if (const auto failure = model::openProject(request->page.file, state)) {
            err << "orx: " << failure->message << "\n";
            return kExitFileOrDataError;
        }
        try {
            const engine::SqliteProductData data(engine::dataFolder());
            const model::NumberFormat format = model::NumberFormat::fromEnvironment();
            const SizeSelection selection =
                selectSizes(*family, state, data, format, request->allModels, request->key);
            out << (request->csv ? selectionCsv(selection) : selectionText(selection, format));
            return selection.passingCount > 0 ? kExitOk : kExitNoSizePasses;
        } catch (const engine::ProductDataError& error) {
            err << "orx: " << error.what() << "\n";
            return kExitFileOrDataError;
        }
    }
};

} // namespace

void registerSelectCommand(CommandRegistry& registry) {
    registry.add(std::make_unique<SelectCommand>());
}

} // namespace orx::app::cli
