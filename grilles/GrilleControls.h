#pragma once

#include "model/FormView.h"

namespace orx::grilles {

// The controls of the Grilles page of the main window (TForm7) that belong
// to the grille family; the seven shared rows are Edit7 to Edit13.
inline constexpr model::FieldId kTypeList{"ComboBox1"};
inline constexpr model::FieldId kSizeList{"ComboBox2"};
inline constexpr model::FieldId kSupplyList{"ComboBox3"};
inline constexpr model::FieldId kJetAngleBox{"Edit14"};
inline constexpr model::FieldId kPicture{"Image2"};

// "Placement" sub-page.
inline constexpr model::FieldId kX3Box{"Edit190"};
inline constexpr model::FieldId kX4Box{"Edit191"};
inline constexpr model::FieldId kNbBox{"Edit192"};
inline constexpr model::FieldId kDbBox{"Edit193"};
inline constexpr model::FieldId kHBox{"Edit194"};
inline constexpr model::FieldId kVolBox{"Edit195"};
inline constexpr model::FieldId kPlacementButton{"Button27"};
inline constexpr model::FieldId kShowPlacementButton{"Button28"};
inline constexpr model::FieldId kWallSketch{"Image3"};

// "Regulation" sub-page.
inline constexpr model::FieldId kDamperGroup{"GroupBox1"};
inline constexpr model::FieldId kDamperTButton{"RadioButton1"};
inline constexpr model::FieldId kDamperFButton{"RadioButton2"};
inline constexpr model::FieldId kDamperEButton{"RadioButton3"};
inline constexpr model::FieldId kDuctVelocityGroup{"GroupBox2"};
inline constexpr model::FieldId kDuctVelocity4Button{"RadioButton4"};
inline constexpr model::FieldId kDuctVelocity6Button{"RadioButton5"};
inline constexpr model::FieldId kDuctVelocity8Button{"RadioButton6"};
inline constexpr model::FieldId kRegulationSlider{"TrackBar1"};
inline constexpr model::FieldId kRegulationText{"StaticText1"};

} // namespace orx::grilles
