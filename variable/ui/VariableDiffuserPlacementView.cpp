#include "variable/ui/VariableDiffuserPlacementView.h"

#include "placement/PlacementFrame.h"
#include "placement/ui/PlacementView.h"
#include "variable/VariableDiffuserPlacement.h"

namespace orx::variable::ui {

using placement::ui::PlacementView;

PlacementView* createVariablePlacementView(const model::DesignState& state,
                                           const model::NumberFormat& format, QWidget* owner) {
    return new PlacementView(
        QStringLiteral("TForm27"),
        variablePlanDrawing(state, placement::kViewImageWidth, placement::kViewImageHeight, format),
        QString::fromUtf8(kPlanTitle), variablePlanPanel(state, format), owner);
}

} // namespace orx::variable::ui
