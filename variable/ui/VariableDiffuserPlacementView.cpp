#include "variable/ui/VariableDiffuserPlacementView.h"

#include "placement/PlacementFrame.h"
#include "placement/ui/PlacementView.h"
#include "variable/VariableDiffuserPlacement.h"

#include <memory>

namespace orx::variable::ui {

using placement::ui::PlacementView;

PlacementView* createVariablePlacementView(const model::DesignState& state,
                                           const model::NumberFormat& format, QWidget* owner) {
    return new PlacementView(
        QStringLiteral("TForm27"),
        variablePlanDrawing(state, placement::kViewImageWidth, placement::kViewImageHeight, format),
        QString::fromUtf8(kPlanTitle), variablePlanPanel(state, format), owner);
}

void showVariablePlacementView(const model::DesignState& state, const model::NumberFormat& format,
                               QWidget* owner) {
    const std::unique_ptr<PlacementView> view(createVariablePlacementView(state, format, owner));
    view->exec();
}

} // namespace orx::variable::ui
