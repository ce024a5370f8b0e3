#include "diffusers/DiffuserResultsText.h"

#include "diffusers/DiffuserCatalogue.h"
#include "diffusers/DiffuserJetModel.h"
#include "diffusers/DiffuserSound.h"
#include "engine/AcousticsText.h"
#include "results/ResultsLines.h"

#include <array>
#include <vector>

namespace orx::diffusers {

using model::formatTemplate;

namespace {

using results::kLowestReportedVelocity;

// One velocity line: the value, or its "< 0.10 m/s" form below 0.10 m/s.
std::string velocityLine(const char* valueTemplate, const char* belowTemplate, double distance,
                         float v) {
    return v >= kLowestReportedVelocity
               ? formatTemplate(valueTemplate, distance, static_cast<double>(v))
               : formatTemplate(belowTemplate, distance);
}

std::string betweenLine(double H1, float v) {
    return velocityLine("\nMean air velocity between the diffusers at the distance H1 ( H1=%1.1fm "
                        ") : vH1 = %1.2f m/s",
                        "\nMean air velocity between the diffusers at the distance H1 ( H1=%1.1fm "
                        ") : vH1 < 0.10 m/s",
                        H1, v);
}

std::string occupiedZoneWallLine(double L, float v) {
    return velocityLine(
        "\nMean air velocity by the wall at the occupied zone level ( L=%1.1fm ) : vL = %1.2f m/s",
        "\nMean air velocity by the wall at the occupied zone level ( L=%1.1fm ) : vL < 0.10 m/s",
        L, v);
}

std::string floorWallLine(double L, float v) {
    return velocityLine(
        "\nMean air velocity by the wall at the floor level ( L=%1.1fm ) : vL = %1.2f m/s",
        "\nMean air velocity by the wall at the floor level ( L=%1.1fm ) : vL < 0.10 m/s", L, v);
}

// The temperature lines name the distance they are computed at.
struct Distance {
    const char* regressionTemplate;
    const char* wallJetTemplate;
};
constexpr Distance kBetweenDistance{
    "\nTemperature difference at the distance L=dl/2+H1 ( L=%1.1fm ) : dtL = %1.1f K",
    "\nTemperature quotient at the distance L=dl/2+H1 ( L=%1.1fm ) : dtL/dtz = %1.3f   dtL = "
    "%1.1f K"};
// By wall (1 left, 2 right) and drop (occupied zone, floor).
constexpr std::array<std::array<Distance, 2>, 2> kWallDistances{{
    {{{"\nTemperature difference at the distance L=X1+H1 ( L=%1.1fm ) : dtL = %1.1f K",
       "\nTemperature quotient at the distance L=X1+H1 ( L=%1.1fm ) : dtL/dtz = %1.3f   dtL = "
       "%1.1f K"},
      {"\nTemperature difference at the distance L=X1+H ( L=%1.1fm ) : dtL = %1.1f K",
       "\nTemperature quotient at the distance L=X1+H ( L=%1.1fm ) : dtL/dtz = %1.3f   dtL = "
       "%1.1f K"}}},
    {{{"\nTemperature difference at the distance L=X2+H1 ( L=%1.1fm ) : dtL = %1.1f K",
       "\nTemperature quotient at the distance L=X2+H1 ( L=%1.1fm ) : dtL/dtz = %1.3f   dtL = "
       "%1.1f K"},
      {"\nTemperature difference at the distance L=X2+H ( L=%1.1fm ) : dtL = %1.1f K",
       "\nTemperature quotient at the distance L=X2+H ( L=%1.1fm ) : dtL/dtz = %1.3f   dtL = "
       "%1.1f K"}}},
}};

std::string bandLines(const char* first, const char* second, const engine::Spectrum& L,
                      double total, int rating) {
    return formatTemplate(first, static_cast<double>(L[0]), static_cast<double>(L[1]),
                          static_cast<double>(L[2]), static_cast<double>(L[3]),
                          static_cast<double>(L[4])) +
           formatTemplate(second, static_cast<double>(L[5]), static_cast<double>(L[6]),
                          static_cast<double>(L[7]), total, rating);
}

class ResultsPage {
public:
    ResultsPage(const model::DesignState& state, const engine::ProductData& data,
                const model::NumberFormat& format)
        : state_(state)
        , data_(data)
        , format_(format)
        , in_(DiffuserJetInputs::of(state))
        , point_(DiffuserOperatingPoint::of(state))
        , family_(diffuserModel(in_.type).family) {}

    std::string text() {
        header();
        if (family_ == DiffuserJetFamily::regression) {
            regressionJets();
        } else {
            wallJets();
        }
        pressureDrop();
        sound();
        return std::move(text_);
    }

private:
    void append(const std::string& line) { text_ += format_.localize(line); }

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
        if (family_ == DiffuserJetFamily::wallJet) {
            append(formatTemplate("\nEffective diffuser area : Aeff = %1.4f m2",
                                  static_cast<double>(wallJetSize(in_.type, in_.size).Aeff)));
            append(formatTemplate("\nEffective diffuser velocity : veff = %1.2f m/s", point_.u0));
        }
    }

    void regressionJets() {
        const RegressionOperations& op = regressionOperations(in_.type);
        const NearerWall wall = nearerWall(in_);
        const double betweenPath = 0.5 * in_.dl + in_.H1;
        const double zonePath = wall.X + in_.H1;
        const double floorPath = wall.X + in_.H;
        velocityLines(zonePath, floorPath);
        const auto difference = [this](const Distance& d, double L, DiffuserValue dt) {
            if (dt.valid()) {
                append(formatTemplate(d.regressionTemplate, L, static_cast<double>(dt.value)));
            }
        };
        if (in_.nl > 1) {
            difference(kBetweenDistance, betweenPath, op.dtH1(in_, betweenPath, in_.dl));
        }
        const auto& distances = kWallDistances[wall.wall == 1 ? 0 : 1];
        difference(distances[0], zonePath, op.dtL(in_, zonePath, wall.X));
        difference(distances[1], floorPath, op.dtL(in_, floorPath, wall.X));
        if (const auto Ld = reportedSeparationPoint(state_)) {
            append(formatTemplate(
                "\nEstimated separation point of a cooled jet from a ceiling : Ld = %1.1f m",
                static_cast<double>(*Ld)));
        }
    }

    void wallJets() {
        const WallJetOperations& op = wallJetOperations(in_.type);
        const NearerWall wall = nearerWall(in_);
        const double betweenPath = 0.5 * in_.dl + in_.H1;
        const double zonePath = wall.X + in_.H1;
        const double floorPath = wall.X + in_.H;
        velocityLines(zonePath, floorPath);
        const auto quotient = [this, &op](const Distance& d, double L) {
            if (const DiffuserValue tq = op.tq(in_, L); tq.valid()) {
                append(formatTemplate(d.wallJetTemplate, L, static_cast<double>(tq.value),
                                      static_cast<double>(tq.value) * dtz()));
            }
        };
        if (in_.nl > 1) {
            quotient(kBetweenDistance, betweenPath);
        }
        const auto& distances = kWallDistances[wall.wall == 1 ? 0 : 1];
        quotient(distances[0], zonePath);
        quotient(distances[1], floorPath);
    }

    void velocityLines(double zonePath, double floorPath) {
        const DiffuserVelocities v = diffuserVelocities(state_);
        if (v.between) {
            append(betweenLine(in_.H1, *v.between));
        }
        if (v.occupiedZone) {
            append(occupiedZoneWallLine(zonePath, *v.occupiedZone));
        }
        if (v.floor) {
            append(floorWallLine(floorPath, *v.floor));
        }
    }

    void pressureDrop() {
        if (const DiffuserValue dpt = diffuserPressureDrop(point_); dpt.valid()) {
            append(formatTemplate(
                "\nPressure drop on the diffuser ( regulation=%1.0f%% ) : dpt = %1.1f Pa",
                point_.regulation, static_cast<double>(dpt.value)));
        }
    }

    void sound() {
        const bool wallJet = family_ == DiffuserJetFamily::wallJet;
        if (wallJet) {
            text_ += engine::soundIncrementLine(state_.soundIncrement, format_);
            text_ += engine::reverberationTimeLine(state_.reverberationTime, format_);
        }
        const DiffuserSoundPressure sound = Diffuser_Lp(data_, state_, diffuserReceiver(state_));
        const engine::SoundPower& power = sound.power.power;
        if (sound.power.status != 0) {
            // Outside the product data the block is left out; levels the data
            // give but that cannot be rated say so in its place.
            if (power.status != engine::AcousticsStatus::ok) {
                powerHeading();
                append("\n" + std::string(engine::describe(power.status)));
            }
            return;
        }
        powerHeading();
        append(bandLines(
            "\nLw63 = %1.0f dB   Lw125 = %1.0f dB   Lw250 = %1.0f dB   Lw500 = %1.0f dB   Lw1000 = "
            "%1.0f dB",
            wallJet ? "\nLw2000 = %1.0f dB   Lw4000 = %1.0f dB   Lw8000 = %1.0f dB   LwA = %1.1f "
                      "dB(A)   NR = %d"
                    : "\nLw2000 = %1.0f dB   Lw4000 = %1.0f dB   Lw8000 = %1.0f dB   LwA = %1.0f "
                      "dB(A)   NR = %d",
            power.Lw, static_cast<double>(power.LWA), power.NR));
        if (const auto attenuation = Diffuser_Attenuation(point_)) {
            const engine::Spectrum& a = *attenuation;
            append("\nSound attenuation :");
            append(formatTemplate("\ndLw63 = %1.0f dB   dLw125 = %1.0f dB   dLw250 = %1.0f dB   "
                                  "dLw500 = %1.0f dB   dLw1000 = %1.0f dB",
                                  static_cast<double>(a[0]), static_cast<double>(a[1]),
                                  static_cast<double>(a[2]), static_cast<double>(a[3]),
                                  static_cast<double>(a[4])));
            append(formatTemplate("\ndLw2000 = %1.0f dB   dLw4000 = %1.0f dB   dLw8000 = %1.0f dB",
                                  static_cast<double>(a[5]), static_cast<double>(a[6]),
                                  static_cast<double>(a[7])));
        }
        text_ += engine::soundPressureHeading(state_.occupiedZoneHeight, format_);
        if (sound.status == 0) {
            text_ += engine::soundPressureLines(sound.pressure, format_);
        } else {
            append("\n" + std::string(engine::describe(sound.pressure.status)));
        }
    }

    void powerHeading() {
        append(formatTemplate("\nSound power level of the diffuser ( regulation=%1.0f%% ) :",
                              point_.regulation));
    }

    const model::DesignState& state_;
    const engine::ProductData& data_;
    const model::NumberFormat& format_;
    DiffuserJetInputs in_;
    DiffuserOperatingPoint point_;
    DiffuserJetFamily family_;
    std::string text_;
};

} // namespace

DiffuserVelocities diffuserVelocities(const model::DesignState& state) {
    const DiffuserJetInputs in = DiffuserJetInputs::of(state);
    const NearerWall wall = nearerWall(in);
    const auto kept = [](const DiffuserValue& v) {
        return v.valid() ? std::optional<float>(v.value) : std::nullopt;
    };
    DiffuserVelocities velocities;
    if (diffuserModel(in.type).family == DiffuserJetFamily::regression) {
        const RegressionOperations& op = regressionOperations(in.type);
        if (in.nl > 1) {
            velocities.between = kept(op.vH1(in, 0.5 * in.dl + in.H1, in.dl));
        }
        velocities.occupiedZone = kept(op.vL(in, wall.X + in.H1, wall.X));
        velocities.floor = kept(op.vL(in, wall.X + in.H, wall.X));
    } else {
        const WallJetOperations& op = wallJetOperations(in.type);
        if (in.nl > 1) {
            velocities.between = kept(op.vH1(in));
        }
        velocities.occupiedZone = kept(op.vL(in, wall.X, in.H1));
        velocities.floor = kept(op.vL(in, wall.X, in.H));
    }
    return velocities;
}

results::PageText diffuserResultsText(const model::DesignState& state,
                                      const engine::ProductData& data,
                                      const model::NumberFormat& format) {
    results::PageText page;
    page.text = ResultsPage(state, data, format).text();
    return page;
}

std::optional<float> reportedSeparationPoint(const model::DesignState& state) {
    const DiffuserJetInputs in = DiffuserJetInputs::of(state);
    if (diffuserModel(in.type).family != DiffuserJetFamily::regression) {
        return std::nullopt;
    }
    const DiffuserValue Ld = regressionOperations(in.type).Ld(in);
    if (!Ld.valid() || !(Ld.value >= kLeastReportedSeparation)) {
        return std::nullopt;
    }
    return Ld.value;
}

std::string diffuserDefinitionsText(int type) {
    const bool regression = diffuserModel(type).family == DiffuserJetFamily::regression;
    std::vector<const char*> lines{
        "Vol [ l/s ] :   Air flow rate at the diffuser",
        "H1 [ m ] :   Distance between ceiling and occupied zone",
        "vH1 [ m/s ] :   Mean air velocity between the diffusers at distance H1",
        "vL [ m/s ] :   Mean air velocity by the wall at distance L",
        "dtz [ K ] :   Temperature difference between supply air and room air",
        "dtL/dtz [  ] :   Temperature quotient at distance L",
        "dtL [ K ] :   Temperature difference between core and room air at distance L",
    };
    constexpr const char* kPressureDrop = "dpt [ Pa ] :   Total pressure drop at the diffuser";
    // The VAV diffuser's window names the pressure drop before the sound.
    if (type == kRx70) {
        lines.push_back(kPressureDrop);
    }
    lines.insert(lines.end(), {
                                  "Lw [ dB ] :   Sound power level of the diffuser",
                                  "LwA [ dB(A) ] :   A-weighted sound power level of the diffuser",
                                  "Lp [ dB ] :   Sound pressure level in space",
                                  "LpA [ dB(A) ] :   A-weighted sound pressure level in space",
                              });
    if (type != kRx70) {
        lines.push_back(kPressureDrop);
    }
    if (regression) {
        lines.push_back("Ld [ m ] :   Estimated separation point of a cooled jet from a ceiling");
    }
    lines.insert(lines.end(), {
                                  "Placement :",
                                  "X1 [ m ] :   Distance from the left wall",
                                  "X2 [ m ] :   Distance from the right wall",
                                  "X3 [ m ] :   Distance from the lower wall",
                                  "X4 [ m ] :   Distance from the upper wall",
                                  "dl [ m ] :   Distance along long side of the space",
                                  "db [ m ] :   Distance along broad side of the space",
                                  "nl [  ] :   Number of diffusers along long side of the space",
                                  "nb [  ] :   Number of diffusers along broad side of the space",
                              });
    std::string text;
    for (const char* line : lines) {
        if (!text.empty()) {
            text += '\n';
        }
        text += line;
    }
    return text;
}

} // namespace orx::diffusers
