#pragma once

#include "forms/CommonChecks.h"
#include "forms/TerminalFamily.h"

#include <span>
#include <string_view>
#include <vector>

namespace orx::forms {

// Step C's checks on the design state alone: the stored values against the
// limits of their boxes (the room's, then the family's), the family's own
// ordered list, then the space dimensions. The command line runs exactly
// these.
std::optional<std::string> calculateChecks(const model::DesignState& state,
                                           const TerminalFamily& family);

// The box of the first entry that names the message, if any does.
std::optional<model::FieldId> boxNamedBy(std::string_view message, std::span<const NamedBox> boxes);

// The Space Definition boxes, which are the main window's.
struct SpaceBoxes {
    model::FieldId length;
    model::FieldId width;
    model::FieldId height;
    model::FieldId occupiedZone;
};

// The boxes of the messages every terminal page shares: the space
// dimensions and their limits, and the shared rows of page.
std::vector<NamedBox> sharedNamedBoxes(const TerminalPage& page, const SpaceBoxes& space);

// Step C of every terminal page: the family's checks, then the space
// dimensions; the first failure is shown in an "Information" box as
// written, and when boxes names its box the focus goes there, as after a
// box that was left. Returns true when the family's result window may open.
bool runCalculateChecks(PageContext& context, const TerminalFamily& family,
                        std::span<const NamedBox> boxes = {});

} // namespace orx::forms
