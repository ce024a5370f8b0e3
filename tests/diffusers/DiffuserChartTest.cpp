#include "diffusers/DiffuserChart.h"

#include "diffusers/DiffuserCatalogue.h"
#include "diffusers/DiffuserKit.h"
#include "engine/SqliteProductData.h"
#include "tests/support/ExampleProjects.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace orx::diffusers {
namespace {

using orx::testing::exampleProject;
namespace colours = results::colours;

int diffusersDrawn(const results::Drawing& drawing) {
    return static_cast<int>(
        std::count_if(drawing.items.begin(), drawing.items.end(), [](const results::Item& item) {
            const auto* r = std::get_if<results::Rectangle>(&item);
            return r && r->fill == colours::red;
        }));
}

bool everyPointFinite(const results::Drawing& drawing) {
    return std::all_of(drawing.items.begin(), drawing.items.end(), [](const results::Item& item) {
        if (const auto* line = std::get_if<results::Polyline>(&item)) {
            return std::all_of(line->points.begin(), line->points.end(), [](results::Point p) {
                return std::isfinite(p.x) && std::isfinite(p.z);
            });
        }
        return true;
    });
}

bool hasText(const results::Drawing& drawing, const std::string& text) {
    const auto texts = drawing.texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(DiffuserChart, ShowsTheDiffusersTheirJetsAndTheEvaluatedPoints) {
    const model::DesignState meeting = exampleProject("diffusers-meeting-room.orx");
    const results::Drawing chart = diffuserChart(meeting, model::NumberFormat('.'));
    EXPECT_EQ(diffusersDrawn(chart), 2);
    EXPECT_TRUE(everyPointFinite(chart));
    // The values of the Results page at their points.
    EXPECT_TRUE(hasText(chart, "vH1 = 0.13 m/s"));
    EXPECT_TRUE(hasText(chart, "vL = 0.18 m/s"));
    EXPECT_TRUE(hasText(chart, "vL = 0.11 m/s"));
    EXPECT_TRUE(hasText(chart, "Vol = 50.0 l/s"));
    // The permissible boundary and the 0.1 m/s one are drawn.
    const auto boundaries =
        std::count_if(chart.items.begin(), chart.items.end(), [](const results::Item& item) {
            const auto* line = std::get_if<results::Polyline>(&item);
            return line && line->colour == colours::red && line->points.size() > 10;
        });
    EXPECT_GT(boundaries, 0);

    const model::DesignState office = exampleProject("diffusers-office.orx");
    const results::Drawing comma = diffuserChart(office, model::NumberFormat(','));
    EXPECT_TRUE(hasText(comma, "vH1 = 0,13 m/s"));
    EXPECT_TRUE(everyPointFinite(comma));
}

TEST(DiffuserChart, DrawsASingleDiffuserAndNothingInASpaceWithoutSize) {
    model::DesignState state = exampleProject("diffusers-office.orx");
    state.diffuser.nl = 1;
    state.diffuser.X1 = state.diffuser.X2 = 0.5 * state.spaceLength;
    state.diffuser.dl = 0.0;
    const results::Drawing single = diffuserChart(state, model::NumberFormat('.'));
    EXPECT_EQ(diffusersDrawn(single), 1);
    EXPECT_TRUE(everyPointFinite(single));
    EXPECT_FALSE(hasText(single, "vH1 = 0.13 m/s"));
    state.spaceLength = 0.0;
    EXPECT_TRUE(diffuserChart(state, model::NumberFormat('.')).items.empty());
}

TEST(DiffuserReport, PrintsThePlanTheDiffuserAndTheResults) {
    const engine::SqliteProductData data(ORX_BUILD_DATA_DIR);
    const model::DesignState meeting = exampleProject("diffusers-meeting-room.orx");
    const results::ReportPage page =
        diffuserWindowContent(meeting, data, model::NumberFormat('.'))->report();
    const std::vector<std::string> lines = page.lines();
    const auto at = [&lines](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    const auto size = static_cast<long>(lines.size());
    for (const char* line :
         {"Placement of diffusers :", "Diffuser :", "CQ-10 SQUARE DIFFUSER 2", "Register : J1",
          "dl,db [ m ] :   Distance between the diffusers", "nl = 2", "X2 = 1.80 m",
          "Calculation results for cooling :", "Diffuser type : CQ-10 2"}) {
        EXPECT_LT(at(line), size) << line;
    }
    // The results from the air flow on, after the type line.
    EXPECT_EQ(at("Diffuser air flow rate : Vol = 50.0 l/s   ( 180.0 m3/h )"),
              at("Diffuser type : CQ-10 2") + 1);
    EXPECT_LT(at("Room reverberation time : rt = 0.7 s"), size);
    // The window's placement definitions stay off the page.
    EXPECT_EQ(at("X1 [ m ] :   Distance from the left wall"), size);
    EXPECT_FALSE(page.chart.items.empty());
    EXPECT_FALSE(page.placementPlan.items.empty());
}

TEST(DiffuserWindow, OnlyTheTableModelsHaveNoChart) {
    const engine::SqliteProductData data(ORX_BUILD_DATA_DIR);
    model::DesignState state = exampleProject("diffusers-office.orx");
    EXPECT_TRUE(diffuserWindowContent(state, data, model::NumberFormat('.'))->hasChart());
    for (const int table : {kRx20, kRx40, kRx50, kRx60}) {
        state.diffuser.type = table;
        EXPECT_FALSE(diffuserWindowContent(state, data, model::NumberFormat('.'))->hasChart())
            << table;
    }
}

// What the chart menu's "Point of Separation for Cooling" says.
std::optional<std::string> separationPointMessage(const model::DesignState& state,
                                                  const engine::ProductData& data,
                                                  const model::NumberFormat& format) {
    const std::vector<results::ChartMenuItem> menu =
        diffuserWindowContent(state, data, format)->chartMenu();
    const auto item = std::find_if(menu.begin(), menu.end(), [](const auto& item) {
        return item.caption == "Point of Separation for Cooling";
    });
    return item == menu.end() ? std::nullopt : item->message;
}

TEST(DiffuserWindow, TheSeparationPointIsToldForACooledRegressionJet) {
    const engine::SqliteProductData data(ORX_BUILD_DATA_DIR);
    model::DesignState office = exampleProject("diffusers-office.orx");
    const auto message = separationPointMessage(office, data, model::NumberFormat(','));
    ASSERT_TRUE(message);
    EXPECT_EQ(
        message->substr(0, message->find('\n')),
        "Estimated separation point of a cooled jet from a ceiling occurs at distance 1,6 m !");
    office.tz = office.to + 273 + 2.0;
    EXPECT_FALSE(separationPointMessage(office, data, model::NumberFormat('.')));
    const model::DesignState meeting = exampleProject("diffusers-meeting-room.orx");
    EXPECT_FALSE(separationPointMessage(meeting, data, model::NumberFormat('.')));
}

} // namespace
} // namespace orx::diffusers
