#include "results/ResultBlocks.h"

#include "engine/AcousticsText.h"
#include "results/ResultsLines.h"

namespace orx::results {

using model::formatTemplate;

namespace {

// The error line of levels that cannot be rated, in place of their bands.
void addUnrated(ResultSheet& sheet, std::string_view id, engine::AcousticsStatus status) {
    sheet.addError(id, "\n" + std::string(engine::describe(status)));
}

} // namespace

void addDesignConditions(ResultSheet& sheet, const model::DesignState& state,
                         double permissibleVelocity, double dtz, ConditionNames names,
                         const model::NumberFormat& format) {
    const bool symbols = names == ConditionNames::symbols;
    sheet.add("permissibleVelocity",
              format.localize(formatTemplate(
                  "\nPermissible mean air velocity in occupied zone : vH1 = %1.2f m/s",
                  permissibleVelocity)),
              permissibleVelocity);
    sheet.add(
        "to",
        format.localize(formatTemplate(symbols ? "\nOptimal operative temperature : to = %1.1f °C"
                                               : "\nOptimal operative temperature : %1.1f °C",
                                       state.to)),
        state.to);
    const double tz = model::celsiusFromKelvin(state.tz);
    sheet.add("tz",
              format.localize(formatTemplate(symbols ? "\nSupply air temperature : tz = %1.1f °C"
                                                     : "\nSupply air temperature : %1.1f °C",
                                             tz)),
              tz);
    sheet.add("dtz",
              format.localize(formatTemplate(symbols ? "\nTemperature difference : dtz = %1.1f K"
                                                     : "\nTemperature difference : %1.1f K",
                                             dtz)),
              dtz);
}

void addVelocity(ResultSheet& sheet, std::string_view id, const char* valueTemplate,
                 const char* belowTemplate, float v, const model::NumberFormat& format) {
    sheet.add(id, format.localize(velocityLine(valueTemplate, belowTemplate, v)), v);
}

void addZoneVelocities(ResultSheet& sheet, bool computed, float vH1, float vH2, double dtz,
                       const model::NumberFormat& format) {
    KeyFigure floor{"vH2", "m/s", 2, std::nullopt};
    if (computed) {
        addVelocity(sheet, "vH1",
                    "\nMean air velocity at the occupied zone level : vH1 = %1.2f m/s",
                    "\nMean air velocity at the occupied zone level : vH1 < 0.10 m/s", vH1, format);
        addVelocity(sheet, "vH2", "\nMean air velocity at the floor level : vH2 = %1.2f m/s",
                    "\nMean air velocity at the floor level : vH2 < 0.10 m/s", vH2, format);
        sheet.figures.vH1 = vH1;
        floor.value = vH2;
    }
    sheet.figures.familyFigures.push_back(std::move(floor));
    sheet.figures.familyFigures.push_back({"dtz", "K", 1, dtz});
}

void addPressureDrop(ResultSheet& sheet, const std::string& line, double dpt) {
    sheet.add("dpt", line, dpt);
    sheet.figures.dpt = dpt;
}

void addRoomAcoustics(ResultSheet& sheet, const model::DesignState& state, bool reverberation,
                      const model::NumberFormat& format) {
    if (const std::string line = engine::soundIncrementLine(state.soundIncrement, format);
        !line.empty()) {
        sheet.add("soundIncrement", line, state.soundIncrement);
    }
    if (!reverberation) {
        return;
    }
    if (const std::string line = engine::reverberationTimeLine(state.reverberationTime, format);
        !line.empty()) {
        sheet.add("reverberationTime", line, state.reverberationTime);
    }
}

void addSoundPower(ResultSheet& sheet, const std::string& heading, const engine::SoundPower& power,
                   const model::NumberFormat& format) {
    sheet.add("soundPowerHeading", heading);
    if (power.status != engine::AcousticsStatus::ok) {
        addUnrated(sheet, "soundPower", power.status);
        return;
    }
    sheet.add("soundPower", engine::soundPowerLines(power, format), power.LWA);
    sheet.figures.LwA = power.LWA;
}

void addDiffuserSoundPowerLevels(ResultSheet& sheet, const engine::SoundPower& power,
                                 bool lwaTenths, const model::NumberFormat& format) {
    if (power.status != engine::AcousticsStatus::ok) {
        addUnrated(sheet, "soundPower", power.status);
        return;
    }
    const engine::Spectrum& Lw = power.Lw;
    sheet.add(
        "soundPower",
        format.localize(
            formatTemplate("\nLw63 = %1.0f dB   Lw125 = %1.0f dB   Lw250 = %1.0f dB   Lw500 = "
                           "%1.0f dB   Lw1000 = %1.0f dB",
                           static_cast<double>(Lw[0]), static_cast<double>(Lw[1]),
                           static_cast<double>(Lw[2]), static_cast<double>(Lw[3]),
                           static_cast<double>(Lw[4])) +
            formatTemplate(lwaTenths ? "\nLw2000 = %1.0f dB   Lw4000 = %1.0f dB   Lw8000 = "
                                       "%1.0f dB   LwA = %1.1f dB(A)   NR = %d"
                                     : "\nLw2000 = %1.0f dB   Lw4000 = %1.0f dB   Lw8000 = "
                                       "%1.0f dB   LwA = %1.0f dB(A)   NR = %d",
                           static_cast<double>(Lw[5]), static_cast<double>(Lw[6]),
                           static_cast<double>(Lw[7]), static_cast<double>(power.LWA), power.NR)),
        power.LWA);
    sheet.figures.LwA = power.LWA;
}

void addSoundPressure(ResultSheet& sheet, const model::DesignState& state,
                      const engine::SoundPressure& pressure, const model::NumberFormat& format) {
    sheet.add("soundPressureHeading",
              engine::soundPressureHeading(state.occupiedZoneHeight, format));
    if (pressure.status != engine::AcousticsStatus::ok) {
        addUnrated(sheet, "soundPressure", pressure.status);
        return;
    }
    sheet.add("soundPressure", engine::soundPressureLines(pressure, format), pressure.LpA);
    sheet.figures.LpA = pressure.LpA;
    sheet.figures.NR = pressure.NR;
}

void addTableSound(ResultSheet& sheet, const model::DesignState& state,
                   const engine::TableSound& sound, const std::string& dropLine,
                   const std::string& powerHeading, const model::NumberFormat& format) {
    if (sound.drop.status == 0) {
        addPressureDrop(sheet, dropLine, sound.drop.dpt);
    }
    addRoomAcoustics(sheet, state, true, format);
    if (sound.power.status != 0) {
        if (sound.power.power.status != engine::AcousticsStatus::ok) {
            addSoundPower(sheet, powerHeading, sound.power.power, format);
        }
        return;
    }
    addSoundPower(sheet, powerHeading, sound.power.power, format);
    if (sound.pressure.status == 0 ||
        sound.pressure.pressure.status != engine::AcousticsStatus::ok) {
        addSoundPressure(sheet, state, sound.pressure.pressure, format);
    }
}

} // namespace orx::results
