#include "diffusers/ui/DiffuserPlacementView.h"

#include "diffusers/DiffuserPlacement.h"
#include "placement/PlacementFrame.h"

namespace orx::diffusers::ui {

using placement::kViewImageHeight;
using placement::kViewImageWidth;
using placement::ui::PlacementView;

PlacementView* createDiffuserPlacementView(const model::DesignState& state,
                                           const model::NumberFormat& format, QWidget* owner) {
    const diffusers::DiffuserGrid grid = diffusers::diffuserGrid(state);
    return new PlacementView(
        QStringLiteral("TForm28"),
        diffusers::diffuserPlacementDrawing(grid, kViewImageWidth, kViewImageHeight, format),
        QString(), diffusers::diffuserPlacementPanel(grid, format), owner);
}

} // namespace orx::diffusers::ui
