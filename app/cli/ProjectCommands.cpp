#include "app/cli/Command.h"
#include "app/cli/CriteriaCommand.h"
#include "app/cli/ResultsCommands.h"
#include "app/cli/SelectCommand.h"
#include "model/ProductIdentity.h"
#include "model/ProjectFile.h"

#include <ostream>

namespace orx::app::cli {

namespace {

// The state of a freshly started program after its main window is shown.
model::DesignState newProjectState() {
    model::DesignState state;
    state.productIdLine = model::kProductIdLine;
    model::resetToDefaults(state);
    return state;
}

// Writes a project to a file, or to standard output for "-".
int writeProject(const std::string& target, model::DesignState& state, std::ostream& out,
                 std::ostream& err) {
    if (target == "-") {
        out << model::serializeProject(state);
        return kExitOk;
    }
    if (const auto failure = model::saveProject(target, state)) {
        err << "orx: " << failure->message << "\n";
        return kExitFileOrDataError;
    }
    return kExitOk;
}

class NewCommand final : public Command {
public:
    std::string_view name() const override { return "new"; }
    std::string arguments() const override { return "OUT.orx"; }
    std::string_view summary() const override {
        return "write a new project as Save Project does (- = standard output)";
    }
    int run(std::span<const std::string> arguments, std::ostream& out,
            std::ostream& err) const override {
        if (arguments.size() != 1) {
            err << "orx new: expected one argument, OUT.orx\n";
            return kExitUsage;
        }
        model::DesignState state = newProjectState();
        return writeProject(arguments[0], state, out, err);
    }
};

class ResaveCommand final : public Command {
public:
    std::string_view name() const override { return "resave"; }
    std::string arguments() const override { return "IN.orx OUT.orx"; }
    std::string_view summary() const override {
        return "open IN as Open Project does and write it to OUT as Save Project does "
               "(- = standard output)";
    }
    int run(std::span<const std::string> arguments, std::ostream& out,
            std::ostream& err) const override {
        if (arguments.size() != 2) {
            err << "orx resave: expected two arguments, IN.orx and OUT.orx\n";
            return kExitUsage;
        }
        model::DesignState state = newProjectState();
        if (const auto failure = model::openProject(arguments[0], state)) {
            err << "orx: " << failure->message << "\n";
            return kExitFileOrDataError;
        }
        return writeProject(arguments[1], state, out, err);
    }
};

} // namespace

void registerCoreCommands(CommandRegistry& registry) {
    registry.add(std::make_unique<NewCommand>());
    registry.add(std::make_unique<ResaveCommand>());
    registerCriteriaCommand(registry);
    registerResultsCommands(registry);
    registerSelectCommand(registry);
}

} // namespace orx::app::cli
