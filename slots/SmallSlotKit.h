#pragma once

#include "engine/ProductData.h"
#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/FamilyKit.h"
#include "results/ResultWindowContent.h"
#include "slots/SmallSlotJetModel.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orx::slots {

// The ids of the heating throws of the small-slot Results page.
inline constexpr std::string_view kThrowLine = "h1";
inline constexpr std::string_view kMaximumThrowLine = "h1max";

// The window of the small slot diffusers SL-10, SL-20 and SL-30: the chart
// of the supply mode; the Results page with the design, the velocity and
// temperature lines of the supply mode (or the heating throws), the
// pressure drop and the sound of one diffuser and of all of them in the
// room; the Definitions; the report; and the chart menu. The chart's
// "Angle" track bar sets the discharge angle of the wall jets; it starts at
// the angle the design state holds and is the window's own, so the design
// state stays as it is.
class SmallSlotKit final : public results::FamilyKit {
public:
    SmallSlotKit(const model::DesignState& state, const engine::ProductData& data,
                 model::NumberFormat format);

    results::WindowIdentity identity() const override;
    // The key figures, from the lines as they are written: vH1 is the
    // highest velocity line at the occupied zone level, "vfloor" the highest
    // at the floor level, then dtz and, in the heating modes, the throw h1
    // to the permissible velocity (which the velocity criterion is judged
    // by); the first line outside the model's range, or without a sound
    // figure, is the error line.
    results::ResultSheet sheet() const override;
    std::string definitions() const override;
    results::Drawing chart(const results::ChartCanvas& canvas) override;
    results::ReportContent report(const results::ResultSheet& sheet) override;
    // The separation point of the cooled ceiling jets, the throws of the
    // heating jets, the placement view and the discharge with its angle.
    std::vector<results::ChartMenuItem> chartMenu() const override;

    // The angle controls are shown in the heating wall mode and in the
    // cooling wall mode while its jet runs free of the ceiling.
    bool showsAngle() const;
    // The track-bar position, 0..60, and the text beside it, "%1.0f °" with
    // the angle (negative, downwards, in the heating wall mode).
    int anglePosition() const;
    std::string angleText() const;
    // Sets the angle from the track bar; true when the chart shows it and
    // is to be drawn again.
    bool setAnglePosition(int position);

    // The inputs the window computes with: the design and its angle.
    SmallSlotInputs inputs() const;

private:
    SmallSlotInputs inputs(const SlotSelection& selection) const;
    // "Point of Separation for Cooling": the separation distance of the
    // cooled ceiling jets; none in the modes without one or when the supply
    // air is not colder than the room.
    std::optional<std::string> separationMessage(const SmallSlotInputs& in) const;
    // "Penetration Distance for Heating": the throws of the heating jets;
    // none in the cooling modes.
    std::optional<std::string> penetrationMessage(const SmallSlotInputs& in) const;
    // "Type of Air Discharge": the diffuser, its supply and, for a wall jet,
    // its angle.
    std::string dischargeMessage(const SlotSelection& selection, const SmallSlotInputs& in) const;

    double angle_ = 0.0;
};

// The small-slot kit of a window's content, for the window's angle bar;
// null for the content of any other window.
SmallSlotKit* smallSlotKit(results::ResultWindowContent& content);

} // namespace orx::slots
