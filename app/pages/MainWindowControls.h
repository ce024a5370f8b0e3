#pragma once

#include "model/FormView.h"

#include <string_view>

namespace orx::app::pages {

// The controls of the main window (TForm7) by the names the rules use.
inline constexpr std::string_view kMainWindowName = "TForm7";
inline constexpr std::string_view kMainPageControl = "PageControl1";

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

// The "Air flow rate in m3/h" dialog (TForm11).
inline constexpr std::string_view kFlowDialogName = "TForm11";
inline constexpr model::FieldId kFlowDialogBox{"Edit1"};
inline constexpr model::FieldId kFlowDialogOkButton{"Button1"};
inline constexpr model::FieldId kFlowDialogCancelButton{"Button2"};

} // namespace orx::app::pages
