#pragma once

#include "model/DesignState.h"
#include "model/FormView.h"

#include <array>
#include <span>
#include <string_view>

namespace orx::pages {

// The controls of the main window (TForm7) by the names the rules use.
namespace mainwindow {

inline constexpr std::string_view kWindow = "TForm7";
inline constexpr std::string_view kPages = "PageControl1";

// Project Data page.
inline constexpr std::string_view kProjectDataPage = "TabSheet0";
inline constexpr model::FieldId kProjectBox{"Edit50"};
inline constexpr model::FieldId kCustomerBox{"Edit51"};
inline constexpr model::FieldId kReferenceBox{"Edit52"};
inline constexpr model::FieldId kDesignedByBox{"Edit53"};
inline constexpr model::FieldId kInformationBox{"Edit54"};
inline constexpr model::FieldId kLogo{"Image1"};
inline constexpr model::FieldId kDesignCriteriaButton{"Button1"};
inline constexpr model::FieldId kNewProjectButton{"Button13"};
inline constexpr model::FieldId kOpenProjectButton{"Button14"};
inline constexpr model::FieldId kSaveProjectButton{"Button15"};
inline constexpr model::FieldId kCloseButton{"Button16"};

// Space Definition page.
inline constexpr std::string_view kSpaceDefinitionPage = "TabSheet1";
inline constexpr model::FieldId kSpaceLengthBox{"Edit1"};
inline constexpr model::FieldId kSpaceWidthBox{"Edit2"};
inline constexpr model::FieldId kSpaceHeightBox{"Edit3"};
inline constexpr model::FieldId kFloorAreaBox{"Edit4"};
inline constexpr model::FieldId kSpaceVolumeBox{"Edit5"};
inline constexpr model::FieldId kOccupiedZoneBox{"Edit6"};

} // namespace mainwindow

// The "Air flow rate in m3/h" dialog (TForm11).
namespace flowdialog {
inline constexpr std::string_view kWindow = "TForm11";
inline constexpr model::FieldId kFlowBox{"Edit1"};
inline constexpr model::FieldId kOkButton{"Button1"};
inline constexpr model::FieldId kCancelButton{"Button2"};
} // namespace flowdialog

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

} // namespace orx::pages
