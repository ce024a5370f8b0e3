#pragma once

#include "forms/PageContext.h"
#include "forms/TerminalPages.h"
#include "model/CatalogueIndex.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orx::forms {

// A Calculate message and the box it asks the user to fill or change. A
// message that carries a value ("... is 3.2m !") is named by the text before
// the value.
struct NamedBox {
    std::string_view message;
    model::FieldId box;
};

// One size of a family's catalogue as the size selection tries it: where the
// model and the size stand in the page's two lists, what the results call
// it, and its face area, by which sizes of different models compare.
struct SizeChoice {
    int model = 0;
    int size = 0;
    std::string designation;
    double faceArea = 0.0; // m2
};

// The page's lists that choose the model and its size.
struct SizeLists {
    model::FieldId model;
    model::FieldId size;
};

// What a terminal family adds to the rules its page shares with the other
// four: the family reacts to the shared rows and owns its Calculate checks.
// One instance per page; the family's widgets come with its GUI part.
class TerminalFamily {
public:
    virtual ~TerminalFamily() = default;

    virtual TerminalPageKind page() const = 0;

    // One of the three flow rows was evaluated (qFloor, qSpace and n are
    // consistent again): recompute the air flow per terminal and show it.
    virtual void flowChanged(PageContext& context) const;

    // The supply air temperature was stored.
    virtual void supplyTemperatureChanged(PageContext& context) const;

    // The stored values of the family's boxes against the limits of their
    // rules (see BoxLimit): the message of the first outside, nothing when
    // all lie within. Calculate runs them before the page's checks.
    virtual std::optional<std::string> storedValueChecks(const model::DesignState& state) const;

    // The page's Calculate checks in their order; the message of the first
    // that fails, nothing when all pass. The family's list includes the
    // checks of the shared rows it makes (see CommonChecks.h); the space
    // dimensions are checked after it by the common course.
    virtual std::optional<std::string> calculateChecks(const model::DesignState& state) const = 0;

    // The boxes of the family's own Calculate messages, for the design state
    // as it is (a message may stand for the first of several boxes that was
    // not given): after the message the focus goes there.
    virtual std::vector<NamedBox> namedBoxes(const model::DesignState& state) const;

    // After Calculate showed the family's message: a check that stands for a
    // database limit puts the value it refused back within the limit (and
    // shows it), so that the next Calculate passes it.
    virtual void correctAfterFailedCheck(PageContext& context, std::string_view message) const;

    // The family's saved list indices (model, size, supply mode, ...) with
    // the sizes of their lists; Open Project says which lie outside.
    virtual std::vector<model::StoredIndex> storedIndices(const model::DesignState& state) const;

    // The size selection. A family offers it by listing its sizes: those of
    // the design's model in list order, with allModels those of every model
    // of the family. The default lists none, and the family offers no
    // selection.
    virtual std::vector<SizeChoice> sizeChoices(const model::DesignState& state,
                                                bool allModels) const;
    // Chooses a listed size as the user would in the page's lists, model
    // first where it differs, with the rules of the lists running.
    virtual void chooseSize(PageContext& context, const SizeChoice& choice) const;
    // After the selection's size was chosen in the lists: derives the working
    // values that follow from the size so that the rest of the design stays
    // as it was before (where the terminals stand, how many there are), and
    // shows them.
    virtual void followChosenSize(PageContext& context, const model::DesignState& before) const;
    virtual SizeLists sizeLists() const;
};

// The rules of every family that has a page, which all follow the rows the
// terminal pages share.
using TerminalFamilies = std::span<const TerminalFamily* const>;

} // namespace orx::forms
