#include "nozzles/NozzleKit.h"

#include "model/PhysicalConstants.h"
#include "nozzles/NozzleCatalogue.h"
#include "nozzles/NozzleChart.h"
#include "nozzles/NozzleJetModel.h"
#include "nozzles/NozzlePlacement.h"
#include "nozzles/NozzleSound.h"
#include "results/ResultBlocks.h"
#include "results/ResultsLines.h"

#include <array>

namespace orx::nozzles {

using model::formatTemplate;
using results::ResultSheet;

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
void addThrow(ResultSheet& sheet, std::string_view id, const char* valueTemplate,
              const char* beyondTemplate, float h, double Hs, const model::NumberFormat& format) {
    if (h < Hs) {
        sheet.add(id, format.localize(formatTemplate(valueTemplate, static_cast<double>(h))), h);
    } else {
        sheet.add(id, format.localize(formatTemplate(beyondTemplate, Hs)));
    }
}

// The maximum throw of a warm ceiling jet; none in cooling, for another
// arrangement, or when the jet reaches the floor.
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

results::Drawing placementPlan(const model::DesignState& state, const model::NumberFormat& format) {
    auto plan = nozzlePlacementDrawing(nozzleLayout(state), results::kReportPlanWidth,
                                       results::kReportPlanHeight, format);
    if (!plan) {
        return {};
    }
    return results::cutToFrame(std::move(*plan));
}

class NozzleKit final : public results::FamilyKit {
public:
    using FamilyKit::FamilyKit;

    results::WindowIdentity identity() const override {
        const int supply = state_.nozzle.supply;
        if (isCeilingSupply(supply)) {
            return {"TForm39", "Nozzles"};
        }
        if (isDuctSupply(supply)) {
            return {"TForm40", "Nozzles"};
        }
        return {"TForm37", "Nozzles"};
    }

    ResultSheet sheet() const override {
        const model::NozzleBlock& n = state_.nozzle;
        const NozzleModel& nozzle = nozzleModel(n.type);
        const NozzleOperatingPoint point = NozzleOperatingPoint::of(state_);
        const NozzleJetInputs in = nozzleJetInputs(state_);
        const int supply = supplyArrangement(n.supply);
        const double dtz = model::supplyTemperatureDifference(state_);

        ResultSheet sheet;
        sheet.add(
            "type",
            format_.localize(formatTemplate("Nozzle type : %s", std::string(nozzle.code).c_str()) +
                             formatTemplate("     Size : %s",
                                            std::string(nozzleSize(n.type, n.size).item).c_str())));
        sheet.add("supply", kSupplyLines[static_cast<std::size_t>(supply)]);
        sheet.add("jetAngle", localized("\nAngle of the jet : %1.0f °", n.jetAngle), n.jetAngle);
        results::addDesignConditions(sheet, state_, state_.vH1, dtz, results::ConditionNames::plain,
                                     format_);
        sheet.add("Vol", localized("\nNozzle air flow : Vol = %1.1f l/s", n.Vol), n.Vol);
        sheet.add("Aeff", localized("\nEffective nozzle area : Aeff = %1.3f m2", in.A0), in.A0);
        sheet.add("veff", localized("\nEffective nozzle velocity : veff = %1.2f m/s", point.u0),
                  point.u0);

        const NozzleJetVelocities jet = calculateNozzleJetVelocities(in);
        results::addZoneVelocities(sheet, jet.code == 0, jet.vH1, jet.vH2, dtz, format_);
        if (isCeilingSupply(supply) && isHeating(in)) {
            const ceiling::Throw reach = ceiling::Calculate_Heating_maxthrow(in);
            if (reach.code == 0) {
                addThrow(sheet, "h1", "\nVertical throw of the nozzle : h1 = %1.1f m",
                         "\nVertical throw of the nozzle : h1 > %1.1f m", reach.h1, in.Hs, format_);
                addThrow(sheet, "h1max", "\nMaximum throw of the nozzle : h1max = %1.1f m",
                         "\nMaximum throw of the nozzle : h1max > %1.1f m", reach.h1max, in.Hs,
                         format_);
            }
        }

        // The sound pressure has no levels where the sound power has none.
        const engine::TableSound sound{nozzlePressureDrop(data_, point),
                                       nozzleSoundPower(data_, point), LpaSupply(data_, state_)};
        results::addTableSound(
            sheet, state_, sound,
            format_.localize(pressureDropLine(point.installation, sound.drop.dpt)),
            point.installation == kBranch
                ? "\nSound power level of the nozzle ( branch installation ) :"
                : "\nSound power level of the nozzle ( axial installation ) :",
            format_);

        if (!(point.u0 >= kCriticalSupplyVelocity)) {
            sheet.messages.push_back(
                {results::SideMessage::Kind::warning, kLowNozzleVelocityWarning});
        }
        return sheet;
    }

    std::string definitions() const override {
        const int supply = supplyArrangement(state_.nozzle.supply);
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
            lines.push_back(
                "h1max [ m ] :   Maximum throw of the nozzle for heating ( 0.10 isovel )");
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

    // Sets (or clears) the mark of a cooled ceiling jet meeting a wall.
    results::Drawing chart(const results::ChartCanvas& canvas) override {
        return results::keepMark(nozzleChart(state_, format_, canvas), impinges_);
    }

    // Beyond the shared blocks: the placement drawing of the arrangement,
    // the placement values, the printed definitions (the window's list with
    // the distances combined and without its placement part), the nozzle
    // block and the results: the type line, the nozzle air flow in l/s and
    // m3/h and every line after the effective velocity.
    results::ReportContent report(const ResultSheet& sheet) override {
        const model::NozzleBlock& n = state_.nozzle;
        const int supply = supplyArrangement(n.supply);
        const bool onWall = isWallSupply(supply);

        results::ReportContent content;
        content.chart = nozzleChart(state_, format_, results::kReportChart).drawing;
        content.placementHeading = "Placement of nozzles :";
        content.placementPlan = placementPlan(state_, format_);
        std::vector<results::PlacementField> placement;
        if (!onWall) {
            placement.push_back({"X1 = %1.2f m", n.X1});
            placement.push_back({"X2 = %1.2f m", n.X2});
        }
        placement.push_back({"X3 = %1.2f m", n.X3});
        placement.push_back({"X4 = %1.2f m", n.X4});
        placement.push_back({"nb = %d", double(n.nb), true});
        placement.push_back({"db = %1.2f m", n.db});
        if (!isCeilingSupply(supply)) {
            placement.push_back({"H = %1.2f m", n.H});
        }
        content.placementLines = results::placementLines(placement, format_);
        content.definitions = results::printedDefinitions(
            definitions(),
            {"db [ m ] :   Distance between the nozzles",
             onWall ? "X3,X4 [ m ] :   Distance between the nozzle and the wall"
                    : "X1,X2,X3,X4 [ m ] :   Distance between the nozzle and the wall"});

        const NozzleDimensions dims = nozzleDimensions(n.type, n.size);
        content.terminalHeading = "Nozzle :";
        content.terminalLines = sheet.texts("supply");
        content.terminalLines.push_back(localized("d0 = %1.3f m", dims.d0));
        if (isDuctSupply(supply)) {
            content.terminalLines.push_back(
                localized("D = %1.3f m", ductDiameter(n.ductDiameterIndex)));
        }

        content.resultsHeading = results::resultsHeading(state_);
        content.resultsLines = sheet.texts("type");
        content.resultsLines.push_back(
            localized("Nozzle air flow rate : Vol = %1.1f l/s   ( %1.1f m3/h )", n.Vol,
                      n.Vol * model::kCubicMetresPerHourPerLitrePerSecond));
        const std::vector<std::string> jet = sheet.textsAfter("veff");
        content.resultsLines.insert(content.resultsLines.end(), jet.begin(), jet.end());
        return content;
    }

    // "Show Placement"; for the ceiling, "Penetration Distance for Heating",
    // whose message (the maximum throw of a warm jet, in a box titled
    // "Warning") is none in cooling or when the jet reaches the floor; the
    // item is never greyed.
    std::vector<results::ChartMenuItem> chartMenu() const override {
        std::vector<results::ChartMenuItem> items{
            results::ChartMenuItem::placementItem("Show Placement")};
        if (isCeilingSupply(state_.nozzle.supply)) {
            items.push_back(results::ChartMenuItem::messageItem(
                "Penetration Distance for Heating", penetrationDistanceMessage(state_, format_), {},
                "Warning"));
        }
        return items;
    }

    // That a cooled ceiling jet meets a wall, which the model does not cover,
    // as the last chart drawn found it; none when the jet is free of the
    // walls.
    std::optional<std::string> openingNotice() const override {
        if (!impinges_) {
            return std::nullopt;
        }
        return std::string(kImpingementMessage);
    }

private:
    bool impinges_ = false;
};

} // namespace

std::unique_ptr<results::ResultWindowContent>
nozzleWindowContent(const model::DesignState& state, const engine::ProductData& data,
                    const model::NumberFormat& format) {
    return results::contentOf<NozzleKit>(state, data, format);
}

} // namespace orx::nozzles
