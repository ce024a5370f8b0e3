#include "grilles/ui/GrillePlacementView.h"

#include "grilles/GrillePlacement.h"
#include "placement/PlacementFrame.h"
#include "placement/ui/PlacementView.h"

#include <memory>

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

void showGrillePlacementView(const model::DesignState& state, const model::NumberFormat& format,
                             QWidget* owner) {
    const std::unique_ptr<PlacementView> view(createGrillePlacementView(state, format, owner));
    view->exec();
}

} // namespace orx::grilles::ui
