#include "diffusers/DiffuserTableResultsText.h"

#include "diffusers/DiffuserCatalogue.h"
#include "diffusers/DiffuserSound.h"
#include "diffusers/DiffuserTableModel.h"
#include "diffusers/DiffuserTableSound.h"
#include "engine/AcousticsText.h"
#include "results/ResultsLines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace orx::diffusers {

using model::formatTemplate;

namespace {

using results::kLowestReportedVelocity;

class TableResultsPage {
public:
    TableResultsPage(const model::DesignState& state, const engine::ProductData& data,
                     const model::NumberFormat& format)
        : state_(state)
        , data_(data)
        , format_(format)
        , in_(DiffuserJetInputs::of(state)) {}

    DiffuserTableEvaluation evaluation() {
        // The tables give no velocity at the floor level; the column stays
        // so that the table models line up with the other ceiling diffusers.
        evaluation_.figures.familyFigures = {{"vfloor", "m/s", 2, std::nullopt},
                                             {"dtz", "K", 1, dtz()}};
        header();
        const bool single = in_.nl == 1 && in_.nb == 1;
        if (!single) {
            velocityBetween();
        }
        velocityByWall();
        if (!single) {
            quotientBetween();
        }
        quotientByWall();
        pressureDrop();
        sound();
        if (workingRegulation(in_.type, state_.diffuser.regulation) < table::kTableRegulation) {
            evaluation_.page.messages.push_back(
                {results::SideMessage::Kind::information,
                 "The pressure drop and the sound power of the " +
                     std::string(diffuserModel(in_.type).code) +
                     " are those of the fully opened diffuser: the regulation is not applied !"});
        }
        return std::move(evaluation_);
    }

private:
    void append(std::string_view line) {
        evaluation_.page.text += format_.localize(std::string(line));
    }

    // Prints an error line ("\n     Error : ...") and keeps the first one for
    // the size selection, without its line feed and indent.
    void appendError(std::string_view line) {
        append(line);
        std::string& first = evaluation_.figures.errorLine;
        if (first.empty()) {
            const std::size_t start = line.find_first_not_of("\n ");
            if (start != std::string_view::npos) {
                first = line.substr(start);
            }
        }
    }

    // A velocity the page gives joins vH1, the velocity in the occupied zone.
    void occupiedZoneVelocity(float v) {
        std::optional<double>& vH1 = evaluation_.figures.vH1;
        vH1 = std::max(vH1.value_or(0.0), static_cast<double>(v));
    }

    double dtz() const { return model::supplyTemperatureDifference(state_); }

    void header() {
        append(formatTemplate("Diffuser type : %s",
                              diffuserDesignation(in_.type, static_cast<int>(in_.size)).c_str()));
        append(formatTemplate("\nPermissible mean air velocity in occupied zone : vH1 = %1.2f m/s",
                              state_.vH1));
        append(formatTemplate("\nOptimal operative temperature : to = %1.1f °C", state_.to));
        append(formatTemplate("\nSupply air temperature : tz = %1.1f °C",
                              model::celsiusFromKelvin(state_.tz)));
        append(formatTemplate("\nTemperature difference : dtz = %1.1f K", dtz()));
        append(formatTemplate("\nDiffuser air flow rate : Vol = %1.1f l/s   ( %1.1f m3/h )",
                              in_.Vol, in_.q));
    }

    void velocityBetween() {
        const table::TableValue v = table::Diffuser_vH1(data_, in_);
        constexpr const char* kLabel = "\nAir velocity between the diffusers at the distance H1 : ";
        if (!v.valid()) {
            append(kLabel);
            appendError(table::vH1ErrorLine(v.status));
            return;
        }
        occupiedZoneVelocity(v.value);
        if (v.value < kLowestReportedVelocity) {
            append(std::string(kLabel) + "vH1 < 0.10 m/s");
        } else {
            append(formatTemplate(
                "\nAir velocity between the diffusers at the distance H1 : vH1 = %1.2f m/s",
                static_cast<double>(v.value)));
        }
    }

    void velocityByWall() {
        const table::TableValue v = table::Diffuser_vL(data_, in_);
        const double L = v.L;
        if (!v.valid()) {
            // A distance that is no number is not printed with its error.
            append(std::isfinite(L)
                       ? formatTemplate(
                             "\nAir velocity by the wall at the distance L ( L=%1.1fm ) : ", L)
                       : "\nAir velocity by the wall at the distance L : ");
            appendError(table::vLErrorLine(v.status));
            return;
        }
        occupiedZoneVelocity(v.value);
        if (v.value < kLowestReportedVelocity) {
            append(formatTemplate(
                "\nAir velocity by the wall at the distance L ( L=%1.1fm ) : vL < 0.10 m/s", L));
        } else {
            append(formatTemplate(
                "\nAir velocity by the wall at the distance L ( L=%1.1fm ) : vL = %1.2f m/s", L,
                static_cast<double>(v.value)));
        }
    }

    // dtL/dtz and dtL at L, or the error line; `distance` names how L is
    // made up ("L=db/2+H1").
    void quotient(const char* distance, const table::TableValue& tq) {
        const std::string label =
            std::isfinite(tq.L)
                ? formatTemplate("\nTemperature quotient at the distance %s ( L=%1.1fm ) : ",
                                 distance, static_cast<double>(tq.L))
                : formatTemplate("\nTemperature quotient at the distance %s : ", distance);
        if (!tq.valid()) {
            append(label);
            appendError(table::quotientErrorLine(tq.status));
            return;
        }
        append(label + formatTemplate("dtL/dtz = %1.3f   dtL = %1.1f K",
                                      static_cast<double>(tq.value),
                                      static_cast<double>(tq.value) * dtz()));
    }

    void quotientBetween() {
        quotient(table::dtH1Spacing(in_) == table::HalfSpacing::dl ? "L=dl/2+H1" : "L=db/2+H1",
                 table::Diffuser_dtH1(data_, in_));
    }

    void quotientByWall() { quotient("L=X+H1", table::Diffuser_dtL(data_, in_)); }

    void pressureDrop() {
        const table::TableValue dpt = table::Diffuser_dpt(data_, in_);
        if (!dpt.valid()) {
            append(formatTemplate("\nPressure drop on the diffuser ( regulation=%1.0f%% ) : ",
                                  table::kTableRegulation));
            appendError(table::vH1ErrorLine(dpt.status));
            return;
        }
        evaluation_.figures.dpt = dpt.value;
        append(formatTemplate(
            "\nPressure drop on the diffuser ( regulation=%1.0f%% ) : dpt = %1.1f Pa",
            table::kTableRegulation, static_cast<double>(dpt.value)));
    }

    void sound() {
        const table::TableSoundPressure sound =
            table::Diffuser_Lp(data_, state_, diffuserReceiver(state_));
        const engine::SoundPower& power = sound.power.power;
        append(formatTemplate("\nSound power level of the diffuser ( regulation=%1.0f%% ) :",
                              table::kTableRegulation));
        if (sound.power.status != 0) {
            appendError(table::vH1ErrorLine(sound.power.status));
            return;
        }
        if (power.status != engine::AcousticsStatus::ok) {
            appendError("\n" + std::string(engine::describe(power.status)));
            return;
        }
        evaluation_.figures.LwA = power.LWA;
        const engine::Spectrum& Lw = power.Lw;
        append(formatTemplate("\nLw63 = %1.0f dB   Lw125 = %1.0f dB   Lw250 = %1.0f dB   Lw500 = "
                              "%1.0f dB   Lw1000 = %1.0f dB",
                              static_cast<double>(Lw[0]), static_cast<double>(Lw[1]),
                              static_cast<double>(Lw[2]), static_cast<double>(Lw[3]),
                              static_cast<double>(Lw[4])));
        append(formatTemplate("\nLw2000 = %1.0f dB   Lw4000 = %1.0f dB   Lw8000 = %1.0f dB   LwA = "
                              "%1.0f dB(A)   NR = %d",
                              static_cast<double>(Lw[5]), static_cast<double>(Lw[6]),
                              static_cast<double>(Lw[7]), static_cast<double>(power.LWA),
                              power.NR));
        evaluation_.page.text += engine::soundPressureHeading(state_.occupiedZoneHeight, format_);
        if (sound.pressure.status == engine::AcousticsStatus::ok) {
            evaluation_.page.text += engine::soundPressureLines(sound.pressure, format_);
            evaluation_.figures.LpA = sound.pressure.LpA;
            evaluation_.figures.NR = sound.pressure.NR;
        } else {
            appendError("\n" + std::string(engine::describe(sound.pressure.status)));
        }
    }

    const model::DesignState& state_;
    const engine::ProductData& data_;
    const model::NumberFormat& format_;
    DiffuserJetInputs in_;
    DiffuserTableEvaluation evaluation_;
};

} // namespace

results::PageText diffuserTableResultsText(const model::DesignState& state,
                                           const engine::ProductData& data,
                                           const model::NumberFormat& format) {
    return evaluateDiffuserTable(state, data, format).page;
}

DiffuserTableEvaluation evaluateDiffuserTable(const model::DesignState& state,
                                              const engine::ProductData& data,
                                              const model::NumberFormat& format) {
    return TableResultsPage(state, data, format).evaluation();
}

std::string diffuserTableDefinitionsText() {
    static constexpr std::array<const char*, 23> kLines{
        "V [ m3/h ] :   Air flow at the diffuser",
        "H1 [ m ] :   Distance between the stand level and the ceiling",
        "vH1 [ m/s ] :   Air velocity between the diffusers at the distance H1",
        "L [ m ] :   Distance by the wall ( L=X+H1, L=dl/2+H1, L=db/2+H1 )",
        "vL [ m/s ] :   Air velocity by the wall at the distance L",
        "dtL/dtz [  ] :   Temperature quotient at the distance L",
        "dtz [ K ] :   Temperature difference between the supply air and the room air",
        "dtL [ K ] :   Temperature difference between the air jet and the room air",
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
        // The note stands apart from the list it qualifies.
        "",
        "Results for temperature quotient are valid for cooling, when supply air temperature",
        "is below room air temperature.",
    };
    std::string text = kLines.front();
    for (std::size_t i = 1; i < kLines.size(); ++i) {
        text += '\n';
        text += kLines[i];
    }
    return text;
}

} // namespace orx::diffusers
