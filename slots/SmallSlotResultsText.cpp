#include "slots/SmallSlotResultsText.h"

#include "engine/AcousticsText.h"
#include "results/ResultsLines.h"
#include "slots/SlotCatalogue.h"
#include "slots/SlotResultsText.h"
#include "slots/SmallSlotSound.h"

#include <algorithm>
#include <array>
#include <optional>

namespace orx::slots {

using model::formatTemplate;

namespace {

using results::kLowestReportedVelocity;

constexpr std::array<const char*, 9> kSupplyTexts{
    "Cooling ( Coanda effect ) - One sided",
    "Cooling ( Coanda effect ) - Two sided",
    "Cooling ( Coanda effect ) - Alternate sided",
    "Cooling ( Coanda effect ) - 2/3 left + 1/3 right",
    "Cooling - Wall",
    "Heating - Vertical",
    "Heating - Two sided ( 60° )",
    "Heating - Alternate sided ( 60° )",
    "Heating - Wall",
};

// The lines of the jets, velocities first, then temperatures; each label is
// formatted up to its value. The figures of the lines are gathered as they
// are written, so the size selection compares what the text shows.
struct Lines {
    const model::NumberFormat& format;
    double dtz; // tz - To, the denominator of the quotient
    std::string velocities;
    std::string temperatures;
    results::KeyFigures figures;
    std::optional<double> floorVelocity;
    std::optional<double> throwH1;
    // The first line of each part that says its point lies outside the
    // model's range, in the text's order.
    std::string velocityError;
    std::string temperatureError;

    void outsideRange(std::string& first, const std::string& label) const {
        if (first.empty()) {
            first = format.localize(label).substr(1) + kOutsideModelRange;
        }
    }
    void velocity(const std::string& label, int status, double v) {
        if (status == kJetNotValid) {
            return;
        }
        velocities += format.localize(label);
        if (status == kJetOutsideRange) {
            velocities += kOutsideModelRange;
            outsideRange(velocityError, label);
        } else {
            // Every velocity line stands at the occupied zone level (between
            // the diffusers, by a wall) or at the floor level; a jet come to
            // rest has a fitted velocity below zero, read as still air.
            std::optional<double>& highest =
                label.find("floor level") == std::string::npos ? figures.vH1 : floorVelocity;
            const double still = std::max(v, 0.0);
            highest = std::max(highest.value_or(still), still);
            velocities +=
                format.localize(v >= kLowestReportedVelocity ? formatTemplate(" = %1.2f m/s", v)
                                                             : std::string(" < 0.10 m/s"));
        }
    }
    void velocity(const std::string& label, const JetValue& value) {
        velocity(label, value.status, value.value);
    }
    // dtL in K; no quotient without a temperature difference.
    void temperature(const std::string& label, int status, double dtL) {
        if (status == kJetNotValid || dtz == 0.0) {
            return;
        }
        temperatures += format.localize(label);
        if (status == kJetOutsideRange) {
            temperatures += kOutsideModelRange;
            outsideRange(temperatureError, label);
        } else {
            temperatures += format.localize(
                formatTemplate(" = %1.3f   dtL = %1.1f K", dtL / dtz + 0.0, dtL + 0.0));
        }
    }
    void throwLine(const std::string& label, int status, double h) {
        if (status == kJetNotValid) {
            return;
        }
        velocities += format.localize(label);
        if (status == kJetOutsideRange) {
            velocities += kOutsideModelRange;
            outsideRange(velocityError, label);
        } else {
            velocities += format.localize(formatTemplate(" = %1.1f m", h));
        }
    }
};

enum class Wall { only, left, right };

const char* wallName(Wall wall) {
    switch (wall) {
    case Wall::left:
        return "by the left wall";
    case Wall::right:
        return "by the right wall";
    default:
        return "by the wall";
    }
}

using WallFunction = JetValue (*)(const engine::ProductData&, const SmallSlotInputs&, double,
                                  double);

// The velocity and the temperature lines at the distance X from a wall:
// (y = H1, x = X + H1) at the occupied-zone level and (y = H, x = X + H) at
// the floor; the quotient is the table's at the path's horizontal part.
void wallLines(Lines& lines, const engine::ProductData& data, const SmallSlotInputs& in, Wall wall,
               bool rightWall, WallFunction vL) {
    const double X = rightWall ? in.X2 : in.X1;
    const std::string side = wallName(wall);
    const char* name = rightWall ? "X2" : "X1";
    lines.velocity(formatTemplate("\nMean air velocity %s at the occupied zone level ( L=%1.1fm ) "
                                  ": vL",
                                  side.c_str(), X + in.H1),
                   vL(data, in, in.H1, X + in.H1));
    lines.velocity(formatTemplate("\nMean air velocity %s at the floor level ( L=%1.1fm ) : vL",
                                  side.c_str(), X + in.H),
                   vL(data, in, in.H, X + in.H));
    const double dtz = in.tz - in.To();
    for (const auto& [height, suffix] : {std::pair{in.H1, "H1"}, std::pair{in.H, "H"}}) {
        const double L = X + height;
        const JetValue tq = tform30::Diffuser_TQ(data, in, L);
        lines.temperature(
            formatTemplate("\nTemperature quotient at the distance L=%s+%s ( L=%1.1fm ) : dtL/dtz",
                           name, suffix, L),
            tq.status, tq.value * dtz);
    }
}

void betweenLines(Lines& lines, const engine::ProductData& data, const SmallSlotInputs& in,
                  const JetValue& vH1) {
    lines.velocity(formatTemplate("\nMean air velocity between the diffusers at the distance H1 ( "
                                  "H1=%1.1fm ) : vH1",
                                  in.H1),
                   vH1);
    const double L = in.dl / 2.0 + in.H1;
    const JetValue tq = tform30::Diffuser_TQ(data, in, L);
    lines.temperature(
        formatTemplate("\nTemperature quotient at the distance L=dl/2+H1 ( L=%1.1fm ) : dtL/dtz",
                       L),
        tq.status, tq.value * (in.tz - in.To()));
}

void coolingWallLines(Lines& lines, const engine::ProductData& data, const SmallSlotInputs& in) {
    if (isFreeWallJet(in)) {
        const WallJetValue jet = tform30::Diffuser_Wall_vH1(in);
        lines.velocity(formatTemplate("\nMean air velocity at the distance H1 ( H1=%1.1fm ) : vH1",
                                      in.Hw - in.occupiedZone),
                       jet.status, jet.v);
        lines.temperature(formatTemplate("\nTemperature quotient at the distance L ( L=%1.1fm ) : "
                                         "dtL/dtz",
                                         jet.path),
                          jet.status, jet.dT);
        return;
    }
    // The jet clings to the ceiling across the space and falls down the
    // opposite wall.
    for (const auto& [height, level] :
         {std::pair{in.H1, "occupied zone level"}, std::pair{in.H, "floor level"}}) {
        const double x = in.spaceLength + height;
        const WallJetValue jet = tform30::Diffuser_Wall_vL(data, in, height, x);
        lines.velocity(
            formatTemplate("\nMean air velocity by the wall at the %s ( L=%1.1fm ) : vL", level, x),
            jet.status, jet.v);
        lines.temperature(formatTemplate("\nTemperature quotient at the distance L ( L=%1.1fm ) : "
                                         "dtL/dtz",
                                         x),
                          jet.status, jet.dT);
    }
}

void jetLines(Lines& lines, const engine::ProductData& data, const SmallSlotInputs& in) {
    ThrowValue throws;
    switch (in.supply) {
    case kOneSided:
        if (in.nl > 1) {
            betweenLines(lines, data, in, tform30::Diffuser_Cooling_vH1(data, in));
        } else if (in.nl == 1) {
            // A single diffuser blows towards the farther wall.
            wallLines(lines, data, in, Wall::only, in.X2 > in.X1, tform30::Diffuser_Cooling_vL);
        }
        return;
    case kTwoSided:
    case kAlternateSided: {
        const bool two = in.supply == kTwoSided;
        if (in.nl > 1) {
            betweenLines(lines, data, in,
                         two ? tform30::Diffuser_Cooling_vH1(data, in)
                             : tform30::Diffuser_Coolalt3_vH1(data, in));
        }
        // The nearer wall sees the faster jet.
        wallLines(lines, data, in, Wall::only, in.X2 < in.X1,
                  two ? tform30::Diffuser_Cooling_vL : tform30::Diffuser_Coolalt_vL);
        return;
    }
    case kTwoThirdsOneThird:
        wallLines(lines, data, in, Wall::left, false, tform30::Diffuser_CoolLeft_vL);
        wallLines(lines, data, in, Wall::right, true, tform30::Diffuser_CoolRight_vL);
        return;
    case kCoolingWall:
        coolingWallLines(lines, data, in);
        return;
    case kHeatingVertical:
        throws = tform30::Diffuser_HeatingVertical_h1(in);
        break;
    case kHeatingTwoSided:
        throws = tform30::Diffuser_Heating2Sided_h1(in);
        break;
    case kHeatingAlternateSided:
        throws = tform30::Diffuser_HeatingInclined_h1(in);
        break;
    default:
        throws = tform30::Diffuser_HeatingWallJet_h1(in);
        break;
    }
    lines.throwLine("\nVertical throw of the diffuser : h1", throws.status, throws.h1);
    if (throws.status == kJetValid) {
        lines.throwH1 = throws.h1;
    }
    lines.throwLine("\nMaximum throw of the diffuser : h1max", throws.status, throws.h1max);
}

std::string diffuserSoundPowerLines(const engine::SoundPower& power,
                                    const model::NumberFormat& format) {
    const engine::Spectrum& Lw = power.Lw;
    return format.localize(formatTemplate(
               "\nLw63 = %1.0f dB   Lw125 = %1.0f dB   Lw250 = %1.0f dB   Lw500 = %1.0f dB   "
               "Lw1000 = %1.0f dB",
               Lw[0], Lw[1], Lw[2], Lw[3], Lw[4])) +
           format.localize(formatTemplate(
               "\nLw2000 = %1.0f dB   Lw4000 = %1.0f dB   Lw8000 = %1.0f dB   LwA = %1.1f dB(A)   "
               "NR = %d",
               Lw[5], Lw[6], Lw[7], power.LWA, power.NR));
}

} // namespace

std::string smallSlotSupplyText(int supply) {
    return kSupplyTexts[model::catalogueIndex(supply, kSupplyTexts.size())];
}

SmallSlotResults smallSlotResults(const model::DesignState& state, const SmallSlotInputs& in,
                                  const engine::ProductData& data,
                                  const model::NumberFormat& format) {
    const SlotSelection selection = slotSelection(state.slot);
    std::string text;
    const auto append = [&text, &format](const std::string& line) {
        text += format.localize(line);
    };
    append(formatTemplate("Diffuser type : %s", slotDesignation(selection).c_str()));
    append(formatTemplate("\nSupply : %s", smallSlotSupplyText(selection.supply).c_str()));
    append(formatTemplate("\nPermissible mean air velocity in occupied zone : vH1 = %1.2f m/s",
                          state.vH1));
    append(formatTemplate("\nOptimal operative temperature : to = %1.1f °C", state.to));
    append(formatTemplate("\nSupply air temperature : tz = %1.1f °C",
                          model::celsiusFromKelvin(state.tz)));
    append(formatTemplate("\nTemperature difference : dtz = %1.1f K",
                          model::supplyTemperatureDifference(state)));
    append(formatTemplate("\nDiffuser air flow per meter : Vol = %1.1f l/sm", state.slot.Vol));

    Lines lines{format, in.tz - in.To(), {}, {}, {}, {}, {}, {}, {}};
    jetLines(lines, data, in);
    text += lines.velocities + lines.temperatures;
    results::KeyFigures& figures = lines.figures;
    figures.errorLine = !lines.velocityError.empty() ? lines.velocityError : lines.temperatureError;
    figures.familyFigures.push_back({"vfloor", "m/s", 2, lines.floorVelocity});
    figures.familyFigures.push_back({"dtz", "K", 1, model::supplyTemperatureDifference(state)});
    if (in.supply >= kHeatingVertical) {
        // The heating modes give the throw to the permissible velocity in
        // place of velocities: it is to end above the occupied zone, below
        // the ceiling or below the wall diffuser.
        const double mounting = in.supply == kHeatingWall ? in.Hw : in.H;
        figures.throwCriterion = results::ThrowCriterion{lines.throwH1, mounting - in.occupiedZone};
    }

    const SmallSlotOperatingPoint point = SmallSlotOperatingPoint::of(state);
    const SlotPressureDrop drop = tform30::Diffuser_dpt(data, point);
    if (drop.status == 0) {
        append(formatTemplate(
            "\nPressure drop on the diffuser ( regulation flap=%1.0f%% ) : dpt = %1.1f Pa",
            point.reg, static_cast<double>(drop.dpt)));
        figures.dpt = drop.dpt;
    }
    const auto errorLine = [&figures](engine::AcousticsStatus status) {
        if (figures.errorLine.empty()) {
            figures.errorLine = engine::describe(status);
        }
    };
    const SlotSound sound = tform30::Diffuser_Lp(data, state);
    if (sound.status == 0) {
        text += engine::soundIncrementLine(state.soundIncrement, format);
        text += engine::reverberationTimeLine(state.reverberationTime, format);
        append("\nSound power level of the diffuser :");
        text += diffuserSoundPowerLines(sound.power, format);
        text += engine::soundPressureHeading(state.occupiedZoneHeight, format);
        figures.LwA = sound.power.LWA;
        if (sound.pressure.status == engine::AcousticsStatus::ok) {
            text += engine::soundPressureLines(sound.pressure, format);
            figures.LpA = sound.pressure.LpA;
            figures.NR = sound.pressure.NR;
        } else {
            append("\n" + std::string(engine::describe(sound.pressure.status)));
            errorLine(sound.pressure.status);
        }
    } else if (sound.power.status != engine::AcousticsStatus::ok) {
        append("\nSound power level of the diffuser :");
        append("\n" + std::string(engine::describe(sound.power.status)));
        errorLine(sound.power.status);
    }

    SmallSlotResults results;
    results.page.text = std::move(text);
    results.figures = std::move(figures);
    return results;
}

results::PageText smallSlotResultsText(const model::DesignState& state, const SmallSlotInputs& in,
                                       const engine::ProductData& data,
                                       const model::NumberFormat& format) {
    return smallSlotResults(state, in, data, format).page;
}

} // namespace orx::slots
