#pragma once

#include "engine/ProductData.h"
#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "nozzles/NozzleJetModel.h"
#include "nozzles/NozzleSound.h"
#include "results/FamilyKit.h"
#include "results/ResultWindowContent.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orx::nozzles {

inline constexpr const char* kLowNozzleVelocityWarning =
    "Effective supply velocity is below the critical value of 1.0 m/s !";

inline constexpr const char* kImpingementMessage =
    "Impingement with a wall surface is not included for cooling !";

// The operations of the nozzle window's Results page for one design, each
// with its code. The sound pressure is only computed when the sound power
// lies within the tables.
struct NozzleResults {
    NozzleJetVelocities jet;
    NozzlePressureDrop drop;
    NozzleSoundPower power;
    NozzleSoundPressure pressure;
};
NozzleResults nozzleResults(const model::DesignState& state, const engine::ProductData& data);

// The nozzle window "Nozzles" of the design's arrangement (one for the walls,
// one for the ceiling, one for the ducts): the chart of the nozzle jets; the
// Results page with the design, the jet velocities (and, for a warm ceiling
// jet, its throw), the pressure drop and the sound power of one nozzle in its
// installation and the sound pressure of all of them in the room (lines whose
// operation fails are left out; a low outlet velocity is a warning beside
// it); the Definitions of the arrangement; the report; the chart menu's
// placement view and, for the ceiling, the penetration distance; and the
// notice of a cooled ceiling jet that meets a wall.
class NozzleKit final : public results::FamilyKit {
public:
    using FamilyKit::FamilyKit;

    results::WindowIdentity identity() const override;
    results::ResultSheet sheet() const override;
    std::string definitions() const override;
    // Sets (or clears) the mark of a cooled ceiling jet meeting a wall.
    results::Drawing chart(const results::ChartCanvas& canvas) override;
    // Beyond the shared blocks: the placement drawing of the arrangement,
    // the placement values, the printed definitions (the window's list with
    // the distances combined and without its placement part), the nozzle
    // block and the results: the type line, the nozzle air flow in l/s and
    // m3/h and every line after the effective velocity.
    results::ReportContent report(const results::ResultSheet& sheet) override;
    // "Show Placement"; for the ceiling, "Penetration Distance for Heating",
    // whose message (the maximum throw of a warm jet, in a box titled
    // "Warning") is none in cooling or when the jet reaches the floor; the
    // item is never greyed.
    std::vector<results::ChartMenuItem> chartMenu() const override;
    // That a cooled ceiling jet meets a wall, which the model does not cover,
    // as the last chart drawn found it; none when the jet is free of the
    // walls.
    std::optional<std::string> openingNotice() const override;

private:
    bool impinges_ = false;
};

// The window the Nozzles page's Calculate opens.
std::unique_ptr<results::ResultWindowContent>
nozzleWindowContent(const model::DesignState& state, const engine::ProductData& data,
                    const model::NumberFormat& format);

} // namespace orx::nozzles
