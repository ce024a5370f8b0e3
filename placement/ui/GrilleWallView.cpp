#include "placement/ui/GrilleWallView.h"

#include "placement/PlacementFrame.h"
#include "placement/ui/PlacementView.h"
#include "results/grilles/GrillePlacement.h"

#include <memory>

namespace orx::ui {

PlacementView* createGrilleWallView(const model::DesignState& state,
                                    const model::NumberFormat& format, QWidget* owner) {
    const placement::GrilleRow row = results::grilles::grilleRow(state);
    return new PlacementView(QStringLiteral("TForm10"),
                             placement::grilleWallDrawing(row, placement::kViewImageWidth,
                                                          placement::kViewImageHeight, format),
                             QString::fromUtf8(placement::kGrilleWallTitle),
                             placement::grilleWallPanel(row, format), owner);
}

void showGrilleWallView(const model::DesignState& state, const model::NumberFormat& format,
                        QWidget* owner) {
    const std::unique_ptr<PlacementView> view(createGrilleWallView(state, format, owner));
    view->exec();
}

} // namespace orx::ui
