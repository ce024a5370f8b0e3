#pragma once

#include "forms/CommonChecks.h"
#include "forms/TerminalFamily.h"

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orx::forms {

// The messages of the pages whose Calculate list asks for the placement as a
// whole and for a row that adds up to its side of the space.
inline constexpr std::string_view kDeterminePlacementMessage = "Determine placement !";
inline constexpr std::string_view kInconsistentPlacementMessage = "Inconsistency in placement !";

// The messages of the boxes more than one page asks for by the same words.
inline constexpr std::string_view kDetermineJetAngleMessage = "Determine angle of the jet !";
inline constexpr std::string_view kDetermineInstallationHeightMessage =
    "Determine installation height of the diffuser !";
inline constexpr std::string_view kDetermineLongSideCountMessage =
    "Determine number of diffusers on long side of the space !";
inline constexpr std::string_view kDetermineBroadSideCountMessage =
    "Determine number of diffusers on broad side of the space !";

// One terminal carries more than nothing and at most the flow of the space;
// a count still 0 leaves the flow to the placement checks.
std::optional<std::string> terminalFlowFailure(int terminals, double terminalFlow,
                                               double flowInSpace, std::string_view message);

// A regulation slider stands at 0 for full regulation and runs towards the
// least: regulation = kFullRegulation - position.
inline constexpr double kFullRegulation = 100.0;

// Where a regulation slider that runs from 0 to maximum stands for a
// regulation in %: position = 100 - regulation, held within the slider and
// rounded to the nearest step.
int regulationSliderPosition(double regulation, int maximum);

// The rule of a list or an option group that only stores the index chosen
// in a field of the family's block; a family's rule is
// storeChoice<&model::DesignState::block, &Block::field>.
template <auto block, auto field> void storeChoice(PageContext& context, int choice) {
    context.state.*block.*field = choice;
}

// A placement box and the value it holds.
using PlacementBox = std::pair<double, model::FieldId>;
// The first of boxes still 0, in their order; otherwise when all are given.
// "Determine placement !" sends the focus there.
model::FieldId firstMissingBox(std::initializer_list<PlacementBox> boxes, model::FieldId otherwise);

// How the size selection walks a family's catalogue and chooses a size in
// the page's two lists.
struct SizeCatalogue {
    using StoredModel = int (*)(const model::DesignState& state);
    using SizeCount = int (*)(int model);
    using Choice = std::optional<SizeChoice> (*)(const model::DesignState& state, int model,
                                                 int size);
    using Chooser = void (*)(PageContext& context, int index);
    using Follower = void (*)(PageContext& context, const model::DesignState& before);

    constexpr SizeCatalogue(SizeLists lists, std::size_t modelCount, StoredModel model,
                            SizeCount sizeCount, Choice choice, Chooser chooseModel,
                            Chooser chooseSize, Follower followChosenSize = nullptr)
        : lists(lists)
        , modelCount(modelCount)
        , model(model)
        , sizeCount(sizeCount)
        , choice(choice)
        , chooseModel(chooseModel)
        , chooseSize(chooseSize)
        , followChosenSize(followChosenSize) {}

    SizeLists lists;
    std::size_t modelCount;
    // The model the design state holds, as stored.
    StoredModel model;
    // The length of the model's size list.
    SizeCount sizeCount;
    // A size of the list as the selection offers it; nothing for one it
    // passes over.
    Choice choice;
    // Choosing in the lists, with their rules.
    Chooser chooseModel;
    Chooser chooseSize;
    // See TerminalFamily::followChosenSize; nothing follows where it is null.
    Follower followChosenSize;
};

// The page rules of a family, made of the functions the family declares for
// them; every family with a page has its rules this way. The rules left null
// do nothing.
class FamilyPageRules : public TerminalFamily {
public:
    using PageRule = void (*)(PageContext& context);
    using BoxesOf = std::vector<NamedBox> (*)(const model::DesignState& state);
    using IndicesOf = std::vector<model::StoredIndex> (*)(const model::DesignState& state);
    using Correction = void (*)(PageContext& context, std::string_view message);

    FamilyPageRules(TerminalPageKind page, PageRule flowChanged, StateCheck storedValueChecks,
                    StateCheck calculateChecks, BoxesOf namedBoxes, IndicesOf storedIndices,
                    const SizeCatalogue& sizes, PageRule supplyTemperatureChanged = nullptr,
                    Correction correctAfterFailedCheck = nullptr);

    TerminalPageKind page() const final { return page_; }
    void flowChanged(PageContext& context) const final;
    void supplyTemperatureChanged(PageContext& context) const final;
    std::optional<std::string> storedValueChecks(const model::DesignState& state) const final;
    std::optional<std::string> calculateChecks(const model::DesignState& state) const final;
    std::vector<NamedBox> namedBoxes(const model::DesignState& state) const final;
    void correctAfterFailedCheck(PageContext& context, std::string_view message) const final;
    std::vector<model::StoredIndex> storedIndices(const model::DesignState& state) const final;
    // The sizes of the model the page shows (the first for a stored model
    // outside the catalogue), or of every model.
    std::vector<SizeChoice> sizeChoices(const model::DesignState& state,
                                        bool allModels) const final;
    // The model first where it differs from the stored one.
    void chooseSize(PageContext& context, const SizeChoice& choice) const final;
    void followChosenSize(PageContext& context, const model::DesignState& before) const final;
    SizeLists sizeLists() const final { return sizes_.lists; }

private:
    TerminalPageKind page_;
    PageRule flowChanged_;
    StateCheck storedValueChecks_;
    StateCheck calculateChecks_;
    BoxesOf namedBoxes_;
    IndicesOf storedIndices_;
    SizeCatalogue sizes_;
    PageRule supplyTemperatureChanged_;
    Correction correctAfterFailedCheck_;
};

} // namespace orx::forms
