#pragma once

namespace orx::results::ui {
class ResultWindow;
}

namespace orx::slots::ui {

// The "Angle" track bar of the small-slot window (SL-10, SL-20 and SL-30) in
// the row of its chart buttons, shown in the wall modes whose jet leaves at
// an angle: it sets the window's own angle of the wall jets and draws the
// chart again where the chart shows it. A window of another model is left
// as it is.
void addSmallSlotAngleBar(results::ui::ResultWindow& window);

} // namespace orx::slots::ui
