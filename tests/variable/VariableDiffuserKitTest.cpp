#include "variable/VariableDiffuserKit.h"

#include "results/Report.h"
#include "tests/variable/VariableDiffuserFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string_view>

namespace orx::variable {
namespace {

using testing::VariableTables;

// An RX-80 125 below a 4 m ceiling; the fixture's tables give the throws.
model::DesignState smallRoom(double tzCelsius, double Vol) {
    model::DesignState state;
    state.spaceLength = 4;
    state.spaceWidth = 4;
    state.spaceHeight = 4;
    state.to = 22;
    state.tz = tzCelsius + 273;
    model::VariableDiffuserBlock& v = state.variable;
    v.Vol = Vol;
    v.H = 4;
    v.nl = v.nb = 1;
    v.X1 = v.X2 = v.X3 = v.X4 = 2;
    return state;
}

// The Results page of the variable diffuser window.
results::PageText resultsPage(const model::DesignState& state, const engine::ProductData& data,
                              const model::NumberFormat& format) {
    return variableWindowContent(state, data, format)->sheet().page();
}

bool contains(const std::string& text, const std::string& line) {
    return text.find(line) != std::string::npos;
}

// Ratio 0.2 / veff with veff = Vol / 12.27 l/s per m/s.
TEST(VariableResults, TheThrowIsPrintedInTheFormOfItsLength) {
    VariableTables tables;
    model::DesignState state = smallRoom(22, 0.2 / 0.05 * 12.27); // T = 8 at 0 K
    state.variable.angleCheck = 1;
    struct Case {
        double angle;
        const char* line;
    };
    // h1 = 8 (0.5 + 0.02 (angle - 30)): 4.0 m at 30 equals H, 4.8 m at 35 is above it.
    for (const Case& c : {Case{30, "\nThrow of the diffuser : h1 = 4.0 m"},
                          Case{35, "\nThrow of the diffuser : h1 > 4.0 m"}}) {
        state.variable.bladeAngle = c.angle;
        const std::string text = resultsPage(state, tables.data, model::NumberFormat()).text;
        EXPECT_TRUE(contains(text, c.line)) << text;
    }
    tables.add(kCoolingDatabase, "RX80125_1", 5, 10, [](int, int) { return 0.5; });
    const std::string text = resultsPage(state, tables.data, model::NumberFormat()).text;
    EXPECT_TRUE(contains(text, "\nThrow of the diffuser : h1 < 1.0 m")) << text;
}

TEST(VariableResults, AFailedSearchPrintsItsMessageInsteadOfTheAngleAndThrow) {
    const VariableTables tables;
    model::DesignState state = smallRoom(22, 0.2 / 0.05 * 12.27);
    state.variable.H = 3.5; // clearance 1.7 m: even 30 degrees throws 4 m
    const results::PageText page = resultsPage(state, tables.data, model::NumberFormat());
    const std::string message = statusMessage(kAngleOutsideTables, false);
    EXPECT_TRUE(contains(page.text, "\n" + message)) << page.text;
    EXPECT_FALSE(contains(page.text, "Angle of the vanes : "));
    EXPECT_FALSE(contains(page.text, "Throw of the diffuser"));
    EXPECT_FALSE(contains(page.text, "Pressure drop"));
    ASSERT_EQ(page.messages.size(), 1u);
    EXPECT_EQ(page.messages[0].text, message);
}

TEST(VariableResults, HeatingStatusFiveSaysNoSolutionAndLeavesTheThrowOut) {
    VariableTables tables;
    tables.add(kHeatingDatabase, "RX80125_3", 4, 8, [](int, int) { return 31.0; });
    model::DesignState state = smallRoom(27, 2.0 * 12.27);
    state.variable.angleCheck = 1;
    state.variable.bladeAngle = 60;
    const results::PageText page = resultsPage(state, tables.data, model::NumberFormat());
    EXPECT_TRUE(contains(page.text, "\nAngle of the vanes : Angle = 60 °")) << page.text;
    EXPECT_TRUE(contains(page.text, "\nNo solution was found for specified conditions."));
    EXPECT_FALSE(contains(page.text, "Throw of the diffuser"));
}

TEST(VariableResults, HeatingWithoutAFixedAngleUsesTheIsovelAndTellsAShortThrow) {
    const VariableTables tables;
    // veff 2 m/s, dtz 5 K: T = 6; h1 = 5.4 m at 90 degrees, the clearance is 2.2 m.
    model::DesignState state = smallRoom(27, 2.0 * 12.27);
    state.vH1 = 0.25;
    state.variable.H = 4;
    state.occupiedZoneHeight = 0.5; // clearance 3.5 m: 60 degrees throws 4.2, 50 throws 3.6
    results::PageText page = resultsPage(state, tables.data, model::NumberFormat());
    EXPECT_TRUE(
        contains(page.text, "\nPermissible mean air velocity in occupied zone : vH1 = 0.20 m/s"))
        << page.text;
    ASSERT_FALSE(page.messages.empty());
    EXPECT_EQ(page.messages[0].text, kHeatingIsovelMessage);

    // A fixed angle whose throw ends above the zone.
    state.variable.angleCheck = 1;
    state.variable.bladeAngle = 45; // 3.0 m
    page = resultsPage(state, tables.data, model::NumberFormat());
    EXPECT_TRUE(
        contains(page.text, "\nPermissible mean air velocity in occupied zone : vH1 = 0.25 m/s"));
    EXPECT_TRUE(contains(page.text, "\n   The throw length for heating might be too small !"))
        << page.text;
    EXPECT_EQ(page.messages.back().text, kShortHeatingThrowMessage);
}

TEST(VariableResults, AngleOfDtzListsEveryDifference) {
    const VariableTables tables;
    model::DesignState state = smallRoom(17, 0.2 / 0.05 * 12.27);
    state.variable.angleFromDtz = true;
    state.variable.H = 6.4; // clearance 4.6 m
    const std::string text = resultsPage(state, tables.data, model::NumberFormat()).text;
    EXPECT_TRUE(contains(text, "\nCooling :\nAngle( -1 °C ) = 32 °")) << text;
    EXPECT_TRUE(contains(text, "\nAngle( -15 °C ) = _")) << text;
}

TEST(VariableResults, NumbersTakeTheUsersSeparator) {
    const VariableTables tables;
    model::DesignState state = smallRoom(22, 0.2 / 0.05 * 12.27);
    state.variable.angleCheck = 1;
    const std::string text = resultsPage(state, tables.data, model::NumberFormat(',')).text;
    EXPECT_TRUE(contains(text, "vH1 = 0,20 m/s")) << text;
    EXPECT_TRUE(contains(text, "h1 = 4,0 m")) << text;
}

// The figure of the line of id that carries one (the last of a block).
std::optional<double> figureOf(const results::ResultSheet& sheet, std::string_view id) {
    std::optional<double> figure;
    for (const results::ResultLine& line : sheet.lines()) {
        if (line.id == id && line.figure) {
            figure = line.figure;
        }
    }
    return figure;
}

// An RX-80 125 at 20 l/s with its vanes at 40 degrees under a 20 m ceiling
// (a throw of 19.1 m): every operation of the page succeeds on the
// fixture's tables.
TEST(VariableSheet, TheReportsResultsAreTheSheetsLinesAndTheKeyFiguresTheirFigures) {
    const VariableTables tables;
    model::DesignState state = smallRoom(20, 20);
    state.spaceHeight = state.variable.H = 20;
    state.variable.angleCheck = 1;
    state.variable.bladeAngle = 40;
    const model::NumberFormat format(',');
    const auto window = variableWindowContent(state, tables.data, format);
    const results::ResultSheet sheet = window->sheet();

    std::vector<std::string> printed = sheet.texts("type");
    for (const std::vector<std::string>& block : {sheet.texts("Vol"), sheet.textsAfter("veff")}) {
        printed.insert(printed.end(), block.begin(), block.end());
    }
    EXPECT_EQ(window->kit().report(sheet).resultsLines, printed);

    const results::KeyFigures& f = sheet.figures;
    ASSERT_TRUE(f.throwCriterion && f.throwCriterion->h1 && f.dpt && f.LwA && f.LpA && f.NR)
        << sheet.text();
    EXPECT_FALSE(f.vH1);
    EXPECT_EQ(f.throwCriterion->h1, figureOf(sheet, "h1"));
    EXPECT_DOUBLE_EQ(f.throwCriterion->clearance, JetConditions::of(state).clearance());
    ASSERT_EQ(f.familyFigures.size(), 2u);
    EXPECT_EQ(f.familyFigures[0].value, figureOf(sheet, "angle"));
    EXPECT_EQ(f.familyFigures[0].value, 40.0);
    EXPECT_EQ(f.familyFigures[1].value, figureOf(sheet, "dtz"));
    EXPECT_EQ(f.dpt, figureOf(sheet, "dpt"));
    EXPECT_EQ(f.LwA, figureOf(sheet, "soundPower"));
    EXPECT_EQ(f.LpA, figureOf(sheet, "soundPressure"));
    EXPECT_EQ(f.errorLine, "");
    // The lines print those figures, in the user's number format.
    EXPECT_EQ(sheet.line("h1")->text,
              format.localize(model::formatTemplate("Throw of the diffuser : h1 = %1.1f m",
                                                    *f.throwCriterion->h1)));
    EXPECT_EQ(sheet.line("dpt")->text,
              format.localize(
                  model::formatTemplate("Pressure drop on the diffuser : dpt = %1.1f Pa", *f.dpt)));
}

// The message of a failed operation runs over two lines of the Results; the
// key figures give it whole and as its box tells it, in the program's own
// number format.
TEST(VariableSheet, AFailedOperationIsTheErrorLineWholeAndTheFiguresItPreventsAreMissing) {
    const VariableTables tables;
    model::DesignState state = smallRoom(22, 0.2 / 0.05 * 12.27);
    state.variable.H = 3.5;
    const model::NumberFormat format(',');
    const results::ResultSheet sheet = variableWindowContent(state, tables.data, format)->sheet();
    const std::string message = statusMessage(kAngleOutsideTables, false);
    EXPECT_EQ(sheet.figures.errorLine, message);
    EXPECT_EQ(sheet.texts("status"), results::splitLines(format.localize(message)));
    for (const results::ResultLine& line : sheet.lines()) {
        EXPECT_EQ(line.status == results::LineStatus::error, line.id == "status") << line.text;
    }
    ASSERT_TRUE(sheet.figures.throwCriterion);
    EXPECT_FALSE(sheet.figures.throwCriterion->h1);
    ASSERT_EQ(sheet.figures.familyFigures.size(), 2u);
    EXPECT_FALSE(sheet.figures.familyFigures[0].value);
    EXPECT_FALSE(sheet.figures.dpt || sheet.figures.LwA || sheet.figures.LpA);
}

} // namespace
} // namespace orx::variable

namespace orx::variable {
namespace {

TEST(VariableReport, PrintsThePlanTheCombinedDefinitionsAndTheResultsAfterTheVelocity) {
    const testing::VariableTables tables;
    model::DesignState state = smallRoom(17, 0.2 / 0.05 * 12.27);
    state.variable.angleFromDtz = true;
    state.variable.H = 6.4;
    const auto window = variableWindowContent(state, tables.data, model::NumberFormat());
    const results::ReportContent content = window->kit().report(window->sheet());
    EXPECT_EQ(content.placementHeading, "Placement of diffusers :");
    EXPECT_FALSE(content.placementPlan.items.empty());
    EXPECT_FALSE(content.chart.items.empty());
    ASSERT_GE(content.definitions.size(), 4u);
    EXPECT_EQ(content.definitions[2], "dl,db [ m ] :   Distance between the diffusers");
    EXPECT_EQ(content.definitions[3],
              "X1,X2,X3,X4 [ m ] :   Distance between the diffuser and the wall");
    EXPECT_EQ(content.definitions.back(), "dpt [ Pa ] :   Pressure drop at the diffuser");
    EXPECT_EQ(content.resultsHeading, "Calculation results for cooling :");
    ASSERT_GE(content.resultsLines.size(), 3u);
    EXPECT_EQ(content.resultsLines[0], "Diffuser type : RX-80 125");
    EXPECT_EQ(content.resultsLines[1], "Diffuser air flow rate : Vol = 49.1 l/s   ( 176.7 m3/h )");
    EXPECT_EQ(content.resultsLines[2], "Installation height of the diffuser : H = 6.4 m");
    // The fifteen angles of the list go three to a printed line.
    EXPECT_NE(std::find(content.resultsLines.begin(), content.resultsLines.end(),
                        "Angle( -1 °C ) = 32 °   Angle( -2 °C ) = 30 °   Angle( -3 °C ) = _"),
              content.resultsLines.end());
}

} // namespace
} // namespace orx::variable
