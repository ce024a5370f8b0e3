#include "diffusers/DiffuserKit.h"

#include "diffusers/DiffuserCatalogue.h"
#include "diffusers/DiffuserChart.h"
#include "diffusers/DiffuserJetModel.h"
#include "diffusers/DiffuserResultBlocks.h"
#include "diffusers/DiffuserSound.h"
#include "diffusers/DiffuserTableKit.h"
#include "results/ResultBlocks.h"
#include "results/ResultsLines.h"

#include <algorithm>
#include <array>
#include <utility>

namespace orx::diffusers {

using model::formatTemplate;
using results::ResultSheet;

namespace {

using results::kLowestReportedVelocity;

constexpr const char* kNoSeparationPointTip =
    "Only the cooled jet of the RX-20 CC, RX-30 CC and RX-70 has an estimated point of "
    "separation from 1.5 m on !";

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

// The ids of the temperature lines: between the diffusers, by the wall at
// the occupied zone level and at the floor level.
constexpr const char* kBetweenTemperature = "dtH1";
constexpr std::array<const char*, 2> kWallTemperatures{"dtL", "dtLFloor"};

// The mean air velocities of the Results page, each left out where its
// operation fails: between the diffusers at the distance H1 (more than one
// diffuser along the space only), by the nearer wall at the occupied zone
// level and at the floor level.
struct DiffuserVelocities {
    std::optional<float> between;
    std::optional<float> occupiedZone;
    std::optional<float> floor;
};

DiffuserVelocities diffuserVelocities(const DiffuserJetInputs& in) {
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

// A velocity as a key figure: where a jet has come to rest its fitted
// velocity can run below zero, which the Results text reads as still air.
std::optional<double> atLeastStill(const std::optional<float>& v) {
    return v ? std::optional<double>(std::max(static_cast<double>(*v), 0.0)) : std::nullopt;
}

// The Results lines of a formula window with their key figures, in one
// pass over the operations of the model's family.
class SheetWriter {
public:
    SheetWriter(const model::DesignState& state, const engine::ProductData& data,
                const model::NumberFormat& format)
        : state_(state)
        , data_(data)
        , format_(format)
        , in_(DiffuserJetInputs::of(state))
        , point_(DiffuserOperatingPoint::of(state))
        , family_(diffuserModel(in_.type).family) {}

    ResultSheet sheet() {
        heading();
        if (family_ == DiffuserJetFamily::regression) {
            regressionJets();
        } else {
            wallJets();
        }
        if (const DiffuserValue dpt = diffuserPressureDrop(point_); dpt.valid()) {
            addDiffuserPressureDrop(sheet_, point_.regulation, dpt.value, format_);
        }
        sound();
        return std::move(sheet_);
    }

private:
    void add(const char* id, const std::string& line, std::optional<double> figure = {}) {
        sheet_.add(id, format_.localize(line), figure);
    }

    double dtz() const { return model::supplyTemperatureDifference(state_); }

    void heading() {
        addDiffuserHeading(sheet_, state_, format_);
        if (family_ == DiffuserJetFamily::wallJet) {
            const double Aeff = wallJetSize(in_.type, in_.size).Aeff;
            add("Aeff", formatTemplate("\nEffective diffuser area : Aeff = %1.4f m2", Aeff), Aeff);
            add("veff",
                formatTemplate("\nEffective diffuser velocity : veff = %1.2f m/s", point_.u0),
                point_.u0);
        }
    }

    void regressionJets() {
        const RegressionOperations& op = regressionOperations(in_.type);
        const NearerWall wall = nearerWall(in_);
        const double betweenPath = 0.5 * in_.dl + in_.H1;
        const double zonePath = wall.X + in_.H1;
        const double floorPath = wall.X + in_.H;
        velocityLines(zonePath, floorPath);
        const auto difference = [this](const char* id, const Distance& d, double L,
                                       DiffuserValue dt) {
            if (dt.valid()) {
                add(id, formatTemplate(d.regressionTemplate, L, static_cast<double>(dt.value)),
                    dt.value);
            }
        };
        if (in_.nl > 1) {
            difference(kBetweenTemperature, kBetweenDistance, betweenPath,
                       op.dtH1(in_, betweenPath, in_.dl));
        }
        const auto& distances = kWallDistances[wall.wall == 1 ? 0 : 1];
        difference(kWallTemperatures[0], distances[0], zonePath, op.dtL(in_, zonePath, wall.X));
        difference(kWallTemperatures[1], distances[1], floorPath, op.dtL(in_, floorPath, wall.X));
        if (const auto Ld = reportedSeparationPoint(state_)) {
            add("Ld",
                formatTemplate(
                    "\nEstimated separation point of a cooled jet from a ceiling : Ld = %1.1f m",
                    static_cast<double>(*Ld)),
                *Ld);
        }
    }

    void wallJets() {
        const WallJetOperations& op = wallJetOperations(in_.type);
        const NearerWall wall = nearerWall(in_);
        const double betweenPath = 0.5 * in_.dl + in_.H1;
        const double zonePath = wall.X + in_.H1;
        const double floorPath = wall.X + in_.H;
        velocityLines(zonePath, floorPath);
        const auto quotient = [this, &op](const char* id, const Distance& d, double L) {
            if (const DiffuserValue tq = op.tq(in_, L); tq.valid()) {
                const double dtL = static_cast<double>(tq.value) * dtz();
                add(id, formatTemplate(d.wallJetTemplate, L, static_cast<double>(tq.value), dtL),
                    dtL);
            }
        };
        if (in_.nl > 1) {
            quotient(kBetweenTemperature, kBetweenDistance, betweenPath);
        }
        const auto& distances = kWallDistances[wall.wall == 1 ? 0 : 1];
        quotient(kWallTemperatures[0], distances[0], zonePath);
        quotient(kWallTemperatures[1], distances[1], floorPath);
    }

    // The velocity lines, and the key figures they give: the higher of the
    // velocities between the diffusers and by the wall at the occupied zone
    // level as vH1, the floor velocity, dtz beside it.
    void velocityLines(double zonePath, double floorPath) {
        const DiffuserVelocities v = diffuserVelocities(in_);
        if (v.between) {
            add("vH1", betweenLine(in_.H1, *v.between), *v.between);
        }
        if (v.occupiedZone) {
            add("vL", occupiedZoneWallLine(zonePath, *v.occupiedZone), *v.occupiedZone);
        }
        if (v.floor) {
            add("vLFloor", floorWallLine(floorPath, *v.floor), *v.floor);
        }
        results::KeyFigures& figures = sheet_.figures;
        figures.vH1 = atLeastStill(v.occupiedZone);
        if (const auto between = atLeastStill(v.between)) {
            figures.vH1 = std::max(figures.vH1.value_or(*between), *between);
        }
        figures.familyFigures.push_back({"vfloor", "m/s", 2, atLeastStill(v.floor)});
        figures.familyFigures.push_back({"dtz", "K", 1, dtz()});
    }

    void sound() {
        const bool wallJet = family_ == DiffuserJetFamily::wallJet;
        if (wallJet) {
            results::addRoomAcoustics(sheet_, state_, true, format_);
        }
        const DiffuserSoundPressure sound = Diffuser_Lp(data_, state_, diffuserReceiver(state_));
        const engine::SoundPower& power = sound.power.power;
        // Outside the product data the block is left out; levels the data
        // give but that cannot be rated say so in its place.
        if (sound.power.status != 0 && power.status == engine::AcousticsStatus::ok) {
            return;
        }
        addSoundPowerHeading(sheet_, point_.regulation, format_);
        results::addDiffuserSoundPowerLevels(sheet_, power, wallJet, format_);
        if (sound.power.status != 0) {
            return;
        }
        if (const auto attenuation = Diffuser_Attenuation(point_)) {
            const engine::Spectrum& a = *attenuation;
            add("attenuationHeading", "\nSound attenuation :");
            add("attenuation",
                formatTemplate("\ndLw63 = %1.0f dB   dLw125 = %1.0f dB   dLw250 = %1.0f dB   "
                               "dLw500 = %1.0f dB   dLw1000 = %1.0f dB",
                               static_cast<double>(a[0]), static_cast<double>(a[1]),
                               static_cast<double>(a[2]), static_cast<double>(a[3]),
                               static_cast<double>(a[4])) +
                    formatTemplate("\ndLw2000 = %1.0f dB   dLw4000 = %1.0f dB   dLw8000 = %1.0f dB",
                                   static_cast<double>(a[5]), static_cast<double>(a[6]),
                                   static_cast<double>(a[7])));
        }
        results::addSoundPressure(sheet_, state_, sound.pressure, format_);
    }

    const model::DesignState& state_;
    const engine::ProductData& data_;
    const model::NumberFormat& format_;
    DiffuserJetInputs in_;
    DiffuserOperatingPoint point_;
    DiffuserJetFamily family_;
    ResultSheet sheet_;
};

// The diffuser with the plenum options its model offers.
std::vector<std::string> terminalLines(const model::DesignState& state) {
    const model::DiffuserBlock& d = state.diffuser;
    const DiffuserModel& m = diffuserModel(d.type);
    std::vector<std::string> lines{
        formatTemplate("%s %s", std::string(m.item).c_str(),
                       std::string(diffuserSize(d.type, d.size).item).c_str())};
    const bool hasRegister = std::any_of(m.options.registers.begin(), m.options.registers.end(),
                                         [](bool on) { return on; });
    if (hasRegister) {
        const auto chosen = static_cast<std::size_t>(workingRegister(d.type, d.registerType));
        lines.push_back("Register : " + std::string(kRegisterNames[chosen]));
    }
    if (m.options.entry) {
        lines.push_back(d.plenumEntry == kSideEntry ? "Plenum box : S - Side entry"
                                                    : "Plenum box : V - Top entry");
    }
    if (m.options.insulation && d.plenumInsulation == 1) {
        lines.push_back("Plenum box sound insulation");
    }
    return lines;
}

} // namespace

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

namespace {

class DiffuserKit final : public results::FamilyKit {
public:
    using FamilyKit::FamilyKit;

    results::WindowIdentity identity() const override {
        return {std::string(diffuserModel(state_.diffuser.type).resultWindow), "Diffusers"};
    }

    ResultSheet sheet() const override { return SheetWriter(state_, data_, format_).sheet(); }

    std::string definitions() const override {
        const int type = state_.diffuser.type;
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
        lines.insert(lines.end(),
                     {
                         "Lw [ dB ] :   Sound power level of the diffuser",
                         "LwA [ dB(A) ] :   A-weighted sound power level of the diffuser",
                         "Lp [ dB ] :   Sound pressure level in space",
                         "LpA [ dB(A) ] :   A-weighted sound pressure level in space",
                     });
        if (type != kRx70) {
            lines.push_back(kPressureDrop);
        }
        if (regression) {
            lines.push_back(
                "Ld [ m ] :   Estimated separation point of a cooled jet from a ceiling");
        }
        lines.insert(lines.end(),
                     {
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
        return results::joinLines(lines);
    }

    results::Drawing chart(const results::ChartCanvas& canvas) override {
        return diffuserChart(state_, format_, canvas);
    }

    // The shared diffuser report (see diffuserReport) with the model's
    // chart and the diffuser with the plenum options its model offers.
    results::ReportContent report(const ResultSheet& sheet) override {
        return diffuserReport(state_, format_, sheet, chart(results::kReportChart),
                              terminalLines(state_), definitions(), "Vol [");
    }

    // "Point of Separation for Cooling", which has something to say only
    // where the supply is cooler than the room and the model reports a
    // separation point; "Show Placement".
    std::vector<results::ChartMenuItem> chartMenu() const override {
        std::optional<std::string> separation;
        if (model::supplyTemperatureDifference(state_) < 0.0) {
            if (const auto Ld = reportedSeparationPoint(state_)) {
                separation = results::separationPointMessage(*Ld, format_);
            }
        }
        return {results::ChartMenuItem::messageItem("Point of Separation for Cooling",
                                                    std::move(separation), kNoSeparationPointTip),
                results::ChartMenuItem::placementItem("Show Placement")};
    }
};

} // namespace

std::unique_ptr<results::ResultWindowContent>
diffuserWindowContent(const model::DesignState& state, const engine::ProductData& data,
                      const model::NumberFormat& format) {
    if (auto tableWindow = diffuserTableWindowContent(state, data, format)) {
        return tableWindow;
    }
    return results::contentOf<DiffuserKit>(state, data, format);
}

} // namespace orx::diffusers
