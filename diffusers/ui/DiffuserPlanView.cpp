#include "diffusers/ui/DiffuserPlanView.h"

#include "diffusers/DiffuserPlan.h"
#include "placement/PlacementFrame.h"
#include "placement/ui/PlacementView.h"

#include <memory>

namespace orx::diffusers::ui {

using placement::ui::PlacementView;

PlacementView* createDiffuserPlanView(const model::DesignState& state,
                                      const model::NumberFormat& format, QWidget* owner) {
    const DiffuserGrid grid = diffuserGrid(state);
    return new PlacementView(
        QStringLiteral("TForm28"),
        diffuserPlanDrawing(grid, placement::kViewImageWidth, placement::kViewImageHeight, format),
        QString(), diffuserPlanPanel(grid, format), owner);
}

void showDiffuserPlanView(const model::DesignState& state, const model::NumberFormat& format,
                          QWidget* owner) {
    const std::unique_ptr<PlacementView> view(createDiffuserPlanView(state, format, owner));
    view->exec();
}

} // namespace orx::diffusers::ui
