#include "app/cli/PaintingCommands.h"

#include "app/cli/ResultsCommands.h"

#include <memory>

namespace orx::app::cli {

namespace {

class HandedOverCommand final : public PaintingCommandDescription {
public:
    HandedOverCommand(const PaintingCommand& command, HandOver handOver)
        : PaintingCommandDescription(command)
        , handOver_(handOver) {}

    int run(std::span<const std::string>, std::ostream&, std::ostream& err) const override {
        return handOver_(err);
    }

private:
    HandOver handOver_;
};

} // namespace

std::string PaintingCommandDescription::arguments() const {
    return pageArguments(command_.outputExtension);
}

void registerHandedOverPaintingCommands(CommandRegistry& registry, HandOver handOver) {
    for (const PaintingCommand& command : kPaintingCommands) {
        registry.add(std::make_unique<HandedOverCommand>(command, handOver));
    }
}

void registerOrxCommands(CommandRegistry& registry, HandOver handOver) {
    registerCoreCommands(registry);
    registerHandedOverPaintingCommands(registry, handOver);
}

} // namespace orx::app::cli
