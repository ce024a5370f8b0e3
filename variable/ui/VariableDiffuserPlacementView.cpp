#include "variable/ui/VariableDiffuserPlacementView.h"

#include "placement/PlacementFrame.h"
#include "variable/VariableDiffuserPlacement.h"

namespace orx::variable::ui {

using placement::kViewImageHeight;
using placement::kViewImageWidth;
using placement::ui::PlacementView;

PlacementView* createVariablePlacementView(const model::DesignState& state,
                                           const model::NumberFormat& format, QWidget* owner) {
    return new PlacementView(
        QStringLiteral("TForm27"),
        variable::variablePlanDrawing(state, kViewImageWidth, kViewImageHeight, format),
        QString::fromUtf8(variable::kPlanTitle), variable::variablePlanPanel(state, format), owner);
}

} // namespace orx::variable::ui
