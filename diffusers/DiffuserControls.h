#pragma once

#include "model/FormView.h"

#include <array>

namespace orx::diffusers {

// The controls of the Diffusers page of the main window (TForm7) that belong
// to the diffuser family; the seven shared rows are Edit15 to Edit21.
inline constexpr model::FieldId kTypeList{"ComboBox4"};
inline constexpr model::FieldId kSizeList{"ComboBox5"};
inline constexpr model::FieldId kPicture{"Image12"};

// The plenum box: register, entry and sound insulation.
inline constexpr model::FieldId kRegisterGroup{"GroupBox12"};
inline constexpr model::FieldId kRegisterE1Button{"RadioButton17"};
inline constexpr model::FieldId kRegisterE2Button{"RadioButton18"};
inline constexpr model::FieldId kRegisterF1Button{"RadioButton19"};
inline constexpr model::FieldId kRegisterJ1Button{"RadioButton20"};
inline constexpr model::FieldId kRegisterJ2Button{"RadioButton21"};
inline constexpr std::array<model::FieldId, 5> kRegisterButtons{
    kRegisterE1Button, kRegisterE2Button, kRegisterF1Button, kRegisterJ1Button, kRegisterJ2Button};
inline constexpr model::FieldId kEntryGroup{"GroupBox13"};
inline constexpr model::FieldId kTopEntryButton{"RadioButton22"};
inline constexpr model::FieldId kSideEntryButton{"RadioButton23"};
inline constexpr std::array<model::FieldId, 2> kEntryButtons{kTopEntryButton, kSideEntryButton};
inline constexpr model::FieldId kInsulationBox{"CheckBox1"};

// "Placement" sub-page (TabSheet113).
inline constexpr model::FieldId kX1Box{"Edit196"};
inline constexpr model::FieldId kX2Box{"Edit197"};
inline constexpr model::FieldId kX3Box{"Edit198"};
inline constexpr model::FieldId kX4Box{"Edit199"};
inline constexpr model::FieldId kNlBox{"Edit200"};
inline constexpr model::FieldId kNbBox{"Edit201"};
inline constexpr model::FieldId kDlBox{"Edit202"};
inline constexpr model::FieldId kDbBox{"Edit203"};
inline constexpr model::FieldId kVolBox{"Edit204"};
inline constexpr model::FieldId kShowPlacementButton{"Button31"};
inline constexpr model::FieldId kPlacementSketch{"Image13"};

// "Regulation" sub-page (TabSheet114).
inline constexpr model::FieldId kRegulationSlider{"TrackBar2"};
inline constexpr model::FieldId kRegulationText{"StaticText3"};

} // namespace orx::diffusers
