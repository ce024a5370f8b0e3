#include "results/JetChart.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace orx::results {
namespace {

std::vector<double> velocitiesOf(const std::vector<JetBoundary>& boundaries) {
    std::vector<double> velocities;
    for (const JetBoundary& boundary : boundaries) {
        velocities.push_back(boundary.velocity);
    }
    return velocities;
}

std::vector<const Polyline*> roomLines(const Drawing& drawing, std::size_t from) {
    std::vector<const Polyline*> lines;
    for (std::size_t i = from; i < drawing.items.size(); ++i) {
        if (const auto* line = std::get_if<Polyline>(&drawing.items[i])) {
            if (line->space == Space::room) {
                lines.push_back(line);
            }
        }
    }
    return lines;
}

ElevationChart classroomChart() {
    return elevationChart({8.0, 3.0, 1.8}, model::NumberFormat('.'));
}

// A jet blown level along the middle of the room from the left wall, slowing
// down with its path length as a free jet does.
JetPath levelJet(double length) {
    JetPath path;
    for (double x = 0.05; x <= length; x += 0.05) {
        path.sections.push_back({{x, 1.5}, 0.2 * x, 0.5 / x});
    }
    return path;
}

TEST(MarkedChart, KeepMarkHandsOverTheDrawingAndSetsOrClearsTheMark) {
    bool mark = true;
    MarkedChart unmarked{classroomChart().drawing, false};
    const std::size_t items = unmarked.drawing.items.size();
    ASSERT_GT(items, 0u);
    EXPECT_EQ(keepMark(std::move(unmarked), mark).items.size(), items);
    EXPECT_FALSE(mark);
    EXPECT_TRUE(keepMark({Drawing{}, true}, mark).items.empty());
    EXPECT_TRUE(mark);
}

TEST(JetBoundaries, HoldTheReferencesAndThePermissibleVelocitySlowestFirst) {
    const model::NumberFormat format('.');
    const JetBoundary red = permissibleBoundary(0.0, colours::red, 2.0, format);
    struct Case {
        const char* name;
        std::vector<double> references;
        double permissible;
        SharedReference shared;
        std::vector<double> velocities;
        std::vector<std::string> legends;
    };
    const Case cases[] = {
        {"faster than both",
         {0.2, 0.1},
         0.25,
         SharedReference::drawnAsPermissible,
         {0.1, 0.2, 0.25},
         {"0.1 m/s", "0.2 m/s", "permissible 0.25 m/s"}},
        {"between them",
         {0.2, 0.1},
         0.15,
         SharedReference::drawnAsPermissible,
         {0.1, 0.15, 0.2},
         {"0.1 m/s", "permissible 0.15 m/s", "0.2 m/s"}},
        {"one of them",
         {0.2, 0.1},
         0.2,
         SharedReference::drawnAsPermissible,
         {0.1, 0.2},
         {"0.1 m/s", "permissible 0.20 m/s"}},
        {"none set", {0.2, 0.1}, 0.0, SharedReference::drawnAsPermissible, {0.1, 0.2}, {}},
        {"the reach kept", {0.1}, 0.1, SharedReference::drawnAsReference, {0.1}, {"0.1 m/s"}},
        {"beside the reach",
         {0.1},
         0.3,
         SharedReference::drawnAsReference,
         {0.1, 0.3},
         {"0.1 m/s", "permissible 0.30 m/s"}},
    };
    for (const Case& c : cases) {
        const auto boundaries = jetBoundaries(c.references, c.permissible, red, c.shared, format);
        EXPECT_EQ(velocitiesOf(boundaries), c.velocities) << c.name;
        for (std::size_t i = 0; i < c.legends.size() && i < boundaries.size(); ++i) {
            EXPECT_EQ(boundaries[i].legend, c.legends[i]) << c.name;
            const bool permissible = c.legends[i].starts_with("permissible");
            EXPECT_EQ(boundaries[i].colour, permissible ? colours::red : colours::blue) << c.name;
        }
    }
}

TEST(JetBoundaries, OfFreeJetsAreTheInnerOneTheReachAndThePermissibleInRed) {
    const model::NumberFormat format('.');
    const auto boundaries = freeJetBoundaries(0.2, format);
    ASSERT_EQ(velocitiesOf(boundaries), (std::vector<double>{0.1, 0.2}));
    EXPECT_EQ(boundaries[1].colour, colours::red);
    EXPECT_EQ(boundaries[1].width, 2.0);
    EXPECT_EQ(boundaries[1].legend, "permissible 0.20 m/s");
    EXPECT_EQ(velocitiesOf(freeJetBoundaries(0.3, format)), (std::vector<double>{0.1, 0.2, 0.3}));
}

TEST(JetBoundaries, DrawTheReachDashedAndTheInnerBoundarySolid) {
    const model::NumberFormat comma(',');
    const JetBoundary reach = referenceBoundary(kReachVelocity, comma);
    EXPECT_EQ(reach.style, LineStyle::dashed);
    EXPECT_EQ(reach.width, 1.3);
    EXPECT_EQ(reach.legend, "0,1 m/s");
    const JetBoundary inner = referenceBoundary(0.2, comma);
    EXPECT_EQ(inner.style, LineStyle::solid);
    EXPECT_EQ(inner.width, 1.6);
    const JetBoundary permissible = permissibleBoundary(0.25, colours::blue, 1.8, comma);
    EXPECT_EQ(permissible.legend, "permissible 0,25 m/s");
    EXPECT_EQ(permissible.style, LineStyle::solid);
    EXPECT_EQ(permissible.width, 1.8);
}

TEST(JetChartKey, ListsTheCentreLineThenTheBoundariesInTheOrderAsked) {
    const model::NumberFormat format('.');
    const auto boundaries =
        jetBoundaries({0.2, 0.1}, 0.25, permissibleBoundary(0.0, colours::red, 2.0, format),
                      SharedReference::drawnAsPermissible, format);
    const LegendEntry fountain{colours::red, LineStyle::dashed, 1.4, "fountain"};
    struct Case {
        KeyOrder order;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {KeyOrder::fastestFirst,
         {"centre line", "permissible 0.25 m/s", "0.2 m/s", "0.1 m/s", "fountain"}},
        {KeyOrder::slowestFirst,
         {"centre line", "0.1 m/s", "0.2 m/s", "permissible 0.25 m/s", "fountain"}},
    };
    for (const Case& c : cases) {
        ElevationChart chart = classroomChart();
        const std::size_t before = chart.drawing.texts().size();
        addJetLegend(chart, boundaries, c.order, {fountain});
        const auto texts = chart.drawing.texts();
        EXPECT_EQ(std::vector<std::string>(texts.begin() + static_cast<std::ptrdiff_t>(before),
                                           texts.end()),
                  c.texts);
    }
}

TEST(JetChartHeading, GivesTheVolumeInItsUnitTheTemperatureDifferenceAndMore) {
    model::DesignState state;
    state.to = 24.0;
    state.tz = 273.0 + 18.0;
    ElevationChart chart = classroomChart();
    const std::size_t before = chart.drawing.texts().size();
    addSupplyHeading(chart, model::NumberFormat(','), 12.34, "l/sm", state, {{"angle = 30 °"}});
    const auto texts = chart.drawing.texts();
    ASSERT_EQ(texts.size(), before + 3);
    EXPECT_EQ(texts[before], "Vol = 12,3 l/sm");
    EXPECT_EQ(texts[before + 1], "dtz = -6,0 K");
    EXPECT_EQ(texts[before + 2], "angle = 30 °");
}

TEST(JetChartField, SamplesEveryThreePixelsOverThePartOfTheRoomAsked) {
    const ElevationChart chart = classroomChart();
    const ScalarGrid whole = fieldGrid(chart, chart.room);
    Box half = chart.room;
    half.xMax = 0.5 * chart.room.xMax;
    const ScalarGrid left = fieldGrid(chart, half);
    EXPECT_NEAR(whole.dx() * chart.drawing.viewport.xScale(), 3.0, 0.1);
    EXPECT_NEAR(whole.dz() * chart.drawing.viewport.zScale(), 3.0, 0.1);
    EXPECT_NEAR(left.columns(), 0.5 * whole.columns(), 1.0);
    EXPECT_EQ(left.rows(), whole.rows());
    EXPECT_DOUBLE_EQ(sectionSpacing(whole), 0.5 * std::min(whole.dx(), whole.dz()));
}

TEST(JetChartBoundaries, TraceEachBoundaryAndMirrorThemAboutTheAxis) {
    const model::NumberFormat format('.');
    const std::vector<JetBoundary> boundaries{referenceBoundary(kReachVelocity, format),
                                              referenceBoundary(0.2, format)};
    const JetPath jet = levelJet(4.0);

    ElevationChart plain = classroomChart();
    const std::size_t before = plain.drawing.items.size();
    drawJetBoundaries(plain, fieldGrid(plain, plain.room), {jet, JetPath{}}, boundaries);
    const auto lines = roomLines(plain.drawing, before);
    ASSERT_FALSE(lines.empty());
    double reach = 0.0;
    double inner = 0.0;
    for (const Polyline* line : lines) {
        double& end = line->style == LineStyle::dashed ? reach : inner;
        for (const Point& p : line->points) {
            end = std::max(end, p.x);
        }
    }
    // Each boundary ends a little beyond the last section faster than it:
    // the 0.1 m/s one past the end of the path, the 0.2 m/s one at 2.5 m.
    EXPECT_GT(reach, 4.0);
    EXPECT_LT(reach, 4.5);
    EXPECT_GT(inner, 2.5);
    EXPECT_LT(inner, 3.0);

    ElevationChart mirrored = classroomChart();
    Box half = mirrored.room;
    half.xMax = 4.0;
    drawJetBoundaries(mirrored, fieldGrid(mirrored, half), {jet}, boundaries, 0.04, 4.0);
    double right = 0.0;
    for (const Polyline* line : roomLines(mirrored.drawing, before)) {
        for (const Point& p : line->points) {
            right = std::max(right, p.x);
        }
    }
    EXPECT_GT(right, 7.0);
}

TEST(JetChartCentreLine, DrawsItsMirrorImageFirst) {
    ElevationChart chart = classroomChart();
    const std::size_t before = chart.drawing.items.size();
    addCentreLine(chart, {{1.0, 1.5}, {3.0, 1.0}}, 4.0);
    const auto lines = roomLines(chart.drawing, before);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->points, (std::vector<Point>{{7.0, 1.5}, {5.0, 1.0}}));
    EXPECT_EQ(lines[1]->points, (std::vector<Point>{{1.0, 1.5}, {3.0, 1.0}}));
    for (const Polyline* line : lines) {
        EXPECT_EQ(line->colour, colours::maroon);
        EXPECT_EQ(line->style, LineStyle::dashDot);
    }
    // Without corners the centre line is the path itself.
    const JetPath jet = levelJet(1.0);
    EXPECT_EQ(centreLine(jet, kReachVelocity).size(), jet.sections.size());
}

} // namespace
} // namespace orx::results
