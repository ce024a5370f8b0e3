#include "slots/SlotResultsText.h"

#include "engine/SqliteProductData.h"
#include "slots/SlotCatalogue.h"
#include "tests/support/ExampleProjects.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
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
    for (const JetLine& line : slotJetLines(state, model::NumberFormat('.'))) {
        result.push_back(line.label);
    }
    return result;
}

// Which lines each supply mode prints, in the order of the page: the
// velocities, then the temperatures.
TEST(SlotResultsText, PrintsTheLinesOfTheSupplyMode) {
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
TEST(SlotResultsText, LeavesOutTheLinesWhoseFunctionIsNotValid) {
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
TEST(SlotResultsText, SaysWhereAPointLiesOutsideTheModelsRange) {
    const engine::SqliteProductData data(ORX_BUILD_DATA_DIR);
    model::DesignState state = office();
    state.slot.supply = kLargeHeatingVertical;
    state.tz = 305;
    state.occupiedZoneHeight = 2.999;
    const std::string text = slotResultsText(state, data, model::NumberFormat(',')).text;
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

TEST(SlotResultsText, DefinitionsListThePlacementUnderItsHeading) {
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
