#include "diffusers/DiffuserTableKit.h"

#include "diffusers/DiffuserCatalogue.h"
#include "diffusers/DiffuserChart.h"
#include "diffusers/DiffuserPlacement.h"
#include "diffusers/DiffuserResultBlocks.h"
#include "diffusers/DiffuserSound.h"
#include "diffusers/DiffuserTableModel.h"
#include "diffusers/DiffuserTableSound.h"
#include "results/ElevationChart.h"
#include "results/ResultBlocks.h"
#include "results/ResultsLines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

namespace orx::diffusers {

using model::formatTemplate;
using results::ResultSheet;

namespace {

using results::kLowestReportedVelocity;

class SheetWriter {
public:
    SheetWriter(const model::DesignState& state, const engine::ProductData& data,
                const model::NumberFormat& format)
        : state_(state)
        , data_(data)
        , format_(format)
        , in_(DiffuserJetInputs::of(state)) {}

    ResultSheet sheet() {
        sheet_.figures.familyFigures = {{"vfloor", "m/s", 2, std::nullopt}, {"dtz", "K", 1, dtz()}};
        addDiffuserHeading(sheet_, state_, format_);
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
            sheet_.messages.push_back(
                {results::SideMessage::Kind::information,
                 "The pressure drop and the sound power of the " +
                     std::string(diffuserModel(in_.type).code) +
                     " are those of the fully opened diffuser: the regulation is not applied !"});
        }
        return std::move(sheet_);
    }

private:
    void add(const char* id, const std::string& line, std::optional<double> figure = {}) {
        sheet_.add(id, format_.localize(line), figure);
    }

    // An error line ("\n     Error : ..."); the key figures keep the first
    // one as the tables give it, without its line feed and indent.
    void addError(const char* id, std::string_view line) {
        const std::size_t start = line.find_first_not_of("\n ");
        if (start == std::string_view::npos) {
            return;
        }
        if (sheet_.figures.errorLine.empty()) {
            sheet_.figures.errorLine = line.substr(start);
        }
        sheet_.addError(id, format_.localize(std::string(line)));
    }

    // A velocity the page gives joins vH1, the velocity in the occupied zone.
    void occupiedZoneVelocity(float v) {
        std::optional<double>& vH1 = sheet_.figures.vH1;
        vH1 = std::max(vH1.value_or(0.0), static_cast<double>(v));
    }

    double dtz() const { return model::supplyTemperatureDifference(state_); }

    void velocityBetween() {
        const table::TableValue v = table::Diffuser_vH1(data_, in_);
        constexpr const char* kLabel = "\nAir velocity between the diffusers at the distance H1 : ";
        if (!v.valid()) {
            add("vH1", kLabel);
            addError("vH1", table::vH1ErrorLine(v.status));
            return;
        }
        occupiedZoneVelocity(v.value);
        add("vH1",
            v.value < kLowestReportedVelocity
                ? std::string(kLabel) + "vH1 < 0.10 m/s"
                : formatTemplate(
                      "\nAir velocity between the diffusers at the distance H1 : vH1 = %1.2f m/s",
                      static_cast<double>(v.value)),
            v.value);
    }

    void velocityByWall() {
        const table::TableValue v = table::Diffuser_vL(data_, in_);
        const double L = v.L;
        if (!v.valid()) {
            // A distance that is no number is not printed with its error.
            add("vL", std::isfinite(L)
                          ? formatTemplate(
                                "\nAir velocity by the wall at the distance L ( L=%1.1fm ) : ", L)
                          : "\nAir velocity by the wall at the distance L : ");
            addError("vL", table::vLErrorLine(v.status));
            return;
        }
        occupiedZoneVelocity(v.value);
        add("vL",
            v.value < kLowestReportedVelocity
                ? formatTemplate(
                      "\nAir velocity by the wall at the distance L ( L=%1.1fm ) : vL < 0.10 m/s",
                      L)
                : formatTemplate(
                      "\nAir velocity by the wall at the distance L ( L=%1.1fm ) : vL = %1.2f m/s",
                      L, static_cast<double>(v.value)),
            v.value);
    }

    // dtL/dtz and dtL at L, or the error line; `distance` names how L is
    // made up ("L=db/2+H1").
    void quotient(const char* id, const char* distance, const table::TableValue& tq) {
        const std::string label =
            std::isfinite(tq.L)
                ? formatTemplate("\nTemperature quotient at the distance %s ( L=%1.1fm ) : ",
                                 distance, static_cast<double>(tq.L))
                : formatTemplate("\nTemperature quotient at the distance %s : ", distance);
        if (!tq.valid()) {
            add(id, label);
            addError(id, table::quotientErrorLine(tq.status));
            return;
        }
        const double dtL = static_cast<double>(tq.value) * dtz();
        add(id,
            label + formatTemplate("dtL/dtz = %1.3f   dtL = %1.1f K", static_cast<double>(tq.value),
                                   dtL),
            dtL);
    }

    void quotientBetween() {
        quotient("dtH1",
                 table::dtH1Spacing(in_) == table::HalfSpacing::dl ? "L=dl/2+H1" : "L=db/2+H1",
                 table::Diffuser_dtH1(data_, in_));
    }

    void quotientByWall() { quotient("dtL", "L=X+H1", table::Diffuser_dtL(data_, in_)); }

    void pressureDrop() {
        const table::TableValue dpt = table::Diffuser_dpt(data_, in_);
        if (!dpt.valid()) {
            add("dpt", formatTemplate("\nPressure drop on the diffuser ( regulation=%1.0f%% ) : ",
                                      table::kTableRegulation));
            addError("dpt", table::lookUpErrorLine(dpt.status));
            return;
        }
        addDiffuserPressureDrop(sheet_, table::kTableRegulation, dpt.value, format_);
    }

    void sound() {
        const table::TableSoundPressure sound =
            table::Diffuser_Lp(data_, state_, diffuserReceiver(state_));
        addSoundPowerHeading(sheet_, table::kTableRegulation, format_);
        if (sound.power.status != 0) {
            addError("soundPower", table::lookUpErrorLine(sound.power.status));
            return;
        }
        results::addDiffuserSoundPowerLevels(sheet_, sound.power.power, false, format_);
        if (sound.power.power.status == engine::AcousticsStatus::ok) {
            results::addSoundPressure(sheet_, state_, sound.pressure, format_);
        }
    }

    const model::DesignState& state_;
    const engine::ProductData& data_;
    const model::NumberFormat& format_;
    DiffuserJetInputs in_;
    ResultSheet sheet_;
};

// The size of a point mark, reference pixels either side of the point.
constexpr double kMarkPixels = 4.0;

void markPoint(results::ElevationChart& chart, results::Point at, const std::string& text,
               results::Anchor anchor, results::Point offset) {
    const results::Viewport& viewport = chart.drawing.viewport;
    results::Rectangle mark;
    mark.corner = {at.x - kMarkPixels / viewport.xScale(), at.z - kMarkPixels / viewport.zScale()};
    mark.oppositeCorner = {at.x + kMarkPixels / viewport.xScale(),
                           at.z + kMarkPixels / viewport.zScale()};
    mark.fill = results::colours::blue;
    chart.drawing.add(mark);
    results::Label label;
    label.at = at;
    label.offset = offset;
    label.text = text;
    label.anchor = anchor;
    label.colour = results::colours::blue;
    label.size = 13.0;
    chart.drawing.add(label);
}

// The velocity a line of the sheet gives, none where its look-up failed.
std::optional<float> sheetVelocity(const ResultSheet& sheet, const char* id) {
    const results::ResultLine* line = sheet.line(id);
    if (!line || !line->figure) {
        return std::nullopt;
    }
    return static_cast<float>(*line->figure);
}

// The section along the space with the diffusers in the ceiling and the
// points the Results page evaluates, marked with the velocities of its
// lines: vH1 between the first two diffusers (below the first one where the
// neighbours stand along the broad side only), vL at the nearer short wall
// at the occupied zone level. A point whose look-up failed has no mark.
results::Drawing elevation(const model::DesignState& state, const ResultSheet& sheet,
                           const model::NumberFormat& format) {
    const DiffuserJetInputs in = DiffuserJetInputs::of(state);
    results::ElevationChart chart =
        results::elevationChart({state.spaceLength, in.H, in.h}, format, results::kReportChart);
    if (chart.drawing.items.empty()) {
        return std::move(chart.drawing);
    }
    results::addHeading(
        chart, {{format.localize(formatTemplate("Vol = %1.1f l/s", in.Vol)), results::colours::red},
                {format.localize(
                    formatTemplate("dtz = %1.1f K", model::supplyTemperatureDifference(state)))}});
    const double face = faceDimension(in.type, static_cast<int>(in.size));
    const double depth = 8.0 / chart.drawing.viewport.zScale();
    const std::vector<double> centres = centresAlong(in.X1, in.dl, in.nl, state.spaceLength);
    for (const double x : centres) {
        results::Rectangle diffuser;
        diffuser.corner = {x - 0.5 * face, in.H - depth};
        diffuser.oppositeCorner = {x + 0.5 * face, in.H};
        diffuser.fill = results::colours::red;
        diffuser.outline = results::colours::maroon;
        chart.drawing.add(diffuser);
    }
    // A single diffuser has no line between the diffusers.
    if (const auto v = sheetVelocity(sheet, "vH1"); v && !centres.empty()) {
        const double x = centres.size() > 1 ? centres[0] + 0.5 * in.dl : centres[0];
        markPoint(chart, {x, in.h}, velocityText("vH1", *v, format), results::Anchor::bottomLeft,
                  {6.0, -4.0});
    }
    if (const auto v = sheetVelocity(sheet, "vL")) {
        const bool left = in.X1 <= in.X2;
        markPoint(chart, {left ? 0.0 : state.spaceLength, in.h}, velocityText("vL", *v, format),
                  left ? results::Anchor::bottomLeft : results::Anchor::bottomRight,
                  {left ? 10.0 : -10.0, -4.0});
    }
    return std::move(chart.drawing);
}

class DiffuserTableKit final : public results::FamilyKit {
public:
    using FamilyKit::FamilyKit;

    results::WindowIdentity identity() const override {
        results::WindowIdentity identity{"TForm12", "Diffusers"};
        identity.hasChart = false;
        return identity;
    }

    ResultSheet sheet() const override { return SheetWriter(state_, data_, format_).sheet(); }

    // With its note on the temperature quotients.
    std::string definitions() const override {
        static constexpr std::array<const char*, 8> kLines{
            "V [ m3/h ] :   Air flow at the diffuser",
            "H1 [ m ] :   Distance between the stand level and the ceiling",
            "vH1 [ m/s ] :   Air velocity between the diffusers at the distance H1",
            "L [ m ] :   Distance by the wall ( L=X+H1, L=dl/2+H1, L=db/2+H1 )",
            "vL [ m/s ] :   Air velocity by the wall at the distance L",
            "dtL/dtz [  ] :   Temperature quotient at the distance L",
            "dtz [ K ] :   Temperature difference between the supply air and the room air",
            "dtL [ K ] :   Temperature difference between the air jet and the room air",
        };
        // The note stands apart from the list it qualifies.
        static constexpr std::array<const char*, 3> kNote{
            "",
            "Results for temperature quotient are valid for cooling, when supply air temperature",
            "is below room air temperature.",
        };
        return results::joinLines(
            {kLines, results::kDiffuserSoundDefinitions, results::kCeilingGridDefinitions, kNote});
    }

    // The shared diffuser report (see diffuserReport) whose chart is the
    // room elevation with the diffusers and the points the Results page
    // evaluates, marked with the sheet's velocities; the tables hold the
    // diffuser itself, so the report names the model and size alone.
    results::ReportContent report(const ResultSheet& sheet) override {
        const model::DiffuserBlock& d = state_.diffuser;
        return diffuserReport(
            state_, format_, sheet, elevation(state_, sheet, format_),
            {formatTemplate("%s %s", std::string(diffuserModel(d.type).item).c_str(),
                            std::string(diffuserSize(d.type, d.size).item).c_str())},
            definitions(), "V [");
    }
};

} // namespace

std::unique_ptr<results::ResultWindowContent>
diffuserTableWindowContent(const model::DesignState& state, const engine::ProductData& data,
                           const model::NumberFormat& format) {
    if (!table::isTableModel(state.diffuser.type)) {
        return nullptr;
    }
    return results::contentOf<DiffuserTableKit>(state, data, format);
}

} // namespace orx::diffusers
