#include "app/cli/ResultsCommands.h"

#include "app/pages/CommonChecks.h"
#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "grilles/GrillePageRules.h"
#include "grilles/GrilleResults.h"
#include "model/ProjectFile.h"

#include <array>
#include <ostream>

namespace orx::cli {

namespace {

std::string grilleDefinitions(const model::DesignState&) {
    return grilles::grilleDefinitionsText();
}

constexpr std::array<ResultPage, 1> kResultPages{{
    {"grilles", grilles::grilleCalculateChecks, grilles::grilleResultsText, grilleDefinitions},
}};

constexpr std::array<std::string_view, 5> kPageNames{"grilles", "diffusers", "variable", "slots",
                                                     "nozzles"};

enum class Text { results, definitions };

struct Request {
    std::string file;
    std::string page;
};

// FILE.orx and --page PAGE, in either order.
std::optional<Request> parseRequest(std::span<const std::string> arguments) {
    Request request;
    bool pageGiven = false;
    bool fileGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--page" && i + 1 < arguments.size() && !pageGiven) {
            request.page = arguments[++i];
            pageGiven = true;
        } else if (!fileGiven && !arguments[i].starts_with("--")) {
            request.file = arguments[i];
            fileGiven = true;
        } else {
            return std::nullopt;
        }
    }
    if (!pageGiven || !fileGiven) {
        return std::nullopt;
    }
    return request;
}

const ResultPage* findPage(std::string_view name) {
    for (const ResultPage& page : resultPages()) {
        if (page.name == name) {
            return &page;
        }
    }
    return nullptr;
}

bool isPageName(std::string_view name) {
    for (std::string_view known : kPageNames) {
        if (known == name) {
            return true;
        }
    }
    return false;
}

class ResultTextCommand final : public Command {
public:
    explicit ResultTextCommand(Text text)
        : text_(text) {}

    std::string_view name() const override {
        return text_ == Text::results ? "results" : "definitions";
    }
    std::string_view arguments() const override {
        return "FILE.orx --page grilles|diffusers|variable|slots|nozzles";
    }
    std::string_view summary() const override {
        return text_ == Text::results
                   ? "run the page's Calculate checks and print the Results text of its window"
                   : "run the page's Calculate checks and print the Definitions text of its "
                     "window";
    }

    int run(std::span<const std::string> arguments, std::ostream& out,
            std::ostream& err) const override {
        const std::string command = "orx " + std::string(name());
        const auto request = parseRequest(arguments);
        if (!request) {
            err << command << ": expected FILE.orx --page PAGE\n";
            return kExitUsage;
        }
        const ResultPage* page = findPage(request->page);
        if (!page) {
            err << command << ": "
                << (isPageName(request->page)
                        ? "the page \"" + request->page + "\" has no result window in this version"
                        : "unknown page \"" + request->page + "\"")
                << "\n";
            return kExitUsage;
        }
        model::DesignState state;
        if (const auto failure = model::openProject(request->file, state)) {
            err << "orx: " << failure->message << "\n";
            return kExitFileOrDataError;
        }
        std::optional<std::string> failure = page->checks(state);
        if (!failure) {
            failure = pages::spaceDimensionChecks(state);
        }
        if (failure) {
            err << *failure << "\n";
            return kExitCheckFailed;
        }
        if (text_ == Text::definitions) {
            out << page->definitions(state) << "\n";
        } else {
            try {
                const engine::SqliteProductData data(engine::dataFolder());
                const results::PageText text =
                    page->results(state, data, model::NumberFormat::fromEnvironment());
                out << text.text << "\n";
                for (const results::SideMessage& message : text.messages) {
                    err << message.text << "\n";
                }
            } catch (const engine::ProductDataError& error) {
                err << "orx: " << error.what() << "\n";
                return kExitFileOrDataError;
            }
        }
        out.flush();
        return out ? kExitOk : kExitFileOrDataError;
    }

private:
    Text text_;
};

} // namespace

std::span<const ResultPage> resultPages() {
    return kResultPages;
}

void registerResultsCommands(CommandRegistry& registry) {
    registry.add(std::make_unique<ResultTextCommand>(Text::results));
    registry.add(std::make_unique<ResultTextCommand>(Text::definitions));
}

} // namespace orx::cli
