#pragma once

#include "engine/ProductData.h"
#include "engine/RoomAcoustics.h"
#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/FamilyKit.h"
#include "results/ResultWindowContent.h"
#include "slots/SlotJetModel.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orx::slots {

// What a line in place of a value says when the buoyancy term has no real
// value at its point.
inline constexpr const char* kOutsideModelRange = " - the point lies outside the model's range";

// The ids of the jet lines of the slot windows' Results pages: the mean air
// velocities at the occupied zone level (between the diffusers, by a wall)
// and at the floor level, and the temperature quotients.
inline constexpr std::string_view kOccupiedZoneVelocityLine = "occupiedZoneVelocity";
inline constexpr std::string_view kFloorVelocityLine = "floorVelocity";
inline constexpr std::string_view kTemperatureLine = "temperatureQuotient";

// One velocity or temperature line of the large slots' Results page: what
// the supply mode evaluates, where, and under which label.
struct JetLine {
    std::string_view id = kOccupiedZoneVelocityLine; // one of the jet line ids
    std::string label; // formatted up to the value: "...( L=3.6m ) : vL"
    JetValue value;    // the velocity, or dtL

    bool isTemperature() const { return id == kTemperatureLine; }
};

// The velocity lines and then the temperature lines of a design, in the
// order the Results page prints them, by the jet functions of its model; a
// line whose function returned kJetNotValid is not in the list.
std::vector<JetLine> slotJetLines(const SlotJetInputs& in, const SlotJetFunctions& functions,
                                  const model::NumberFormat& format);

// The value of a velocity line ("= 0.25 m/s", "< 0.10 m/s") or of a
// temperature line, the quotient dtL / dtz with dtL, as both slot windows
// print them.
std::string jetVelocityText(double v);
std::string jetTemperatureText(double dtL, double dtz);

// The heading of the sound power of one diffuser (id "soundPowerHeading")
// and its band lines (see results::addDiffuserSoundPowerLevels).
void addDiffuserSoundPower(results::ResultSheet& sheet, const std::string& heading,
                           const engine::SoundPower& power, bool lwaTenths,
                           const model::NumberFormat& format);

// The "Definitions" page of the slot windows.
std::string slotDefinitionsText();

// How both slot windows present themselves: the model's window, "Slot
// Diffusers", with its chart page "Air Diffusion".
results::WindowIdentity slotWindowIdentity(const model::DesignState& state);

// The chart menu of the slot windows: the separation point and the
// penetration distance (greyed with their tips where the design has none),
// the placement view and the type of air discharge.
std::vector<results::ChartMenuItem> slotChartMenu(std::optional<std::string> separation,
                                                  const char* noSeparationTip,
                                                  std::optional<std::string> penetration,
                                                  const char* noPenetrationTip,
                                                  std::string discharge);

// What both slot windows print beyond the shared blocks, around the chart
// and the placement plan of the window: the placement values, the printed
// definitions (the window's list with the distances combined and without
// its placement part), the diffuser block with the supply and the length,
// and the results: the type line, the air flow per metre in l/sm and m3/hm
// and every line of the sheet after the air-flow line.
results::ReportContent slotReport(const results::ResultSheet& sheet,
                                  const model::DesignState& state,
                                  const model::NumberFormat& format, results::Drawing chart,
                                  results::Drawing placementPlan, bool heating);

// The window the Slot Diffusers page's Calculate opens: the small-slot
// window (see SmallSlotKit.h) for SL-10, SL-20 and SL-30; for SL-40 and
// SL-50 the large-slot window, computed with the jet functions and the
// product data of its model: the chart of the supply mode; the Results page
// with the design, the jet lines of the supply mode, the pressure drop and
// the sound of one diffuser and of all of them in the room; the
// Definitions; the report; and the chart menu.
std::unique_ptr<results::ResultWindowContent> slotWindowContent(const model::DesignState& state,
                                                                const engine::ProductData& data,
                                                                const model::NumberFormat& format);

} // namespace orx::slots
