#pragma once

#include "engine/ProductData.h"
#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/Report.h"
#include "results/ResultWindowContent.h"
#include "slots/SmallSlotJetModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orx::slots {

// The computations of the SL-10, SL-20 and SL-30 window TForm30: the chart of
// the supply mode, the Results and Definitions texts and the report. The
// window's "Angle" track bar sets the discharge angle of the wall jets; it
// starts at the angle the design state holds and is the window's own, so
// the design state stays as it is.
class SmallSlotWindowContent final : public results::ResultWindowContent {
public:
    SmallSlotWindowContent(const model::DesignState& state, const engine::ProductData& data,
                           model::NumberFormat format);

    results::Drawing chart() override;
    results::PageText results() override;
    std::string definitions() override;
    results::ReportPage report() override;
    // The figures of the Results page for the size selection (see
    // smallSlotResults) and the criteria lines under it.
    std::optional<results::KeyFigures> keyFigures() override;
    std::vector<results::CriterionVerdict> criteriaVerdict() override;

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

    // "Point of Separation for Cooling": the message with the separation
    // distance of the cooled ceiling jets; none in the modes without one or
    // when the supply air is not colder than the room.
    std::optional<std::string> separationMessage() const;

    // "Penetration Distance for Heating": the throws of the heating jets;
    // none in the cooling modes.
    std::optional<std::string> penetrationMessage() const;
    // "Type of Air Discharge": the diffuser, its supply and, for a wall jet,
    // its angle.
    std::string dischargeMessage() const;

    // The inputs the window computes with: the design and its angle.
    SmallSlotInputs inputs() const;

private:
    const model::DesignState& state_;
    const engine::ProductData& data_;
    model::NumberFormat format_;
    double angle_ = 0.0;
};

// The printed page's own blocks for the window, from its Results and
// Definitions texts.
results::ReportContent smallSlotReportContent(const model::DesignState& state,
                                              const SmallSlotInputs& in,
                                              const engine::ProductData& data,
                                              const model::NumberFormat& format,
                                              const std::string& resultsText);

// The window the Slot Diffusers page's Calculate opens for SL-10, SL-20 and
// SL-30; none for the other models.
std::unique_ptr<results::ResultWindowContent>
smallSlotWindowContent(const model::DesignState& state, const engine::ProductData& data,
                       const model::NumberFormat& format);

} // namespace orx::slots
