#include "engine/InMemoryProductData.h"
#include "grilles/GrilleKit.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace orx::grilles {

using results::ReportContent;
using results::Viewport;
namespace {

model::DesignState office() {
    model::DesignState state;
    model::resetToDefaults(state);
    state.spaceLength = 10.0;
    state.spaceWidth = 6.0;
    state.spaceHeight = 3.2;
    model::updateSpaceDerivedValues(state);
    state.to = 22.0;
    state.tz = model::kelvinFromCelsius(18.0);
    state.grille.type = 0;
    state.grille.size = 4;
    state.grille.Vol = 50.0;
    state.grille.H = 2.8;
    state.grille.X3 = 0.5;
    state.grille.X4 = 0.5;
    state.grille.nb = 5;
    state.grille.db = 0.46875;
    return state;
}

// A sheet as the grille window computes it, by its lines' ids.
results::ResultSheet officeSheet() {
    results::ResultSheet sheet;
    for (const auto& [id, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"type", "Grille type : GA-10 625  x  75"},
             {"supply", "\nSupply : One wall"},
             {"jetAngle", "\nAngle of the jet : 20 °"},
             {"permissibleVelocity",
              "\nPermissible mean air velocity in occupied zone : vH1 = 0.25 m/s"},
             {"to", "\nOptimal operative temperature : 22.0 °C"},
             {"tz", "\nSupply air temperature : 18.0 °C"},
             {"dtz", "\nTemperature difference : -4.0 K"},
             {"Vol", "\nSupply grille air flow : Vol = 50.0 l/s"},
             {"Aeff", "\nEffective supply area : Aeff = 0.023 m2"},
             {"veff", "\nEffective supply velocity : veff = 2.17 m/s"},
             {"vH1", "\nMean air velocity at the occupied zone level : vH1 = 0.18 m/s"},
             {"vH2", "\nMean air velocity at the floor level : vH2 < 0.10 m/s"},
             {"damper", "\nAir flow damper type : T"}}) {
        sheet.add(id, text);
    }
    return sheet;
}

ReportContent reportOf(const model::DesignState& state, const model::NumberFormat& format) {
    const engine::InMemoryProductData noData;
    return grilleWindowContent(state, noData, format)->kit().report(officeSheet());
}

TEST(GrilleReport, ResultsBlockTakesTheSheetsLinesAfterTheEffectiveVelocity) {
    const ReportContent content = reportOf(office(), model::NumberFormat('.'));
    EXPECT_EQ(content.resultsHeading, "Calculation results for cooling :");
    EXPECT_EQ(
        content.resultsLines,
        (std::vector<std::string>{"Grille type : GA-10 625  x  75",
                                  "Grille air flow rate : Vol = 50.0 l/s   ( 180.0 m3/h )",
                                  "Mean air velocity at the occupied zone level : vH1 = 0.18 m/s",
                                  "Mean air velocity at the floor level : vH2 < 0.10 m/s",
                                  "Air flow damper type : T"}));
    EXPECT_EQ(content.terminalHeading, "Grille :");
    EXPECT_EQ(
        content.terminalLines,
        (std::vector<std::string>{"Supply : One wall", "length = 0.625 m", "height = 0.075 m"}));
}

TEST(GrilleReport, PrintedDefinitionsCombineTheDistances) {
    const ReportContent content = reportOf(office(), model::NumberFormat('.'));
    EXPECT_EQ(content.definitions,
              (std::vector<std::string>{
                  "dtz [ K ] :   Temperature difference between the supply air and the room air",
                  "Vol [ l/s ] :   Air flow rate at the supply grille",
                  "db [ m ] :   Distance between the grilles",
                  "X3,X4 [ m ] :   Distance between the grille and the wall",
                  "H [ m ] :   Installation height of the grille",
                  "H1 [ m ] :   Distance between the ceiling and the stand level",
                  "H2 [ m ] :   Distance between the ceiling and the floor level",
                  "vH1 [ m/s ] :   Mean air velocity at the occupied zone level",
                  "vH2 [ m/s ] :   Mean air velocity at the floor level",
                  "LW [ dB ] :   Sound power level of the grille",
                  "LWA [ dB(A) ] :   A-weighted sound power level of the grille",
                  "Lp [ dB ] :   Sound pressure level in space",
                  "LpA [ dB(A) ] :   A-weighted sound pressure level in space",
                  "dpt [ Pa ] :   Total pressure drop at the grille"}));
}

TEST(GrilleReport, PlacementIsDimensionedAndListed) {
    model::DesignState state = office();
    state.tz = model::kelvinFromCelsius(28.0);
    const ReportContent content = reportOf(state, model::NumberFormat(','));
    EXPECT_EQ(content.resultsHeading, "Calculation results for heating :");
    EXPECT_EQ(content.placementHeading, "Placement of grilles :");
    EXPECT_EQ(content.placementLines,
              (std::vector<std::string>{"X3 = 0,50 m", "X4 = 0,50 m", "nb = 5", "db = 0,47 m",
                                        "H = 2,80 m"}));
    const auto texts = content.placementPlan.texts();
    for (const char* text : {"X3=0,5", "db=0,5", "X4=0,5"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    }
    // The plan's canvas ends just below and right of the wall.
    const Viewport& wall = content.placementPlan.viewport;
    EXPECT_LE(content.placementPlan.canvasHeight, wall.top + wall.height + 30.0);
    EXPECT_LE(content.placementPlan.canvasWidth, wall.left + wall.width + 30.0);
    EXPECT_FALSE(content.chart.items.empty());
}

} // namespace
} // namespace orx::grilles
