#include "slots/SlotResultsText.h"

#include "engine/AcousticsText.h"
#include "results/ResultsLines.h"
#include "slots/SlotCatalogue.h"
#include "slots/SlotSound.h"

#include <array>

namespace orx::slots {

using model::formatTemplate;

namespace {

using results::kLowestReportedVelocity;

constexpr std::array<const char*, 5> kSupplyTexts{
    "Cooling ( Coanda effect ) - One sided",
    "Cooling ( Coanda effect ) - Two sided",
    "Cooling ( Coanda effect ) - Alternate sided",
    "Cooling ( Coanda effect ) - Asymmetrical",
    "Heating - Vertical",
};

// The walls of the velocity and temperature lines.
enum class Wall { only, left, right };

struct LineCollector {
    const model::NumberFormat& format;
    std::vector<JetLine> velocities;
    std::vector<JetLine> temperatures;

    void velocity(std::string label, const JetValue& value) {
        if (value.status != kJetNotValid) {
            velocities.push_back(
                {JetLine::Kind::velocity, format.localize(std::move(label)), value});
        }
    }
    void temperature(std::string label, const JetValue& value) {
        if (value.status != kJetNotValid) {
            temperatures.push_back(
                {JetLine::Kind::temperature, format.localize(std::move(label)), value});
        }
    }
};

using WallFunction = JetValue (*)(const SlotJetInputs&, double, double);

// The four lines of a wall: velocity at the occupied-zone and at the floor
// level (x = X + H1 and x = X + H, s = X), and the temperature at both.
void wallLines(LineCollector& lines, const SlotJetInputs& in, Wall wall, bool rightWall,
               WallFunction vL, WallFunction dTL) {
    const double X = rightWall ? in.X2 : in.X1;
    const double xOcc = X + in.H1;
    const double xFloor = X + in.H;
    switch (wall) {
    case Wall::only:
        lines.velocity(
            formatTemplate(
                "\nMean air velocity by the wall at the occupied zone level ( L=%1.1fm ) : vL",
                xOcc),
            vL(in, xOcc, X));
        lines.velocity(
            formatTemplate("\nMean air velocity by the wall at the floor level ( L=%1.1fm ) : vL",
                           xFloor),
            vL(in, xFloor, X));
        break;
    case Wall::left:
        lines.velocity(formatTemplate("\nMean air velocity by the left wall at the occupied zone "
                                      "level ( L=%1.1fm ) : vL",
                                      xOcc),
                       vL(in, xOcc, X));
        lines.velocity(
            formatTemplate(
                "\nMean air velocity by the left wall at the floor level ( L=%1.1fm ) : vL",
                xFloor),
            vL(in, xFloor, X));
        break;
    case Wall::right:
        lines.velocity(formatTemplate("\nMean air velocity by the right wall at the occupied zone "
                                      "level ( L=%1.1fm ) : vL",
                                      xOcc),
                       vL(in, xOcc, X));
        lines.velocity(
            formatTemplate(
                "\nMean air velocity by the right wall at the floor level ( L=%1.1fm ) : vL",
                xFloor),
            vL(in, xFloor, X));
        break;
    }
    if (rightWall) {
        lines.temperature(formatTemplate("\nTemperature quotient at the distance L=X2+H1 ( "
                                         "L=%1.1fm ) : dtL/dtz",
                                         xOcc),
                          dTL(in, xOcc, X));
        lines.temperature(
            formatTemplate("\nTemperature quotient at the distance L=X2+H ( L=%1.1fm ) : dtL/dtz",
                           xFloor),
            dTL(in, xFloor, X));
    } else {
        lines.temperature(formatTemplate("\nTemperature quotient at the distance L=X1+H1 ( "
                                         "L=%1.1fm ) : dtL/dtz",
                                         xOcc),
                          dTL(in, xOcc, X));
        lines.temperature(
            formatTemplate("\nTemperature quotient at the distance L=X1+H ( L=%1.1fm ) : dtL/dtz",
                           xFloor),
            dTL(in, xFloor, X));
    }
}

// Between two diffusers: x = dl/2 + H1, s = dl.
void betweenLines(LineCollector& lines, const SlotJetInputs& in, WallFunction vH1,
                  WallFunction dTH1) {
    const double x = in.dl / 2.0 + in.H1;
    lines.velocity(formatTemplate("\nMean air velocity between the diffusers at the distance H1 ( "
                                  "H1=%1.1fm ) : vH1",
                                  in.H1),
                   vH1(in, x, in.dl));
    lines.temperature(formatTemplate("\nTemperature quotient at the distance L=dl/2+H1 ( "
                                     "L=%1.1fm ) : dtL/dtz",
                                     x),
                      dTH1(in, x, in.dl));
}

std::string valueText(const JetLine& line, double dtzOfQuotient) {
    if (line.value.status == kJetOutsideRange) {
        return kOutsideModelRange;
    }
    if (line.kind == JetLine::Kind::velocity) {
        return line.value.value >= kLowestReportedVelocity
                   ? formatTemplate(" = %1.2f m/s", line.value.value)
                   : std::string(" < 0.10 m/s");
    }
    // The exact zero of a fully mixed jet is written without its sign.
    const double dtL = line.value.value + 0.0;
    return formatTemplate(" = %1.3f   dtL = %1.1f K", dtL / dtzOfQuotient + 0.0, dtL);
}

std::string diffuserSoundPowerLines(const engine::SoundPower& power,
                                    const model::NumberFormat& format) {
    const engine::Spectrum& Lw = power.Lw;
    return format.localize(formatTemplate(
               "\nLw63 = %1.0f dB   Lw125 = %1.0f dB   Lw250 = %1.0f dB   Lw500 = %1.0f dB   "
               "Lw1000 = %1.0f dB",
               Lw[0], Lw[1], Lw[2], Lw[3], Lw[4])) +
           format.localize(formatTemplate(
               "\nLw2000 = %1.0f dB   Lw4000 = %1.0f dB   Lw8000 = %1.0f dB   LwA = %1.0f dB(A)   "
               "NR = %d",
               Lw[5], Lw[6], Lw[7], power.LWA, power.NR));
}

} // namespace

SlotResults slotResults(const model::DesignState& state, const engine::ProductData& data) {
    const SlotOperatingPoint point = SlotOperatingPoint::of(state);
    if (slotSelection(state.slot).type == kSl50) {
        return {sl50::Diffuser_dpt(data, point), sl50::Diffuser_Lp(data, state)};
    }
    return {sl40::Diffuser_dpt(data, point), sl40::Diffuser_Lp(data, state)};
}

std::string supplyText(int supply) {
    return kSupplyTexts[model::catalogueIndex(supply, kSupplyTexts.size())];
}

std::vector<JetLine> slotJetLines(const model::DesignState& state,
                                  const model::NumberFormat& format) {
    const SlotJetInputs in = slotJetInputs(state);
    const SlotJetFunctions& f = slotJetFunctions(state.slot.type);
    LineCollector lines{format, {}, {}};
    switch (in.supply) {
    case kOneSided:
        if (in.nl == 1) {
            const bool right = in.jetSide == 1;
            wallLines(lines, in, Wall::only, right, f.Cooling_vL_OneSided, f.Cooling_dTL_OneSided);
        } else if (in.nl == 2 && in.jetSide == 1) {
            betweenLines(lines, in, f.Cooling_vH1_OneSided, f.Cooling_dTH1_OneSided);
        } else if (in.nl == 2) {
            wallLines(lines, in, Wall::left, false, f.Cooling_vL_OneSided, f.Cooling_dTL_OneSided);
            wallLines(lines, in, Wall::right, true, f.Cooling_vL_OneSided, f.Cooling_dTL_OneSided);
        }
        break;
    case kTwoSided:
        if (in.nl >= 2) {
            betweenLines(lines, in, f.Cooling_vH1_TwoSided, f.Cooling_dTH1_TwoSided);
        }
        wallLines(lines, in, Wall::left, false, f.Cooling_vL_TwoSided, f.Cooling_dTL_TwoSided);
        wallLines(lines, in, Wall::right, true, f.Cooling_vL_TwoSided, f.Cooling_dTL_TwoSided);
        break;
    case kAlternateSided:
        if (in.nl >= 2) {
            betweenLines(lines, in, f.Cooling_vH1_AlternateSided, f.Cooling_dTH1_AlternateSided);
        }
        wallLines(lines, in, Wall::left, false, f.Cooling_vL_AlternateSided,
                  f.Cooling_dTL_AlternateSided);
        wallLines(lines, in, Wall::right, true, f.Cooling_vL_AlternateSided,
                  f.Cooling_dTL_AlternateSided);
        break;
    case kAsymmetrical:
        wallLines(lines, in, Wall::left, false, f.Cooling_vL_Asymmetrical_Left,
                  f.Cooling_dTL_Asymmetrical_Left);
        wallLines(lines, in, Wall::right, true, f.Cooling_vL_Asymmetrical_Right,
                  f.Cooling_dTL_Asymmetrical_Right);
        break;
    default:
        lines.velocity(
            formatTemplate("\nMean air velocity at the occupied zone level ( H1=%1.1fm ) : vH1",
                           in.H1),
            f.Heating_vH1_Vertical(in, in.H1));
        lines.velocity(
            formatTemplate("\nMean air velocity at the floor level ( H1=%1.1fm ) : vH1", in.H),
            f.Heating_vH1_Vertical(in, in.H));
        lines.temperature(formatTemplate("\nTemperature quotient at the occupied zone level ( "
                                         "L=%1.1fm ) : dtL/dtz",
                                         in.H1),
                          f.Heating_dT_Vertical(in, in.H1));
        lines.temperature(
            formatTemplate("\nTemperature quotient at the floor level ( L=%1.1fm ) : dtL/dtz",
                           in.H),
            f.Heating_dT_Vertical(in, in.H));
        break;
    }
    std::vector<JetLine> all = std::move(lines.velocities);
    all.insert(all.end(), lines.temperatures.begin(), lines.temperatures.end());
    return all;
}

results::PageText slotResultsText(const model::DesignState& state, const engine::ProductData& data,
                                  const model::NumberFormat& format) {
    const SlotSelection selection = slotSelection(state.slot);
    const SlotJetInputs in = slotJetInputs(state);
    std::string text;
    const auto append = [&text, &format](const std::string& line) {
        text += format.localize(line);
    };
    append(formatTemplate("Diffuser type : %s", slotDesignation(selection).c_str()));
    append(formatTemplate("\nSupply : %s", supplyText(selection.supply).c_str()));
    append(formatTemplate("\nPermissible mean air velocity in occupied zone : vH1 = %1.2f m/s",
                          state.vH1));
    append(formatTemplate("\nOptimal operative temperature : to = %1.1f °C", state.to));
    append(formatTemplate("\nSupply air temperature : tz = %1.1f °C",
                          model::celsiusFromKelvin(state.tz)));
    append(formatTemplate("\nTemperature difference : dtz = %1.1f K",
                          model::supplyTemperatureDifference(state)));
    append(formatTemplate("\nDiffuser air flow per meter : Vol = %1.1f l/sm", state.slot.Vol));

    // The quotient is dtL / (tz - To); without a temperature difference there
    // is no quotient to print.
    const double dtz = in.tz - in.To();
    for (const JetLine& line : slotJetLines(state, format)) {
        if (line.kind == JetLine::Kind::temperature && dtz == 0.0) {
            continue;
        }
        text += line.label + format.localize(valueText(line, dtz));
    }

    const SlotOperatingPoint point = SlotOperatingPoint::of(state);
    const SlotResults computed = slotResults(state, data);
    const SlotPressureDrop& drop = computed.drop;
    if (drop.status == 0) {
        append(formatTemplate("\nPressure drop on the diffuser ( regulation=%1.0f%% ) : dpt = "
                              "%1.1f Pa",
                              point.reg, static_cast<double>(drop.dpt)));
    }
    const SlotSound& sound = computed.sound;
    if (sound.status == 0) {
        append(formatTemplate("\nSound power level of the diffuser ( regulation=%1.0f%% ) :",
                              point.reg));
        text += diffuserSoundPowerLines(sound.power, format);
        text += engine::soundPressureHeading(state.occupiedZoneHeight, format);
        if (sound.pressure.status == engine::AcousticsStatus::ok) {
            text += engine::soundPressureLines(sound.pressure, format);
        } else {
            append("\n" + std::string(engine::describe(sound.pressure.status)));
        }
    } else if (sound.power.status != engine::AcousticsStatus::ok) {
        append(formatTemplate("\nSound power level of the diffuser ( regulation=%1.0f%% ) :",
                              point.reg));
        append("\n" + std::string(engine::describe(sound.power.status)));
    }

    results::PageText page;
    page.text = std::move(text);
    return page;
}

std::string slotDefinitionsText() {
    static constexpr std::array<const char*, 22> kLines{
        "Vol [ l/sm ] :   Air flow rate at the diffuser per meter",
        "H1 [ m ] :   Distance between the diffuser and the stand level",
        "H [ m ] :   Installation height of the diffuser",
        "h1 [ m ] :   Vertical throw of the diffuser for heating",
        "h1max [ m ] :   Maximum throw of the diffuser for heating",
        "vH1 [ m/s ] :   Air velocity between the diffusers at the distance H1",
        "vL [ m/s ] :   Air velocity by the wall at the distance L",
        "dtz [ K ] :   Temperature difference between the supply air and the room air",
        "dtL [ K ] :   Temperature difference at the distance L",
        "LwA [ dB(A) ] :   A-weighted sound power level",
        "LpA [ dB(A) ] :   A-weighted sound pressure level in room",
        "dpt [ Pa ] :   Pressure drop at the diffuser",
        "",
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
    std::string text;
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        if (i > 0) {
            text += '\n';
        }
        text += kLines[i];
    }
    return text;
}

} // namespace orx::slots
