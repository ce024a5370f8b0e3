#include "diffusers/ui/DiffuserPlacementView.h"

#include "diffusers/DiffuserPlacement.h"
#include "placement/PlacementFrame.h"
#include "placement/ui/PlacementView.h"

namespace orx::diffusers::ui {

using placement::ui::PlacementView;

PlacementView* createDiffuserPlacementView(const model::DesignState& state,
                                           const model::NumberFormat& format, QWidget* owner) {
    const DiffuserGrid grid = diffuserGrid(state);
    return new PlacementView(QStringLiteral("TForm28"),
                             diffuserPlacementDrawing(grid, placement::kViewImageWidth,
                                                      placement::kViewImageHeight, format),
                             QString(), diffuserPlacementPanel(grid, format), owner);
}

} // namespace orx::diffusers::ui
