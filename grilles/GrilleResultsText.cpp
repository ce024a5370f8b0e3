#include "grilles/GrilleResultsText.h"

#include "engine/AcousticsText.h"
#include "grilles/GrilleCatalogue.h"
#include "grilles/GrilleJetModel.h"
#include "grilles/GrilleSound.h"
#include "results/JetFamilyFigures.h"
#include "results/ResultsLines.h"

#include <array>

namespace orx::grilles {

using model::formatTemplate;
using results::velocityLine;

namespace {

constexpr std::array<const char*, 3> kDamperLines{
    "\nAir flow damper type : T", "\nAir flow damper type : F", "\nAir flow damper type : E"};

constexpr std::array<const char*, 3> kDamperEShortLines{
    "\nPressure drop ( vk = 4 m/s ) : dpt = %1.1f Pa",
    "\nPressure drop ( vk = 6 m/s ) : dpt = %1.1f Pa",
    "\nPressure drop ( vk = 8 m/s ) : dpt = %1.1f Pa"};
constexpr std::array<const char*, 3> kDamperELongLines{
    "\nPressure drop ( vk = 4 m/s ) : dpt = %1.0f Pa",
    "\nPressure drop ( vk = 6 m/s ) : dpt = %1.0f Pa",
    "\nPressure drop ( vk = 8 m/s ) : dpt = %1.0f Pa"};

constexpr double kCriticalSupplyVelocity = 1.0;

std::string pressureDropLine(const GrilleOperatingPoint& point, float dpt) {
    if (point.damper == kDamperE) {
        const auto c = static_cast<std::size_t>(point.ductVelocityChoice);
        return results::pressureDropLine(kDamperELongLines[c], kDamperEShortLines[c], dpt);
    }
    return results::pressureDropLine("\nPressure drop : dpt = %1.0f Pa",
                                     "\nPressure drop : dpt = %1.1f Pa", dpt);
}

} // namespace

GrilleResults grilleResults(const model::DesignState& state, const engine::ProductData& data) {
    const GrilleOperatingPoint point = GrilleOperatingPoint::of(state);
    GrilleResults results;
    results.jet = calculateJetVelocities(jetInputs(state), state.grille.supply);
    results.drop = grillePressureDrop(data, point);
    results.power = grilleSoundPower(data, point);
    if (results.power.code == 0) {
        results.pressure = LpaSupply(data, state, grilleReceiver(state),
                                     grilleDimensions(state.grille.type, state.grille.size).Aeff);
    }
    return results;
}

results::PageText grilleResultsText(const model::DesignState& state,
                                    const engine::ProductData& data,
                                    const model::NumberFormat& format) {
    const model::GrilleBlock& g = state.grille;
    const GrilleDimensions dims = grilleDimensions(g.type, g.size);
    const GrilleOperatingPoint point = GrilleOperatingPoint::of(state);
    const double dtz = model::supplyTemperatureDifference(state);

    std::string text;
    const auto append = [&text, &format](const std::string& line) {
        text += format.localize(line);
    };
    append(formatTemplate("Grille type : %s", grilleDesignation(g.type, g.size).c_str()));
    append(g.supply == 1 ? "\nSupply : Opposite walls" : "\nSupply : One wall");
    append(formatTemplate("\nAngle of the jet : %1.0f °", g.jetAngle));
    append(formatTemplate("\nPermissible mean air velocity in occupied zone : vH1 = %1.2f m/s",
                          state.vH1));
    append(formatTemplate("\nOptimal operative temperature : %1.1f °C", state.to));
    append(
        formatTemplate("\nSupply air temperature : %1.1f °C", model::celsiusFromKelvin(state.tz)));
    append(formatTemplate("\nTemperature difference : %1.1f K", dtz));
    append(formatTemplate("\nSupply grille air flow : Vol = %1.1f l/s", g.Vol));
    append(formatTemplate("\nEffective supply area : Aeff = %1.3f m2", dims.Aeff));
    append(formatTemplate("\nEffective supply velocity : veff = %1.2f m/s", point.veff));

    const GrilleResults results = grilleResults(state, data);
    const JetVelocities& jet = results.jet;
    if (jet.code == 0) {
        append(velocityLine("\nMean air velocity at the occupied zone level : vH1 = %1.2f m/s",
                            "\nMean air velocity at the occupied zone level : vH1 < 0.10 m/s",
                            jet.vH1));
        append(velocityLine("\nMean air velocity at the floor level : vH2 = %1.2f m/s",
                            "\nMean air velocity at the floor level : vH2 < 0.10 m/s", jet.vH2));
    }

    append(kDamperLines[static_cast<std::size_t>(point.damper)]);
    append(formatTemplate("\nAir flow regulation adjustment : reg = %1.0f %%", point.reg));
    const GrillePressureDrop& drop = results.drop;
    if (drop.code == 0) {
        append(pressureDropLine(point, drop.dpt));
    }

    text += engine::soundIncrementLine(state.soundIncrement, format);
    text += engine::reverberationTimeLine(state.reverberationTime, format);
    // An operating point outside the sound tables leaves the sound lines out;
    // tables that give no finite level say so in their place.
    const GrilleSoundPower& power = results.power;
    const std::string soundError = results::soundErrorLine(results);
    if (power.code == 0) {
        append("\nSound power level of the supply grille :");
        text += engine::soundPowerLines(power.power, format);
        if (results.pressure.code == 0) {
            text += engine::soundPressureHeading(state.occupiedZoneHeight, format);
            text += engine::soundPressureLines(results.pressure.pressure, format);
        } else if (!soundError.empty()) {
            text += engine::soundPressureHeading(state.occupiedZoneHeight, format);
            append("\n" + soundError);
        }
    } else if (!soundError.empty()) {
        append("\nSound power level of the supply grille :");
        append("\n" + soundError);
    }

    results::PageText page;
    page.text = std::move(text);
    if (!(point.veff >= kCriticalSupplyVelocity)) {
        page.messages.push_back({results::SideMessage::Kind::warning, kLowSupplyVelocityWarning});
    }
    return page;
}

std::string grilleDefinitionsText() {
    static constexpr std::array<const char*, 17> kLines{
        "dtz [ K ] :   Temperature difference between the supply air and the room air",
        "Vol [ l/s ] :   Air flow rate at the supply grille",
        "H [ m ] :   Installation height of the grille",
        "H1 [ m ] :   Distance between the ceiling and the stand level",
        "H2 [ m ] :   Distance between the ceiling and the floor level",
        "vH1 [ m/s ] :   Mean air velocity at the occupied zone level",
        "vH2 [ m/s ] :   Mean air velocity at the floor level",
        "LW [ dB ] :   Sound power level of the grille",
        "LWA [ dB(A) ] :   A-weighted sound power level of the grille",
        "Lp [ dB ] :   Sound pressure level in space",
        "LpA [ dB(A) ] :   A-weighted sound pressure level in space",
        "dpt [ Pa ] :   Total pressure drop at the grille",
        "Placement :",
        "X3 [ m ] :   Distance from the lower wall",
        "X4 [ m ] :   Distance from the upper wall",
        "nb [  ] :   Number of grilles along broad side of the space",
        "db [ m ] :   Distance between the grilles",
    };
    return results::joinLines(kLines);
}

} // namespace orx::grilles
