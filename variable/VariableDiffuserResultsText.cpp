#include "variable/VariableDiffuserResultsText.h"

#include "engine/AcousticsText.h"
#include "results/ResultsLines.h"
#include "variable/VariableDiffuserCatalogue.h"
#include "variable/VariableDiffuserJetModel.h"
#include "variable/VariableDiffuserSound.h"

#include <array>

namespace orx::variable {

using model::formatTemplate;

namespace {

constexpr double kShortestPrintedThrow = 1.0;
// The entered velocity counts as the heating isovel from this value up.
constexpr double kIsovelTolerance = 0.1999;

// A heating throw that ends above the occupied zone although the operation
// could not have set the vanes steeper: the warm air may not get down.
bool heatingThrowShort(const DiffuserThrow& jet, double clearance) {
    if (!isHeating(jet.operation) || !jet.throwKnown || !(jet.jet.h1 < clearance)) {
        return false;
    }
    switch (jet.operation) {
    case Operation::heatingAuto:
    case Operation::heatingFdtz:
        return jet.jet.angle >= kHighestHeatingAngle;
    case Operation::heatingMetalRingsSearch:
        return jet.rings == 0;
    default:
        return true;
    }
}

std::string throwLine(float h1, double Hinst) {
    if (h1 < kShortestPrintedThrow) {
        return "\nThrow of the diffuser : h1 < 1.0 m";
    }
    if (h1 > Hinst) {
        return formatTemplate("\nThrow of the diffuser : h1 > %1.1f m", Hinst);
    }
    return formatTemplate("\nThrow of the diffuser : h1 = %1.1f m", static_cast<double>(h1));
}

} // namespace

results::PageText variableResultsText(const model::DesignState& state,
                                      const engine::ProductData& data,
                                      const model::NumberFormat& format) {
    const model::VariableDiffuserBlock& v = state.variable;
    const JetConditions conditions = JetConditions::of(state);
    const DiffuserThrow jet = diffuserThrow(data, state);
    const bool heating = isHeating(jet.operation);

    results::PageText page;
    std::string& text = page.text;
    const auto append = [&text, &format](const std::string& line) {
        text += format.localize(line);
    };
    const auto tell = [&page](const std::string& message) {
        page.messages.push_back({results::SideMessage::Kind::information, message});
    };

    append(
        formatTemplate("Diffuser type : %s", variableDiffuserDesignation(v.type, v.size).c_str()));
    // The heating tables give the throw to 0.2 m/s; only a fixed angle keeps
    // the entered velocity on the page.
    if (heating && jet.operation != Operation::heatingFixedAngle) {
        append("\nPermissible mean air velocity in occupied zone : vH1 = 0.20 m/s");
        if (state.vH1 < kIsovelTolerance || state.vH1 > kHeatingIsovel) {
            tell(kHeatingIsovelMessage);
        }
    } else {
        append(formatTemplate("\nPermissible mean air velocity in occupied zone : vH1 = %1.2f m/s",
                              state.vH1));
    }
    append(formatTemplate("\nOptimal operative temperature : to = %1.1f °C", state.to));
    append(formatTemplate("\nSupply air temperature : tz = %1.1f °C",
                          model::celsiusFromKelvin(state.tz)));
    append(formatTemplate("\nTemperature difference : dtz = %1.1f K", conditions.dtz));
    append(formatTemplate("\nDiffuser air flow rate : Vol = %1.1f l/s   ( %1.1f m3/h )", v.Vol,
                          v.Vol * 3.6));
    append(formatTemplate("\nEffective diffuser area : Aeff = %1.3f m2", effectiveArea(v.size)));
    append(formatTemplate("\nEffective diffuser velocity : veff = %1.2f m/s", conditions.veff));
    append(formatTemplate("\nInstallation height of the diffuser : H = %1.1f m", v.H));

    if (jet.angleKnown) {
        append(formatTemplate("\nAngle of the vanes : Angle = %1.0f °",
                              static_cast<double>(jet.jet.angle)));
    }
    if (jet.throwKnown) {
        append(throwLine(jet.jet.h1, v.H));
        if (jet.operation == Operation::coolingStartingAngleSearch) {
            append(formatTemplate("\nStarting angle : sta = %1.0f",
                                  static_cast<double>(jet.jet.angle)));
        } else if (jet.operation == Operation::heatingMetalRingsSearch) {
            append(formatTemplate("\nNumber of metal rings : mr = %d", jet.rings));
        }
    }
    if (jet.jet.status != 0) {
        const std::string message =
            statusMessage(jet.jet.status, heating, jet.operation == Operation::ceilingEffect);
        append("\n" + message);
        tell(message);
    }
    if (!jet.angles.empty()) {
        append(heating ? "\nHeating :" : "\nCooling :");
        for (const AngleOfDifference& entry : jet.angles) {
            append(entry.angle ? formatTemplate("\nAngle( %1.0f °C ) = %1.0f °", entry.dtz,
                                                static_cast<double>(*entry.angle))
                               : formatTemplate("\nAngle( %1.0f °C ) = _", entry.dtz));
        }
    }
    if (heatingThrowShort(jet, conditions.clearance())) {
        append(std::string("\n   ") + kShortHeatingThrowMessage);
        tell(kShortHeatingThrowMessage);
    }

    if (!jet.angleKnown) {
        return page;
    }
    const double angle = jet.jet.angle;
    const PressureDrop drop = Diffuser_dpt(data, {v.size, v.Vol * 3.6, angle});
    if (drop.status == 0) {
        append(formatTemplate("\nPressure drop on the diffuser : dpt = %1.1f Pa",
                              static_cast<double>(drop.dpt)));
    }
    const SoundResult sound = Diffuser_Lp(data, state, angle);
    if (sound.status == 1) {
        return page;
    }
    text += engine::soundIncrementLine(state.soundIncrement, format);
    append("\nSound power level of the diffuser :");
    if (sound.power.status != engine::AcousticsStatus::ok) {
        append("\n" + std::string(engine::describe(sound.power.status)));
        return page;
    }
    text += engine::soundPowerLines(sound.power, format);
    text += engine::soundPressureHeading(state.occupiedZoneHeight, format);
    if (sound.pressure.status != engine::AcousticsStatus::ok) {
        append("\n" + std::string(engine::describe(sound.pressure.status)));
        return page;
    }
    text += engine::soundPressureLines(sound.pressure, format);
    return page;
}

std::string variableDefinitionsText() {
    static constexpr std::array<const char*, 17> kLines{
        "dtz [ K ] :   Temperature difference between the supply air and the room air",
        "Vol [ m3/h ] :   Air flow rate at the diffuser",
        "H [ m ] :   Installation height of the diffuser",
        "H1 [ m ] :   Distance between the diffuser and the stand level",
        "h1 [ m ] :   Throw of the diffuser",
        "LwA [ dB(A) ] :   A-weighted sound power level",
        "LpA [ dB(A) ] :   A-weighted sound pressure level in room",
        "dpt [ Pa ] :   Pressure drop at the diffuser",
        "Placement :",
        "dl [ m ] :   Distance along long side of the space",
        "db [ m ] :   Distance along broad side of the space",
        "X1 [ m ] :   Distance from the left wall",
        "X2 [ m ] :   Distance from the right wall",
        "X3 [ m ] :   Distance from the lower wall",
        "X4 [ m ] :   Distance from the upper wall",
        "nl [  ] :   Number of diffusers along long side of the space",
        "nb [  ] :   Number of diffusers along broad side of the space",
    };
    return results::joinLines(kLines);
}

} // namespace orx::variable
