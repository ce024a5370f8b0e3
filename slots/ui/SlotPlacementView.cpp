#include "slots/ui/SlotPlacementView.h"

#include "placement/PlacementFrame.h"
#include "placement/ui/PlacementView.h"
#include "slots/SlotCatalogue.h"
#include "slots/SlotPlacement.h"

namespace orx::slots::ui {

using placement::ui::PlacementView;

PlacementView* createSlotCeilingView(const model::DesignState& state,
                                     const model::NumberFormat& format, QWidget* owner) {
    const SlotCeilingLayout layout = slotCeilingLayout(state);
    return new PlacementView(
        QStringLiteral("TForm31"),
        slotCeilingDrawing(layout, placement::kViewImageWidth, placement::kViewImageHeight, format),
        QString(), slotCeilingPanel(layout, format), owner);
}

PlacementView* createSlotWallView(const model::DesignState& state,
                                  const model::NumberFormat& format, QWidget* owner) {
    const SlotWallLayout layout = slotWallLayout(state);
    return new PlacementView(
        QStringLiteral("TForm32"),
        slotWallDrawing(layout, placement::kViewImageWidth, placement::kViewImageHeight, format),
        QString::fromStdString(slotWallTitle(layout.wallSide)), slotWallPanel(layout, format),
        owner);
}

PlacementView* createSlotPlacementView(const model::DesignState& state,
                                       const model::NumberFormat& format, QWidget* owner) {
    const SlotSelection selection = slotSelection(state.slot);
    if (isWallMode(selection.type, selection.supply)) {
        return createSlotWallView(state, format, owner);
    }
    return createSlotCeilingView(state, format, owner);
}

} // namespace orx::slots::ui
