#include "app/cli/ResultsCommands.h"

#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "forms/CalculateCourse.h"
#include "model/ProductIdentity.h"
#include "model/ProjectFile.h"

#include <ostream>

namespace orx::app::cli {

namespace {

enum class Text { results, definitions };

class ResultTextCommand final : public Command {
public:
    explicit ResultTextCommand(Text text)
        : text_(text) {}

    std::string_view name() const override {
        return text_ == Text::results ? "results" : "definitions";
    }
    std::string arguments() const override { return pageArguments(); }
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
            const auto window = project.family->resultWindow(
                project.state, data, model::NumberFormat::fromEnvironment());
            if (text_ == Text::definitions) {
                out << window->definitions() << "\n";
            } else {
                const results::ResultSheet sheet = window->sheet();
                out << sheet.text() << "\n";
                for (const results::SideMessage& message : sheet.messages) {
                    err << message.text << "\n";
                }
                for (const results::CriterionVerdict& line : window->criteriaVerdict(sheet)) {
                    err << line.text << "\n";
                }
            }
        } catch (const engine::ProductDataError& error) {
            err << "orx: " << error.what() << "\n";
            return kExitFileOrDataError;
        }
        return kExitOk;
    }

private:
    Text text_;
};

} // namespace

std::string pageArguments(std::string_view outputExtension) {
    std::string text = "FILE.orx --page ";
    for (const FamilyDescriptor* entry : families()) {
        if (entry != families().front()) {
            text += "|";
        }
        text += entry->pageName;
    }
    if (!outputExtension.empty()) {
        text += " -o OUT.";
        text += outputExtension;
    }
    return text;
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
    project.family = familyNamed(request.page);
    if (!project.family) {
        err << command << ": unknown page \"" << request.page << "\"\n";
        return kExitUsage;
    }
    // As in the desktop program, whose start-up sets the product line that
    // heads every report.
    project.state.productIdLine = model::kProductIdLine;
    if (const auto failure = model::openProject(request.file, project.state)) {
        err << "orx: " << failure->message << "\n";
        return kExitFileOrDataError;
    }
    if (const auto failure = forms::calculateChecks(project.state, project.family->rules)) {
        err << request.file << ": " << *failure << "\n";
        return kExitCheckFailed;
    }
    return project;
}

void registerResultsCommands(CommandRegistry& registry) {
    registry.add(std::make_unique<ResultTextCommand>(Text::results));
    registry.add(std::make_unique<ResultTextCommand>(Text::definitions));
}

} // namespace orx::app::cli
