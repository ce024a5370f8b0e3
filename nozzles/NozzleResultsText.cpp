#include "nozzles/NozzleResultsText.h"

#include "engine/AcousticsText.h"
#include "nozzles/NozzleCatalogue.h"
#include "nozzles/NozzleJetModel.h"
#include "nozzles/NozzleSound.h"
#include "results/ResultsLines.h"

#include <array>
#include <vector>

namespace orx::nozzles {

using model::formatTemplate;
using results::velocityLine;

namespace {

constexpr std::array<const char*, kSupplyCount> kSupplyLines{
    "\nSupply : One wall", "\nSupply : Opposite walls", "\nSupply : Ceiling", "\nSupply : One duct",
    "\nSupply : Opposite ducts"};

constexpr double kCriticalSupplyVelocity = 1.0;

std::string pressureDropLine(int installation, float dpt) {
    if (installation == kBranch) {
        return results::pressureDropLine("\nPressure drop ( branch installation ) : dpt = %1.0f Pa",
                                         "\nPressure drop ( branch installation ) : dpt = %1.1f Pa",
                                         dpt);
    }
    return results::pressureDropLine("\nPressure drop ( axial installation ) : dpt = %1.0f Pa",
                                     "\nPressure drop ( axial installation ) : dpt = %1.1f Pa",
                                     dpt);
}

// A throw shown as its value while it stays within the space, else as more
// than the space height.
std::string throwLine(const char* valueTemplate, const char* beyondTemplate, float h, double Hs) {
    return h < Hs ? formatTemplate(valueTemplate, static_cast<double>(h))
                  : formatTemplate(beyondTemplate, Hs);
}

} // namespace

NozzleResults nozzleResults(const model::DesignState& state, const engine::ProductData& data) {
    const NozzleOperatingPoint point = NozzleOperatingPoint::of(state);
    NozzleResults results;
    results.jet = calculateNozzleJetVelocities(nozzleJetInputs(state));
    results.drop = nozzlePressureDrop(data, point);
    results.power = nozzleSoundPower(data, point);
    if (results.power.code == 0) {
        results.pressure = LpaSupply(data, state);
    }
    return results;
}

results::PageText nozzleResultsText(const model::DesignState& state,
                                    const engine::ProductData& data,
                                    const model::NumberFormat& format) {
    const model::NozzleBlock& n = state.nozzle;
    const NozzleModel& nozzle = nozzleModel(n.type);
    const NozzleOperatingPoint point = NozzleOperatingPoint::of(state);
    const NozzleJetInputs in = nozzleJetInputs(state);
    const int supply = supplyArrangement(n.supply);

    std::string text;
    const auto append = [&text, &format](const std::string& line) {
        text += format.localize(line);
    };
    append(formatTemplate("Nozzle type : %s", std::string(nozzle.code).c_str()) +
           formatTemplate("     Size : %s", std::string(nozzleSize(n.type, n.size).item).c_str()));
    append(kSupplyLines[static_cast<std::size_t>(supply)]);
    append(formatTemplate("\nAngle of the jet : %1.0f °", n.jetAngle));
    append(formatTemplate("\nPermissible mean air velocity in occupied zone : vH1 = %1.2f m/s",
                          state.vH1));
    append(formatTemplate("\nOptimal operative temperature : %1.1f °C", state.to));
    append(
        formatTemplate("\nSupply air temperature : %1.1f °C", model::celsiusFromKelvin(state.tz)));
    append(formatTemplate("\nTemperature difference : %1.1f K",
                          model::supplyTemperatureDifference(state)));
    append(formatTemplate("\nNozzle air flow : Vol = %1.1f l/s", n.Vol));
    append(formatTemplate("\nEffective nozzle area : Aeff = %1.3f m2", in.A0));
    append(formatTemplate("\nEffective nozzle velocity : veff = %1.2f m/s", point.u0));

    const NozzleResults computed = nozzleResults(state, data);
    const NozzleJetVelocities& jet = computed.jet;
    if (jet.code == 0) {
        append(velocityLine("\nMean air velocity at the occupied zone level : vH1 = %1.2f m/s",
                            "\nMean air velocity at the occupied zone level : vH1 < 0.10 m/s",
                            jet.vH1));
        append(velocityLine("\nMean air velocity at the floor level : vH2 = %1.2f m/s",
                            "\nMean air velocity at the floor level : vH2 < 0.10 m/s", jet.vH2));
    }
    if (isCeilingSupply(supply) && isHeating(in)) {
        const ceiling::Throw reach = ceiling::Calculate_Heating_maxthrow(in);
        if (reach.code == 0) {
            append(throwLine("\nVertical throw of the nozzle : h1 = %1.1f m",
                             "\nVertical throw of the nozzle : h1 > %1.1f m", reach.h1, in.Hs));
            append(throwLine("\nMaximum throw of the nozzle : h1max = %1.1f m",
                             "\nMaximum throw of the nozzle : h1max > %1.1f m", reach.h1max,
                             in.Hs));
        }
    }

    if (computed.drop.code == 0) {
        append(pressureDropLine(point.installation, computed.drop.dpt));
    }

    text += engine::soundIncrementLine(state.soundIncrement, format);
    text += engine::reverberationTimeLine(state.reverberationTime, format);
    const char* soundHeading = point.installation == kBranch
                                   ? "\nSound power level of the nozzle ( branch installation ) :"
                                   : "\nSound power level of the nozzle ( axial installation ) :";
    // An operating point outside the sound rows leaves the sound lines out;
    // rows that give no finite level say so in their place.
    const NozzleSoundPower& power = computed.power;
    if (power.code == 0) {
        append(soundHeading);
        text += engine::soundPowerLines(power.power, format);
        const NozzleSoundPressure& pressure = computed.pressure;
        if (pressure.code == 0) {
            text += engine::soundPressureHeading(state.occupiedZoneHeight, format);
            text += engine::soundPressureLines(pressure.pressure, format);
        } else if (pressure.pressure.status != engine::AcousticsStatus::ok) {
            text += engine::soundPressureHeading(state.occupiedZoneHeight, format);
            append("\n" + std::string(engine::describe(pressure.pressure.status)));
        }
    } else if (power.power.status != engine::AcousticsStatus::ok) {
        append(soundHeading);
        append("\n" + std::string(engine::describe(power.power.status)));
    }

    results::PageText page;
    page.text = std::move(text);
    if (!(point.u0 >= kCriticalSupplyVelocity)) {
        page.messages.push_back({results::SideMessage::Kind::warning, kLowNozzleVelocityWarning});
    }
    return page;
}

std::string nozzleDefinitionsText(const model::DesignState& state) {
    const int supply = supplyArrangement(state.nozzle.supply);
    std::vector<const char*> lines{
        "Vol [ l/s ] :   Air flow rate at the nozzle",
        isDuctSupply(supply) ? "H [ m ] :   Installation height of the nozzle / duct"
                             : "H [ m ] :   Installation height of the nozzle",
        "H1 [ m ] :   Distance between ceiling and stand level",
        "H2 [ m ] :   Distance between ceiling and floor level",
        "vH1 [ m/s ] :   Mean air velocity at the occupied zone level",
        "vH2 [ m/s ] :   Mean air velocity at the floor level",
    };
    if (isCeilingSupply(supply)) {
        lines.push_back("h1max [ m ] :   Maximum throw of the nozzle for heating ( 0.10 isovel )");
    }
    for (const char* line : {
             "dtz [ K ] :   Temperature difference between supply air and room air",
             "LW [ dB ] :   Sound power level of the nozzle",
             "LWA [ dB(A) ] :   A-weighted sound power level of the nozzle",
             "Lp [ dB ] :   Sound pressure level in space",
             "LpA [ dB(A) ] :   A-weighted sound pressure level in space",
             "dpt [ Pa ] :   Total pressure drop at the nozzle",
             "Placement :",
             "X3 [ m ] :   Distance from lower wall",
             "X4 [ m ] :   Distance from upper wall",
             "nb [  ] :   Number of nozzles along broad side of the space",
             "db [ m ] :   Distance between nozzles",
         }) {
        lines.push_back(line);
    }
    return results::joinLines(lines);
}

std::optional<std::string> penetrationDistanceMessage(const model::DesignState& state,
                                                      const model::NumberFormat& format) {
    const NozzleJetInputs in = nozzleJetInputs(state);
    if (!isCeilingSupply(in.supply) || !isHeating(in)) {
        return std::nullopt;
    }
    const ceiling::Throw reach = ceiling::Calculate_Heating_maxthrow(in);
    if (reach.code != 0) {
        return std::nullopt;
    }
    const std::string distance = format.localize(
        reach.h1max < in.Hs
            ? formatTemplate("Penetration distance or maximum throw of the nozzle for heating : "
                             "h1max = %1.1f m",
                             static_cast<double>(reach.h1max))
            : formatTemplate("Penetration distance or maximum throw of the nozzle for heating : "
                             "h1max > %1.1f m",
                             in.Hs));
    // Only the distance is a number of the user's format: the explanation
    // keeps its full stops.
    return distance +
           "\nWith negatively buoyant jets the initial buoyancy and momentum act in opposite "
           "directions. When the jet is turned on it descends into the ambient air and loses "
           "momentum due to the opposing buoyancy force. This results in a decrease in velocity "
           "and the flow reverses and falls back around the downflow in form of a fountain. The "
           "upflowing air accelerates and ambient air is entrained into the fountain.";
}

} // namespace orx::nozzles
