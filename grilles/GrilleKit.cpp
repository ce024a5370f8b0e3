#include "grilles/GrilleKit.h"

#include "grilles/GrilleCatalogue.h"
#include "grilles/GrilleChart.h"
#include "grilles/GrilleJetModel.h"
#include "grilles/GrillePlacement.h"
#include "grilles/GrilleSound.h"
#include "results/ResultBlocks.h"
#include "results/ResultsLines.h"

#include <array>

namespace orx::grilles {

using results::ResultSheet;

namespace {

constexpr std::array<const char*, 3> kDamperLines{
    "\nAir flow damper type : T", "\nAir flow damper type : F", "\nAir flow damper type : E"};

constexpr std::array<const char*, 3> kDamperEShortLines{
    "\nPressure drop ( vk = 4 m/s ) : dpt = %1.1f Pa",
    "\nPressure drop ( vk = 6 m/s ) : dpt = %1.1f Pa",
    "\nPressure drop ( vk = 8 m/s ) : dpt = %1.1f Pa"};
constexpr std::array<const char*, 3> kDamperELongLines{
    "\nPressure drop ( vk = 4 m/s ) : dpt = %1.0f Pa",
    "\nPressure drop ( vk = 6 m/s ) : dpt = %1.0f Pa",
    "\nPressure drop ( vk = 8 m/s ) : dpt = %1.0f Pa"};

constexpr double kCriticalSupplyVelocity = 1.0;

constexpr const char* kNoSeparationPointTip =
    "Only a cooled jet running along the ceiling has a point of separation !";

std::string pressureDropLine(const GrilleOperatingPoint& point, float dpt) {
    if (point.damper == kDamperE) {
        const auto c = static_cast<std::size_t>(point.ductVelocityChoice);
        return results::pressureDropLine(kDamperELongLines[c], kDamperEShortLines[c], dpt);
    }
    return results::pressureDropLine("\nPressure drop : dpt = %1.0f Pa",
                                     "\nPressure drop : dpt = %1.1f Pa", dpt);
}

class GrilleKit final : public results::FamilyKit {
public:
    using FamilyKit::FamilyKit;

    results::WindowIdentity identity() const override { return {"TForm9", "Grilles"}; }

    ResultSheet sheet() const override {
        const model::GrilleBlock& g = state_.grille;
        const GrilleDimensions dims = grilleDimensions(g.type, g.size);
        const GrilleOperatingPoint point = GrilleOperatingPoint::of(state_);
        const double dtz = model::supplyTemperatureDifference(state_);

        ResultSheet sheet;
        sheet.add("type", localized("Grille type : %s", grilleDesignation(g.type, g.size).c_str()));
        sheet.add("supply", g.supply == 1 ? "\nSupply : Opposite walls" : "\nSupply : One wall");
        sheet.add("jetAngle", localized("\nAngle of the jet : %1.0f °", g.jetAngle), g.jetAngle);
        results::addDesignConditions(sheet, state_, state_.vH1, dtz, results::ConditionNames::plain,
                                     format_);
        sheet.add("Vol", localized("\nSupply grille air flow : Vol = %1.1f l/s", g.Vol), g.Vol);
        sheet.add("Aeff", localized("\nEffective supply area : Aeff = %1.3f m2", dims.Aeff),
                  dims.Aeff);
        sheet.add("veff", localized("\nEffective supply velocity : veff = %1.2f m/s", point.veff),
                  point.veff);

        const JetVelocities jet = calculateJetVelocities(jetInputs(state_), g.supply);
        results::addZoneVelocities(sheet, jet.code == 0, jet.vH1, jet.vH2, dtz, format_);

        sheet.add("damper", kDamperLines[static_cast<std::size_t>(point.damper)]);
        sheet.add("reg", localized("\nAir flow regulation adjustment : reg = %1.0f %%", point.reg),
                  point.reg);
        // The sound pressure has no levels where the sound power has none.
        const engine::TableSound sound{grillePressureDrop(data_, point),
                                       grilleSoundPower(data_, point),
                                       LpaSupply(data_, state_, grilleReceiver(state_), dims.Aeff)};
        results::addTableSound(sheet, state_, sound,
                               format_.localize(pressureDropLine(point, sound.drop.dpt)),
                               "\nSound power level of the supply grille :", format_);

        if (!(point.veff >= kCriticalSupplyVelocity)) {
            sheet.messages.push_back(
                {results::SideMessage::Kind::warning, kLowSupplyVelocityWarning});
        }
        return sheet;
    }

    std::string definitions() const override {
        static constexpr std::array<const char*, 17> kLines{
            "dtz [ K ] :   Temperature difference between the supply air and the room air",
            "Vol [ l/s ] :   Air flow rate at the supply grille",
            "H [ m ] :   Installation height of the grille",
            "H1 [ m ] :   Distance between the ceiling and the stand level",
            "H2 [ m ] :   Distance between the ceiling and the floor level",
            "vH1 [ m/s ] :   Mean air velocity at the occupied zone level",
            "vH2 [ m/s ] :   Mean air velocity at the floor level",
            "LW [ dB ] :   Sound power level of the grille",
            "LWA [ dB(A) ] :   A-weighted sound power level of the grille",
            "Lp [ dB ] :   Sound pressure level in space",
            "LpA [ dB(A) ] :   A-weighted sound pressure level in space",
            "dpt [ Pa ] :   Total pressure drop at the grille",
            "Placement :",
            "X3 [ m ] :   Distance from the lower wall",
            "X4 [ m ] :   Distance from the upper wall",
            "nb [  ] :   Number of grilles along broad side of the space",
            "db [ m ] :   Distance between the grilles",
        };
        return results::joinLines(kLines);
    }

    // Sets (or clears) the mark of a jet running along the ceiling.
    results::Drawing chart(const results::ChartCanvas& canvas) override {
        return results::keepMark(grilleChart(state_, format_, canvas), runsAlongCeiling_);
    }

    // Beyond the shared blocks: the row of grilles on the wall dimensioned
    // X3, db, X4, the placement values, the printed definitions (the
    // window's list with the distances combined and without its placement
    // part), the grille block and the results: the type line, the grille air
    // flow in l/s and m3/h and every line after the effective velocity.
    results::ReportContent report(const ResultSheet& sheet) override {
        const model::GrilleBlock& g = state_.grille;
        results::ReportContent content;
        content.chart = grilleChart(state_, format_, results::kReportChart).drawing;
        content.placementHeading = "Placement of grilles :";
        content.placementPlan = results::cutToFrame(grilleWallDrawing(
            grilleRow(state_), results::kReportPlanWidth, results::kReportPlanHeight, format_));
        content.placementLines = results::placementLines({{"X3 = %1.2f m", g.X3},
                                                          {"X4 = %1.2f m", g.X4},
                                                          {"nb = %d", double(g.nb), true},
                                                          {"db = %1.2f m", g.db},
                                                          {"H = %1.2f m", g.H}},
                                                         format_);
        content.definitions = results::printedDefinitions(
            definitions(), {"db [ m ] :   Distance between the grilles",
                            "X3,X4 [ m ] :   Distance between the grille and the wall"});

        const GrilleDimensions face = grilleDimensions(g.type, g.size);
        content.terminalHeading = "Grille :";
        content.terminalLines = sheet.texts("supply");
        content.terminalLines.push_back(localized("length = %1.3f m", face.B));
        content.terminalLines.push_back(localized("height = %1.3f m", face.Hg));

        content.resultsHeading = results::resultsHeading(state_);
        content.resultsLines = sheet.texts("type");
        content.resultsLines.push_back(
            localized("Grille air flow rate : Vol = %1.1f l/s   ( %1.1f m3/h )", g.Vol,
                      g.Vol * model::kCubicMetresPerHourPerLitrePerSecond));
        const std::vector<std::string> jet = sheet.textsAfter("veff");
        content.resultsLines.insert(content.resultsLines.end(), jet.begin(), jet.end());
        return content;
    }

    // "Point of Separation for Cooling" only while the last chart marked the
    // jet as running along the ceiling and the supply is cooler than the
    // room; "Show Placement".
    std::vector<results::ChartMenuItem> chartMenu() const override {
        std::optional<std::string> separation;
        if (runsAlongCeiling_ && model::supplyTemperatureDifference(state_) < 0.0) {
            if (const auto Ld = separationPoint(jetInputs(state_))) {
                separation = results::separationPointMessage(*Ld, format_);
            }
        }
        return {results::ChartMenuItem::messageItem("Point of Separation for Cooling",
                                                    std::move(separation), kNoSeparationPointTip),
                results::ChartMenuItem::placementItem("Show Placement")};
    }

private:
    bool runsAlongCeiling_ = false;
};

} // namespace

std::unique_ptr<results::ResultWindowContent>
grilleWindowContent(const model::DesignState& state, const engine::ProductData& data,
                    const model::NumberFormat& format) {
    return results::contentOf<GrilleKit>(state, data, format);
}

} // namespace orx::grilles
