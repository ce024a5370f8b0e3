#include "nozzles/ui/NozzlePlacementView.h"

#include "nozzles/NozzlePlacement.h"
#include "placement/PlacementFrame.h"
#include "placement/ui/PlacementView.h"

namespace orx::nozzles::ui {

using placement::ui::PlacementView;

PlacementView* createNozzlePlacementView(const model::DesignState& state,
                                         const model::NumberFormat& format, QWidget* owner) {
    const NozzleLayout layout = nozzleLayout(state);
    const auto drawing = nozzlePlacementDrawing(layout, placement::kViewImageWidth,
                                                placement::kViewImageHeight, format);
    if (!drawing) {
        return nullptr;
    }
    return new PlacementView(QStringLiteral("TForm38"), *drawing,
                             QString::fromUtf8(nozzlePlacementTitle(layout.supply)),
                             nozzlePlacementPanel(layout, format), owner);
}

} // namespace orx::nozzles::ui
