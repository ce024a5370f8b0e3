#pragma once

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

} // namespace orx::placement::ui
