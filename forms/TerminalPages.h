#pragma once

#include "model/DesignState.h"
#include "model/FormView.h"

#include <array>
#include <span>
#include <string_view>

namespace orx::forms {

// The five terminal pages, in the order of the tabs.
enum class TerminalPageKind { grilles, diffusers, variableDiffusers, slotDiffusers, nozzles };
inline constexpr std::size_t kTerminalPageCount = 5;

// The seven input rows that every terminal page shares, top to bottom.
enum class SharedRow {
    operativeTemperature,
    supplyTemperature,
    permissibleVelocity,
    flowPerFloorArea,
    flowInSpace,
    airChange,
    permissibleSoundLevel,
};
inline constexpr std::size_t kSharedRowCount = 7;

struct TerminalPage {
    TerminalPageKind kind;
    std::string_view tabSheet; // "TabSheet2"
    std::string_view caption;  // "Grilles"
    std::array<model::FieldId, kSharedRowCount> rows;
    model::FieldId flowInCubicMetresButton; // "Air flow rate in m3/h"
    model::FieldId acousticButton;          // "Acoustic Environment"
    model::FieldId calculateButton;
    model::FieldId closeButton;
    // The family's own page control and the captions of its sub-pages with
    // the names of their sheets.
    std::string_view subPageControl;
    std::array<std::string_view, 3> subPageCaptions;
    std::array<std::string_view, 3> subPageSheets;
    // Leaving "Acoustic Environment" with an empty sound-level box asks for
    // it on every page but Slot Diffusers.
    bool acousticButtonAsksForSoundLevel;

    model::FieldId row(SharedRow which) const { return rows[static_cast<std::size_t>(which)]; }
};

std::span<const TerminalPage, kTerminalPageCount> terminalPages();
const TerminalPage& terminalPage(TerminalPageKind kind);

// The row of a flow field.
SharedRow flowRow(model::FlowField field);

} // namespace orx::forms
