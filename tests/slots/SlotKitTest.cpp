#include "slots/SlotKit.h"

#include "engine/SqliteProductData.h"
#include "model/PhysicalConstants.h"
#include "slots/SlotCatalogue.h"
#include "tests/support/ExampleProjects.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orx::slots {
namespace {

// The open-plan office of the examples laid out in three rows of two SL-40/2,
// 4 m apart and 2 m from the end walls, two-sided cooling: rows close enough
// to the walls and to each other for every line of every mode.
model::DesignState office() {
    model::DesignState state = orx::testing::exampleProject("slots-open-plan-office.orx");
    state.slot.slotCount = 1;
    state.slot.length = 1.5;
    state.slot.nl = 3;
    state.slot.dl = 4.0;
    state.slot.X1 = state.slot.X2 = 2.0;
    state.slot.nb = 2;
    state.slot.db = 2.0;
    state.slot.X3 = state.slot.X4 = 1.5;
    state.slot.Vol = 42.67;
    return state;
}

std::vector<std::string> labels(const model::DesignState& state) {
    std::vector<std::string> result;
    for (const JetLine& line : slotJetLines(slotJetInputs(state), slotJetFunctions(state.slot.type),
                                            model::NumberFormat('.'))) {
        result.push_back(line.label);
    }
    return result;
}

// Which lines each supply mode prints, in the order of the page: the
// velocities, then the temperatures.
TEST(SlotKit, PrintsTheLinesOfTheSupplyMode) {
    struct Case {
        int supply;
        int nl;
        int jetSide;
        std::vector<std::string> labels;
    };
    const std::string between =
        "\nMean air velocity between the diffusers at the distance H1 ( H1=1.2m ) : vH1";
    const std::string betweenT = "\nTemperature quotient at the distance L=dl/2+H1 ( L=3.2m ) : "
                                 "dtL/dtz";
    const std::vector<std::string> walls{
        "\nMean air velocity by the left wall at the occupied zone level ( L=3.2m ) : vL",
        "\nMean air velocity by the left wall at the floor level ( L=5.0m ) : vL",
        "\nMean air velocity by the right wall at the occupied zone level ( L=3.2m ) : vL",
        "\nMean air velocity by the right wall at the floor level ( L=5.0m ) : vL",
        "\nTemperature quotient at the distance L=X1+H1 ( L=3.2m ) : dtL/dtz",
        "\nTemperature quotient at the distance L=X1+H ( L=5.0m ) : dtL/dtz",
        "\nTemperature quotient at the distance L=X2+H1 ( L=3.2m ) : dtL/dtz",
        "\nTemperature quotient at the distance L=X2+H ( L=5.0m ) : dtL/dtz"};
    std::vector<std::string> withBetween = walls;
    withBetween.insert(withBetween.begin() + 4, betweenT);
    withBetween.insert(withBetween.begin(), between);
    const std::vector<Case> cases{
        {kOneSided,
         1,
         1,
         {"\nMean air velocity by the wall at the occupied zone level ( L=3.2m ) : vL",
          "\nMean air velocity by the wall at the floor level ( L=5.0m ) : vL",
          "\nTemperature quotient at the distance L=X2+H1 ( L=3.2m ) : dtL/dtz",
          "\nTemperature quotient at the distance L=X2+H ( L=5.0m ) : dtL/dtz"}},
        {kOneSided, 2, 1, {between, betweenT}},
        {kOneSided, 2, 0, walls},
        {kOneSided, 3, 0, {}},
        {kTwoSided, 1, 0, walls},
        {kTwoSided, 3, 0, withBetween},
        {kAlternateSided, 3, 0, withBetween},
        {kAsymmetrical, 1, 0, walls},
    };
    for (const Case& c : cases) {
        model::DesignState state = office();
        state.slot.supply = c.supply;
        state.slot.nl = c.nl;
        state.slot.jetSide = c.jetSide;
        EXPECT_EQ(labels(state), c.labels) << "mode " << c.supply << ", nl " << c.nl;
    }
    model::DesignState heating = office();
    heating.slot.supply = kLargeHeatingVertical;
    heating.tz = 305;
    EXPECT_EQ(labels(heating),
              (std::vector<std::string>{
                  "\nMean air velocity at the occupied zone level ( H1=1.2m ) : vH1",
                  "\nMean air velocity at the floor level ( H1=3.0m ) : vH1",
                  "\nTemperature quotient at the occupied zone level ( L=1.2m ) : dtL/dtz",
                  "\nTemperature quotient at the floor level ( L=3.0m ) : dtL/dtz"}));
}

// A wall path beyond 10 m leaves its velocity line out; supply air that is
// not colder leaves every temperature line out.
TEST(SlotKit, LeavesOutTheLinesWhoseFunctionIsNotValid) {
    model::DesignState state = office();
    state.slot.X2 = 7.5;
    std::vector<std::string> printed = labels(state);
    EXPECT_EQ(
        std::count(printed.begin(), printed.end(),
                   "\nMean air velocity by the right wall at the floor level ( L=10.5m ) : vL"),
        0);
    EXPECT_EQ(std::count(printed.begin(), printed.end(),
                         "\nMean air velocity by the right wall at the occupied zone level ( "
                         "L=8.7m ) : vL"),
              1);
    state = office();
    state.tz = state.to + 273.0;
    printed = labels(state);
    EXPECT_EQ(printed.size(), 5u);
}

// A point outside the range of the model keeps its line's label and says so
// in place of the number; a slow one is printed in its "< 0.10" form; the
// numbers take the user's decimal separator.
TEST(SlotKit, SaysWhereAPointLiesOutsideTheModelsRange) {
    const engine::SqliteProductData data(ORX_BUILD_DATA_DIR);
    model::DesignState state = office();
    state.slot.supply = kLargeHeatingVertical;
    state.tz = 305;
    state.occupiedZoneHeight = 2.999;
    const std::string text =
        slotWindowContent(state, data, model::NumberFormat(','))->sheet().text();
    EXPECT_NE(text.find("\nMean air velocity at the occupied zone level ( H1=0,0m ) : vH1 - the "
                        "point lies outside the model's range\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\nMean air velocity at the floor level ( H1=3,0m ) : vH1 < 0,10 m/s"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_NE(text.find("\nDiffuser air flow per meter : Vol = 42,7 l/sm"), std::string::npos);
}

// The highest figure of the lines of id, as the key figures take it: a jet
// come to rest counts as still air.
std::optional<double> highestFigure(const results::ResultSheet& sheet, std::string_view id) {
    std::optional<double> highest;
    for (const results::ResultLine& line : sheet.lines()) {
        if (line.id == id && line.figure) {
            highest = std::max(highest.value_or(0.0), std::max(*line.figure, 0.0));
        }
    }
    return highest;
}

// The printed results are the sheet's lines, taken by id: the type line,
// the air flow in both units, then every line after the air flow per metre;
// the diffuser block prints the sheet's supply line. The key figures are the
// figures of the lines that print them.
TEST(SlotKit, ReportAndKeyFiguresAreTheSheetsLines) {
    const engine::SqliteProductData data(ORX_BUILD_DATA_DIR);
    for (const char* project : {"slots-open-plan-office.orx", "slots-shop-window.orx"}) {
        SCOPED_TRACE(project);
        const model::DesignState state = orx::testing::exampleProject(project);
        const model::NumberFormat format(',');
        const auto window = slotWindowContent(state, data, format);
        const results::ResultSheet sheet = window->sheet();
        const results::ReportContent report = window->kit().report(sheet);

        std::vector<std::string> printed{
            sheet.line("type")->text,
            format.localize(model::formatTemplate(
                "Diffuser air flow rate : Vol = %1.1f l/sm   ( %1.1f m3/hm )", state.slot.Vol,
                state.slot.Vol * model::kCubicMetresPerHourPerLitrePerSecond))};
        const std::vector<std::string> after = sheet.textsAfter("Vol");
        printed.insert(printed.end(), after.begin(), after.end());
        EXPECT_EQ(report.resultsLines, printed);
        ASSERT_FALSE(after.empty());
        EXPECT_EQ(after.front(), sheet.line(kOccupiedZoneVelocityLine)->text);
        EXPECT_EQ(after.back(), sheet.texts("soundPressure").back());
        EXPECT_EQ(report.terminalLines.front(), sheet.line("supply")->text);

        const results::KeyFigures& f = sheet.figures;
        EXPECT_EQ(f.vH1, highestFigure(sheet, kOccupiedZoneVelocityLine));
        ASSERT_EQ(f.familyFigures.size(), 2u);
        EXPECT_EQ(f.familyFigures[0].value, highestFigure(sheet, kFloorVelocityLine));
        EXPECT_EQ(f.familyFigures[1].value, sheet.line("dtz")->figure);
        EXPECT_EQ(f.dpt, sheet.line("dpt")->figure);
        ASSERT_TRUE(f.dpt && f.LwA && f.LpA && f.NR);
        EXPECT_TRUE(sheet.line("dpt")->text.ends_with(
            format.localize(model::formatTemplate("dpt = %1.1f Pa", *f.dpt))));
        const std::string power = sheet.texts("soundPower").back();
        EXPECT_NE(power.find(model::formatTemplate("LwA = %1.0f dB(A)", *f.LwA)), std::string::npos)
            << power;
        const std::string pressure = sheet.texts("soundPressure").back();
        EXPECT_TRUE(pressure.ends_with(
            format.localize(model::formatTemplate("LpA = %1.1f dB(A)   NR = %d", *f.LpA, *f.NR))))
            << pressure;
        EXPECT_EQ(f.errorLine, "");
    }
}

// A velocity outside the model's range stands in place of its figure: it is
// the key figures' error line, and vH1 is not given.
TEST(SlotKit, AVelocityOutsideTheRangeIsTheErrorLine) {
    const engine::SqliteProductData data(ORX_BUILD_DATA_DIR);
    model::DesignState state = office();
    state.slot.supply = kLargeHeatingVertical;
    state.tz = 305;
    state.occupiedZoneHeight = 2.999;
    const results::ResultSheet sheet =
        slotWindowContent(state, data, model::NumberFormat('.'))->sheet();
    const results::ResultLine* outside = sheet.line(kOccupiedZoneVelocityLine);
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->status, results::LineStatus::error);
    EXPECT_EQ(sheet.figures.errorLine, outside->text);
    EXPECT_TRUE(outside->text.ends_with(kOutsideModelRange));
    EXPECT_FALSE(sheet.figures.vH1);
}

TEST(SlotKit, DefinitionsListThePlacementUnderItsHeading) {
    const std::string text = slotDefinitionsText();
    EXPECT_EQ(text.substr(0, text.find('\n')),
              "Vol [ l/sm ] :   Air flow rate at the diffuser per meter");
    EXPECT_NE(text.find("dpt [ Pa ] :   Pressure drop at the diffuser\n\nPlacement :\ndl [ m ] :"),
              std::string::npos);
    EXPECT_EQ(text.substr(text.rfind('\n') + 1),
              "nb [  ] :   Number of diffusers along broad side of the space");
}

} // namespace
} // namespace orx::slots
