#include "nozzles/ui/NozzlePlacementView.h"

#include "nozzles/NozzlePlacement.h"
#include "placement/PlacementFrame.h"

namespace orx::nozzles::ui {

using placement::kViewImageHeight;
using placement::kViewImageWidth;
using placement::ui::PlacementView;

PlacementView* createNozzlePlacementView(const model::DesignState& state,
                                         const model::NumberFormat& format, QWidget* owner) {
    const nozzles::NozzleLayout layout = nozzles::nozzleLayout(state);
    const auto drawing =
        nozzles::nozzlePlacementDrawing(layout, kViewImageWidth, kViewImageHeight, format);
    if (!drawing) {
        return nullptr;
    }
    return new PlacementView(QStringLiteral("TForm38"), *drawing,
                             QString::fromUtf8(nozzles::nozzlePlacementTitle(layout.supply)),
                             nozzles::nozzlePlacementPanel(layout, format), owner);
}

} // namespace orx::nozzles::ui
