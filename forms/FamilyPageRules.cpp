#include "forms/FamilyPageRules.h"

#include "model/CatalogueIndex.h"

#include <cmath>

namespace orx::forms {

std::optional<std::string> terminalFlowFailure(int terminals, double terminalFlow,
                                               double flowInSpace, std::string_view message) {
    return failsWhen(terminals > 0 && !(terminalFlow > 0.0 && terminalFlow <= flowInSpace),
                     message);
}

int regulationSliderPosition(double regulation, int maximum) {
    const double position = kFullRegulation - regulation;
    if (!(position > 0.0)) {
        return 0;
    }
    if (position > maximum) {
        return maximum;
    }
    return static_cast<int>(std::lround(position));
}

model::FieldId firstMissingBox(std::initializer_list<PlacementBox> boxes,
                               model::FieldId otherwise) {
    for (const auto& [value, box] : boxes) {
        if (value == 0.0) {
            return box;
        }
    }
    return otherwise;
}

FamilyPageRules::FamilyPageRules(TerminalPageKind page, PageRule flowChanged,
                                 StateCheck storedValueChecks, StateCheck calculateChecks,
                                 BoxesOf namedBoxes, IndicesOf storedIndices,
                                 const SizeCatalogue& sizes, PageRule supplyTemperatureChanged,
                                 Correction correctAfterFailedCheck)
    : page_(page)
    , flowChanged_(flowChanged)
    , storedValueChecks_(storedValueChecks)
    , calculateChecks_(calculateChecks)
    , namedBoxes_(namedBoxes)
    , storedIndices_(storedIndices)
    , sizes_(sizes)
    , supplyTemperatureChanged_(supplyTemperatureChanged)
    , correctAfterFailedCheck_(correctAfterFailedCheck) {}

void FamilyPageRules::flowChanged(PageContext& context) const {
    flowChanged_(context);
}

void FamilyPageRules::supplyTemperatureChanged(PageContext& context) const {
    if (supplyTemperatureChanged_) {
        supplyTemperatureChanged_(context);
    }
}

std::optional<std::string>
FamilyPageRules::storedValueChecks(const model::DesignState& state) const {
    return storedValueChecks_(state);
}

std::optional<std::string> FamilyPageRules::calculateChecks(const model::DesignState& state) const {
    return calculateChecks_(state);
}

std::vector<NamedBox> FamilyPageRules::namedBoxes(const model::DesignState& state) const {
    return namedBoxes_(state);
}

void FamilyPageRules::correctAfterFailedCheck(PageContext& context,
                                              std::string_view message) const {
    if (correctAfterFailedCheck_) {
        correctAfterFailedCheck_(context, message);
    }
}

std::vector<model::StoredIndex>
FamilyPageRules::storedIndices(const model::DesignState& state) const {
    return storedIndices_(state);
}

std::vector<SizeChoice> FamilyPageRules::sizeChoices(const model::DesignState& state,
                                                     bool allModels) const {
    const auto shown =
        static_cast<int>(model::catalogueIndex(sizes_.model(state), sizes_.modelCount));
    std::vector<SizeChoice> choices;
    for (int type = 0; type < static_cast<int>(sizes_.modelCount); ++type) {
        if (!allModels && type != shown) {
            continue;
        }
        for (int size = 0; size < sizes_.sizeCount(type); ++size) {
            if (auto choice = sizes_.choice(state, type, size)) {
                choices.push_back(std::move(*choice));
            }
        }
    }
    return choices;
}

void FamilyPageRules::chooseSize(PageContext& context, const SizeChoice& choice) const {
    if (choice.model != sizes_.model(context.state)) {
        sizes_.chooseModel(context, choice.model);
    }
    sizes_.chooseSize(context, choice.size);
}

void FamilyPageRules::followChosenSize(PageContext& context,
                                       const model::DesignState& before) const {
    if (sizes_.followChosenSize) {
        sizes_.followChosenSize(context, before);
    }
}

} // namespace orx::forms
