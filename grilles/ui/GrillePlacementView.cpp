#include "grilles/ui/GrillePlacementView.h"

#include "grilles/GrillePlacement.h"
#include "placement/PlacementFrame.h"
#include "placement/ui/PlacementView.h"

namespace orx::grilles::ui {

using placement::ui::PlacementView;

PlacementView* createGrillePlacementView(const model::DesignState& state,
                                         const model::NumberFormat& format, QWidget* owner) {
    const GrilleRow row = grilleRow(state);
    return new PlacementView(
        QStringLiteral("TForm10"),
        grilleWallDrawing(row, placement::kViewImageWidth, placement::kViewImageHeight, format),
        QString::fromUtf8(kGrilleWallTitle), grilleWallPanel(row, format), owner);
}

} // namespace orx::grilles::ui
