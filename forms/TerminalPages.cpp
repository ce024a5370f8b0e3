#include "forms/TerminalPages.h"

namespace orx::forms {

namespace {

using model::FieldId;

constexpr std::array<TerminalPage, kTerminalPageCount> kTerminalPages{{
    {TerminalPageKind::grilles,
     "TabSheet2",
     "Grilles",
     {FieldId{"Edit7"}, FieldId{"Edit8"}, FieldId{"Edit9"}, FieldId{"Edit10"}, FieldId{"Edit11"},
      FieldId{"Edit12"}, FieldId{"Edit13"}},
     FieldId{"Button26"},
     FieldId{"Button25"},
     FieldId{"Button3"},
     FieldId{"Button4"},
     "PageControl2",
     {"Placement", "Regulation", ""},
     {"TabSheet111", "TabSheet112", ""},
     true},
    {TerminalPageKind::diffusers,
     "TabSheet3",
     "Diffusers",
     {FieldId{"Edit15"}, FieldId{"Edit16"}, FieldId{"Edit17"}, FieldId{"Edit18"}, FieldId{"Edit19"},
      FieldId{"Edit20"}, FieldId{"Edit21"}},
     FieldId{"Button30"},
     FieldId{"Button29"},
     FieldId{"Button5"},
     FieldId{"Button6"},
     "PageControl6",
     {"Placement", "Regulation", ""},
     {"TabSheet113", "TabSheet114", ""},
     true},
    {TerminalPageKind::variableDiffusers,
     "TabSheet4",
     "Variable Diffusers",
     {FieldId{"Edit30"}, FieldId{"Edit31"}, FieldId{"Edit32"}, FieldId{"Edit33"}, FieldId{"Edit34"},
      FieldId{"Edit35"}, FieldId{"Edit36"}},
     FieldId{"Button33"},
     FieldId{"Button32"},
     FieldId{"Button7"},
     FieldId{"Button8"},
     "PageControl4",
     {"Placement", "", ""},
     {"TabSheet121", "", ""},
     true},
    {TerminalPageKind::slotDiffusers,
     "TabSheet5",
     "Slot Diffusers",
     {FieldId{"Edit22"}, FieldId{"Edit23"}, FieldId{"Edit24"}, FieldId{"Edit25"}, FieldId{"Edit26"},
      FieldId{"Edit27"}, FieldId{"Edit28"}},
     FieldId{"Button37"},
     FieldId{"Button36"},
     FieldId{"Button9"},
     FieldId{"Button10"},
     "PageControl5",
     {"Ceiling", "Wall", "Regulation"},
     {"TabSheet131", "TabSheet132", "TabSheet133"},
     false},
    {TerminalPageKind::nozzles,
     "TabSheet6",
     "Nozzles",
     {FieldId{"Edit99"}, FieldId{"Edit100"}, FieldId{"Edit101"}, FieldId{"Edit102"},
      FieldId{"Edit103"}, FieldId{"Edit104"}, FieldId{"Edit105"}},
     FieldId{"Button40"},
     FieldId{"Button39"},
     FieldId{"Button11"},
     FieldId{"Button12"},
     "PageControl3",
     {"Placement", "Installation", "Duct"},
     {"TabSheet141", "TabSheet142", "TabSheet143"},
     true},
}};

} // namespace

std::span<const TerminalPage, kTerminalPageCount> terminalPages() {
    return kTerminalPages;
}

const TerminalPage& terminalPage(TerminalPageKind kind) {
    return kTerminalPages[static_cast<std::size_t>(kind)];
}

SharedRow flowRow(model::FlowField field) {
    switch (field) {
    case model::FlowField::perFloorArea:
        return SharedRow::flowPerFloorArea;
    case model::FlowField::inSpace:
        return SharedRow::flowInSpace;
    case model::FlowField::airChange:
        return SharedRow::airChange;
    }
    return SharedRow::flowPerFloorArea;
}

} // namespace orx::forms
