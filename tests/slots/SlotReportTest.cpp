#include "engine/SqliteProductData.h"
#include "slots/SlotKit.h"
#include "tests/support/ExampleProjects.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orx::slots {
namespace {

// The printed page of the heated shop window: the definitions without their
// placement part and with the distances combined, the diffuser block, and the
// results from the type line on with the air flow in both units.
TEST(SlotReport, PrintsTheDefinitionsDiffuserAndResultsBlocks) {
    const model::DesignState state = orx::testing::exampleProject("slots-shop-window.orx");
    const engine::SqliteProductData data(ORX_BUILD_DATA_DIR);
    const model::NumberFormat format('.');
    const auto window = slotWindowContent(state, data, format);
    const results::ReportContent content = window->kit().report(window->sheet());

    ASSERT_GE(content.definitions.size(), 3u);
    EXPECT_EQ(content.definitions[1], "dl,db [ m ] :   Distance between the diffusers");
    EXPECT_EQ(content.definitions[2],
              "X1,X2,X3,X4 [ m ] :   Distance between the diffuser and the wall");
    EXPECT_EQ(content.definitions.back(), "dpt [ Pa ] :   Pressure drop at the diffuser");
    EXPECT_EQ(content.terminalHeading, "Diffuser :");
    EXPECT_EQ(content.terminalLines,
              (std::vector<std::string>{"Supply : Heating - Vertical", "length = 1.8 m"}));
    EXPECT_EQ(content.resultsHeading, "Calculation results for heating :");
    ASSERT_GE(content.resultsLines.size(), 3u);
    EXPECT_EQ(content.resultsLines[0], "Diffuser type : SL-50/2");
    EXPECT_EQ(content.resultsLines[1],
              "Diffuser air flow rate : Vol = 44.4 l/sm   ( 160.0 m3/hm )");
    EXPECT_EQ(content.resultsLines[2],
              "Mean air velocity at the occupied zone level ( H1=1.7m ) : vH1 = 0.17 m/s");
    EXPECT_EQ(content.resultsLines.back().substr(0, 6), "Lp2000");
    EXPECT_EQ(content.placementHeading, "Placement of diffusers :");
    EXPECT_EQ(std::count(content.placementLines.begin(), content.placementLines.end(), "nb = 6"),
              1);
    EXPECT_FALSE(content.chart.items.empty());
    EXPECT_FALSE(content.placementPlan.items.empty());
}

} // namespace
} // namespace orx::slots
