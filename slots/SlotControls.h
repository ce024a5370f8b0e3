#pragma once

#include "model/FormView.h"

namespace orx::slots {

// The controls of the Slot Diffusers page of the main window (TForm7) that
// belong to the slot family; the seven shared rows are Edit22 to Edit28.
inline constexpr model::FieldId kTypeList{"ComboBox6"};
inline constexpr model::FieldId kSlotCountList{"ComboBox7"};
inline constexpr model::FieldId kSupplyList{"ComboBox8"};
inline constexpr model::FieldId kJetSideList{"ComboBox9"};
inline constexpr model::FieldId kLengthBox{"Edit160"};
inline constexpr model::FieldId kPicture{"Image6"};

// The sub-pages, as the page control names them.
inline constexpr model::FieldId kSubPages{"PageControl5"};
inline constexpr int kCeilingSubPage = 0;
inline constexpr int kWallSubPage = 1;

// "Ceiling" sub-page.
inline constexpr model::FieldId kX1Box{"Edit161"};
inline constexpr model::FieldId kX2Box{"Edit162"};
inline constexpr model::FieldId kCeilingX3Box{"Edit163"};
inline constexpr model::FieldId kCeilingX4Box{"Edit164"};
inline constexpr model::FieldId kNlBox{"Edit165"};
inline constexpr model::FieldId kCeilingNbBox{"Edit166"};
inline constexpr model::FieldId kDlBox{"Edit167"};
inline constexpr model::FieldId kCeilingDbBox{"Edit168"};
inline constexpr model::FieldId kCeilingVolBox{"Edit169"};
inline constexpr model::FieldId kCeilingPlacementButton{"Button41"};

// "Wall" sub-page.
inline constexpr model::FieldId kWallX3Box{"Edit170"};
inline constexpr model::FieldId kWallX4Box{"Edit171"};
inline constexpr model::FieldId kWallNbBox{"Edit172"};
inline constexpr model::FieldId kWallDbBox{"Edit173"};
inline constexpr model::FieldId kWallHeightBox{"Edit174"};
inline constexpr model::FieldId kWallVolBox{"Edit175"};
inline constexpr model::FieldId kWallSideGroup{"RadioGroup1"};
inline constexpr model::FieldId kWallLeftButton{"RadioButton24"};
inline constexpr model::FieldId kWallRightButton{"RadioButton25"};
inline constexpr model::FieldId kWallPlacementButton{"Button42"};

// "Regulation" sub-page.
inline constexpr model::FieldId kRegulationSlider{"TrackBar4"};
inline constexpr model::FieldId kRegulationText{"StaticText5"};

} // namespace orx::slots
