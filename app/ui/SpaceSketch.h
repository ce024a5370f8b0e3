#pragma once

#include <QWidget>

namespace orx::app::ui {

// A sketch of the room beside the Space Definition boxes: which side is the
// length, which the width, and where the occupied zone ends.
class SpaceSketch : public QWidget {
    Q_OBJECT
public:
    explicit SpaceSketch(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orx::app::ui
