#include "slots/SmallSlotResultsText.h"

#include "engine/SqliteProductData.h"
#include "slots/SlotCatalogue.h"
#include "slots/SmallSlotChart.h"
#include "slots/SmallSlotWindow.h"
#include "tests/support/ExampleProjects.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace orx::slots {
namespace {

std::string fileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A design of each supply mode: the classroom's ceiling diffusers in two
// rows 5 m apart for the ceiling modes, the shop's wall diffusers for the
// wall modes, cooled or heated as the mode requires.
model::DesignState scenario(int supply) {
    const bool wall = supply == kCoolingWall || supply == kHeatingWall;
    model::DesignState state = orx::testing::exampleProject(wall ? "slots-small-shop-heating.orx"
                                                                 : "slots-small-classroom.orx");
    if (!wall) {
        state.slot.nl = 2;
        state.slot.dl = 5.0;
        state.slot.X1 = state.slot.X2 = 2.0;
    }
    state.slot.supply = supply;
    state.tz = isHeatingMode(kSl10, supply) ? 303.0 : 289.0;
    if (supply == kTwoThirdsOneThird) {
        state.slot.nl = 1;
        state.slot.X1 = 4.0;
        state.slot.X2 = 5.0;
        state.slot.dl = 0.0;
    }
    if (supply == kCoolingWall) {
        state.slot.H = 2.2; // 0.8 m below the ceiling: a free jet
        state.slot.wallJetAngle = 10.0;
    }
    return state;
}

struct ModeCase {
    int supply;
    SmallSlotChartKind chart;
    std::vector<std::string> lines; // the beginnings of the jet lines, in order
};

// Every mode draws its chart and prints its own jet lines, for each model.
TEST(SmallSlotResultsText, EachModeDrawsItsChartAndPrintsItsLines) {
    const engine::SqliteProductData data(ORX_BUILD_DATA_DIR);
    const std::string between = "Mean air velocity between the diffusers at the distance H1";
    const std::string throws[] = {"Vertical throw of the diffuser : h1 = ",
                                  "Maximum throw of the diffuser : h1max = "};
    const std::vector<ModeCase> cases{
        {kOneSided,
         SmallSlotChartKind::ceilingCooling,
         {between, "Temperature quotient at the distance L=dl/2+H1"}},
        {kTwoSided,
         SmallSlotChartKind::ceilingCooling,
         {between, "Mean air velocity by the wall at the occupied zone level",
          "Mean air velocity by the wall at the floor level",
          "Temperature quotient at the distance L=dl/2+H1",
          "Temperature quotient at the distance L=X1+H1",
          "Temperature quotient at the distance "
          "L=X1+H"}},
        {kAlternateSided,
         SmallSlotChartKind::ceilingCooling,
         {between, "Mean air velocity by the wall at the occupied zone level"}},
        {kTwoThirdsOneThird,
         SmallSlotChartKind::asymmetric,
         {"Mean air velocity by the left wall at the occupied zone level",
          "Mean air velocity by the left wall at the floor level",
          "Mean air velocity by the right wall at the occupied zone level",
          "Mean air velocity by the right wall at the floor level",
          "Temperature quotient at the distance L=X1+H1",
          "Temperature quotient at the distance L=X1+H",
          "Temperature quotient at the distance L=X2+H1",
          "Temperature quotient at the distance L=X2+H"}},
        {kCoolingWall,
         SmallSlotChartKind::wallJet,
         {"Mean air velocity at the distance H1 ( H1=0.4m )",
          "Temperature quotient at the distance L ( L="}},
        {kHeatingVertical, SmallSlotChartKind::vertical, {throws[0], throws[1]}},
        {kHeatingTwoSided, SmallSlotChartKind::twoSided, {throws[0], throws[1]}},
        {kHeatingAlternateSided, SmallSlotChartKind::inclined, {throws[0], throws[1]}},
        {kHeatingWall, SmallSlotChartKind::wallHeating, {throws[0], throws[1]}},
    };
    for (const int type : {kSl10, kSl20, kSl30}) {
        for (const ModeCase& c : cases) {
            if (type == kSl30 && needsEvenSlots(kSl20, c.supply)) {
                continue; // SL-30 has one slot: no two-sided supply
            }
            model::DesignState state = scenario(c.supply);
            state.slot.type = type;
            state.slot.slotCount = type == kSl30 ? 0 : state.slot.slotCount;
            SmallSlotWindowContent content(state, data, model::NumberFormat('.'));
            const SmallSlotInputs in = content.inputs();
            EXPECT_EQ(smallSlotChartKind(in), c.chart) << type << " " << c.supply;
            EXPECT_FALSE(smallSlotJetPaths(in, data, 0.1).empty()) << type << " " << c.supply;
            const std::string text = content.results().text;
            std::size_t at = text.find("Diffuser air flow per meter");
            for (const std::string& line : c.lines) {
                const std::size_t found = text.find("\n" + line, at);
                EXPECT_NE(found, std::string::npos)
                    << type << " " << c.supply << ": " << line << "\n"
                    << text;
                at = found == std::string::npos ? at : found;
            }
            EXPECT_EQ(text.find("nan"), std::string::npos) << text;
        }
    }
}

// The Coanda wall jet clings to the ceiling and falls down the opposite
// wall; a heating design in a cooling mode draws nothing.
TEST(SmallSlotResultsText, WallJetNearTheCeilingClingsToIt) {
    const engine::SqliteProductData data(ORX_BUILD_DATA_DIR);
    model::DesignState state = scenario(kCoolingWall);
    state.slot.H = 2.8;
    SmallSlotWindowContent content(state, data, model::NumberFormat('.'));
    EXPECT_EQ(smallSlotChartKind(content.inputs()), SmallSlotChartKind::wallCoanda);
    EXPECT_FALSE(content.showsAngle());
    const std::string text = content.results().text;
    EXPECT_NE(text.find("\nMean air velocity by the wall at the occupied zone level ( L=9.2m ) : "
                        "vL = "),
              std::string::npos)
        << text;
    state.tz = 303.0;
    EXPECT_TRUE(content.chart().items.empty());
}

// The example projects print the Results text frozen beside them; its
// numbers were checked by tests/slots/check_small_examples.py.
TEST(SmallSlotResultsText, ExamplesPrintTheirFrozenText) {
    const engine::SqliteProductData data(ORX_BUILD_DATA_DIR);
    for (const std::string name : {"slots-small-classroom", "slots-small-shop-heating"}) {
        const model::DesignState state = orx::testing::exampleProject(name + ".orx");
        SmallSlotWindowContent content(state, data, model::NumberFormat('.'));
        EXPECT_EQ(content.results().text + "\n",
                  fileText(std::string(ORX_EXAMPLES_DIR "/") + name + ".slots.txt"))
            << name;
    }
}

TEST(SmallSlotResultsText, ReportCarriesTheSupplyAndTheResults) {
    const engine::SqliteProductData data(ORX_BUILD_DATA_DIR);
    const model::DesignState state = orx::testing::exampleProject("slots-small-shop-heating.orx");
    SmallSlotWindowContent content(state, data, model::NumberFormat(','));
    const std::vector<std::string> lines = content.report().lines();
    const auto has = [&lines](const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    };
    EXPECT_TRUE(has("Calculation results for heating :"));
    EXPECT_TRUE(has("Supply : Heating - Wall"));
    EXPECT_TRUE(has("Diffuser air flow rate : Vol = 40,0 l/sm   ( 144,0 m3/hm )"));
    EXPECT_TRUE(has("dl,db [ m ] :   Distance between the diffusers"));
    EXPECT_FALSE(has("Diffuser air flow per meter : Vol = 40,0 l/sm"));
}

} // namespace
} // namespace orx::slots
