#pragma once

#include "model/FormView.h"

namespace orx::variable {

// The controls of the Variable Diffusers page of the main window (TForm7)
// that belong to the family; the seven shared rows are Edit30 to Edit36.
inline constexpr model::FieldId kTypeList{"ComboBox10"};
inline constexpr model::FieldId kSizeList{"ComboBox11"};
inline constexpr model::FieldId kHeightBox{"Edit37"};
inline constexpr model::FieldId kFixedAngleCheck{"CheckBox4"};
inline constexpr model::FieldId kAngleTrackBar{"TrackBar7"};
inline constexpr model::FieldId kAngleText{"StaticText7"};
inline constexpr model::FieldId kStartingAngleCheck{"CheckBox2"};
inline constexpr model::FieldId kStartingAngleBox{"Edit38"};
inline constexpr model::FieldId kMetalRingsCheck{"CheckBox3"};
inline constexpr model::FieldId kMetalRingsList{"ComboBox12"};
inline constexpr model::FieldId kCeilingEffectCheck{"CheckBox5"};
inline constexpr model::FieldId kAngleFromDtzCheck{"CheckBox6"};
inline constexpr model::FieldId kCurvesPicture{"Image4"};

// "Placement" sub-page (TabSheet121).
inline constexpr model::FieldId kX1Box{"Edit115"};
inline constexpr model::FieldId kX2Box{"Edit116"};
inline constexpr model::FieldId kX3Box{"Edit117"};
inline constexpr model::FieldId kX4Box{"Edit118"};
inline constexpr model::FieldId kNlBox{"Edit119"};
inline constexpr model::FieldId kNbBox{"Edit120"};
inline constexpr model::FieldId kDlBox{"Edit121"};
inline constexpr model::FieldId kDbBox{"Edit122"};
inline constexpr model::FieldId kVolBox{"Edit123"};
inline constexpr model::FieldId kPlacementButton{"Button34"};
inline constexpr model::FieldId kShowPlacementButton{"Button35"};

} // namespace orx::variable
