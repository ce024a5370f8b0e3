#include "grilles/ui/GrillePlacementView.h"

#include "grilles/GrillePlacement.h"
#include "placement/PlacementFrame.h"

namespace orx::grilles::ui {

using placement::kViewImageHeight;
using placement::kViewImageWidth;
using placement::ui::PlacementView;

PlacementView* createGrillePlacementView(const model::DesignState& state,
                                         const model::NumberFormat& format, QWidget* owner) {
    const grilles::GrilleRow row = grilles::grilleRow(state);
    return new PlacementView(
        QStringLiteral("TForm10"),
        grilles::grilleWallDrawing(row, kViewImageWidth, kViewImageHeight, format),
        QString::fromUtf8(grilles::kGrilleWallTitle), grilles::grilleWallPanel(row, format), owner);
}

} // namespace orx::grilles::ui
