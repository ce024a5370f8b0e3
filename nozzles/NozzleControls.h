#pragma once

#include "model/FormView.h"

#include <array>

namespace orx::nozzles {

// The controls of the Nozzles page of the main window (TForm7) that belong
// to the nozzle family; the seven shared rows are Edit99 to Edit105.
inline constexpr model::FieldId kTypeList{"ComboBox13"};
inline constexpr model::FieldId kSizeList{"ComboBox14"};
inline constexpr model::FieldId kSupplyList{"ComboBox15"};
inline constexpr model::FieldId kJetAngleBox{"Edit114"};

// "Placement" sub-page.
inline constexpr model::FieldId kX1Box{"Edit106"};
inline constexpr model::FieldId kX2Box{"Edit107"};
inline constexpr model::FieldId kX3Box{"Edit108"};
inline constexpr model::FieldId kX4Box{"Edit109"};
inline constexpr model::FieldId kNbBox{"Edit110"};
inline constexpr model::FieldId kDbBox{"Edit111"};
inline constexpr model::FieldId kHBox{"Edit112"};
inline constexpr model::FieldId kVolBox{"Edit113"};
inline constexpr model::FieldId kShowPlacementButton{"Button45"};

// "Installation" sub-page.
inline constexpr model::FieldId kInstallationGroup{"GroupBox10"};
inline constexpr model::FieldId kAxialButton{"RadioButton30"};
inline constexpr model::FieldId kBranchButton{"RadioButton31"};
inline constexpr model::FieldId kDuctVelocityGroup{"GroupBox11"};
inline constexpr std::array<model::FieldId, 6> kDuctVelocityButtons{
    model::FieldId{"RadioButton32"}, model::FieldId{"RadioButton33"},
    model::FieldId{"RadioButton34"}, model::FieldId{"RadioButton35"},
    model::FieldId{"RadioButton36"}, model::FieldId{"RadioButton37"}};

// "Duct" sub-page.
inline constexpr model::FieldId kDuctDiameterList{"ComboBox16"};
inline constexpr model::FieldId kInstallationAngleBox{"Edit126"};
inline constexpr model::FieldId kDuctDistanceBox{"Edit124"};
inline constexpr model::FieldId kDuctVelocityBox{"Edit125"};

} // namespace orx::nozzles
