#include "app/cli/ResultsCommands.h"

#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "grilles/GrillePageRules.h"
#include "model/ProductIdentity.h"
#include "model/ProjectFile.h"
#include "results/grilles/GrilleResultFamily.h"

#include <array>
#include <ostream>

namespace orx::cli {

namespace {

std::unique_ptr<results::ResultFamily> grilleWindow(const model::DesignState& state,
                                                    const engine::ProductData& data,
                                                    const model::NumberFormat& format) {
    return std::make_unique<results::grilles::GrilleResultFamily>(state, data, format);
}

constexpr std::array<ResultPage, 1> kResultPages{{
    {"grilles", grilles::grilleCalculateChecks, grilleWindow},
}};

constexpr std::array<std::string_view, 5> kPageNames{"grilles", "diffusers", "variable", "slots",
                                                     "nozzles"};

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

enum class Text { results, definitions };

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
        const auto request = parsePageRequest(arguments, false);
        if (!request) {
            err << command << ": expected FILE.orx --page PAGE\n";
            return kExitUsage;
        }
        auto opened = openCheckedProject(*request, command, err);
        if (const int* exitCode = std::get_if<int>(&opened)) {
            return *exitCode;
        }
        const CheckedProject& project = std::get<CheckedProject>(opened);
        try {
            const engine::SqliteProductData data(engine::dataFolder());
            const auto window =
                project.page->window(project.state, data, model::NumberFormat::fromEnvironment());
            if (text_ == Text::definitions) {
                out << window->definitions() << "\n";
            } else {
                const results::PageText text = window->results();
                out << text.text << "\n";
                for (const results::SideMessage& message : text.messages) {
                    err << message.text << "\n";
                }
            }
        } catch (const engine::ProductDataError& error) {
            err << "orx: " << error.what() << "\n";
            return kExitFileOrDataError;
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

std::optional<PageRequest> parsePageRequest(std::span<const std::string> arguments,
                                            bool withOutput) {
    PageRequest request;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool valueFollows = i + 1 < arguments.size();
        if (argument == "--page" && valueFollows && request.page.empty()) {
            request.page = arguments[++i];
        } else if (withOutput && argument == "-o" && valueFollows && request.output.empty()) {
            request.output = arguments[++i];
        } else if (request.file.empty() && !argument.empty() && !argument.starts_with("-")) {
            request.file = argument;
        } else {
            return std::nullopt;
        }
    }
    if (request.file.empty() || request.page.empty() || (withOutput && request.output.empty())) {
        return std::nullopt;
    }
    return request;
}

std::variant<CheckedProject, int> openCheckedProject(const PageRequest& request,
                                                     std::string_view command, std::ostream& err) {
    CheckedProject project;
    project.page = findPage(request.page);
    if (!project.page) {
        err << command << ": "
            << (isPageName(request.page)
                    ? "the page \"" + request.page + "\" has no result window in this version"
                    : "unknown page \"" + request.page + "\"")
            << "\n";
        return kExitUsage;
    }
    // As in the desktop program, whose start-up sets the product line that
    // heads every report.
    project.state.productIdLine = model::kProductIdLine;
    if (const auto failure = model::openProject(request.file, project.state)) {
        err << "orx: " << failure->message << "\n";
        return kExitFileOrDataError;
    }
    if (const auto failure = pages::calculateChecks(project.state, project.page->checks)) {
        err << *failure << "\n";
        return kExitCheckFailed;
    }
    return project;
}

void registerResultsCommands(CommandRegistry& registry) {
    registry.add(std::make_unique<ResultTextCommand>(Text::results));
    registry.add(std::make_unique<ResultTextCommand>(Text::definitions));
}

} // namespace orx::cli
