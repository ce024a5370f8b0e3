#include "app/cli/CriteriaCommand.h"

#include "criteria/CriteriaRecalculation.h"
#include "model/ProjectFile.h"

#include <ostream>
#include <string>
#include <vector>

namespace orx::app::cli {

namespace {

class CriteriaCommand final : public Command {
public:
    std::string_view name() const override { return "criteria"; }
    std::string arguments() const override { return "FILE.orx"; }
    std::string_view summary() const override {
        return "recompute the design criteria as if each page of the Design Criteria dialog "
               "were opened and calculated";
    }
    int run(std::span<const std::string> arguments, std::ostream& out,
            std::ostream& err) const override {
        if (arguments.size() != 1) {
            err << "orx criteria: expected one argument, FILE.orx\n";
            return kExitUsage;
        }
        model::DesignState state;
        if (const auto failure = model::openProject(arguments[0], state)) {
            err << "orx: " << failure->message << "\n";
            return kExitFileOrDataError;
        }
        std::vector<std::string> notes;
        out << criteria::recalculateCriteria(state, model::NumberFormat::fromEnvironment(), notes);
        for (const std::string& note : notes) {
            err << note << "\n";
        }
        return kExitOk;
    }
};

} // namespace

void registerCriteriaCommand(CommandRegistry& registry) {
    registry.add(std::make_unique<CriteriaCommand>());
}

} // namespace orx::app::cli
