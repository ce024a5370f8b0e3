#pragma once

#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/Drawing.h"

#include <QDialog>
#include <string>
#include <vector>

namespace orx::placement::ui {

// The window "Placement": the drawing of the space on the upper panel, a
// title and the placement values on the lower one, and "Close". Each
// arrangement of terminals is one such view with its own objectName.
class PlacementView : public QDialog {
    Q_OBJECT
public:
    PlacementView(const QString& objectName, const results::Drawing& drawing, const QString& title,
                  const std::vector<std::string>& values, QWidget* owner);

    static constexpr int kImageWidth = 1016;
    static constexpr int kImageHeight = 696;
};

// Makes a family's placement view of a design over owner; null for a space
// the view cannot draw.
using PlacementViewFactory = PlacementView* (*)(const model::DesignState& state,
                                                const model::NumberFormat& format, QWidget* owner);

// Opens the view create makes modally over owner and destroys it when it
// closes; a space it cannot draw is told as "Inconsistency in placement !".
void showPlacementView(PlacementViewFactory create, const model::DesignState& state,
                       const model::NumberFormat& format, QWidget* owner);

// The same for one family's view, as the function a page's placement button
// and a result window's "Show Placement" run.
template <PlacementViewFactory create>
void showPlacementView(const model::DesignState& state, const model::NumberFormat& format,
                       QWidget* owner) {
    showPlacementView(create, state, format, owner);
}

} // namespace orx::placement::ui
