#include "results/ElevationChart.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace orx::results {
namespace {

bool hasText(const Drawing& drawing, const std::string& text) {
    const auto texts = drawing.texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(ElevationChart, KeepsTheSectionInThePlotAndLimitsTheStretch) {
    struct Case {
        const char* name;
        SpaceSection section;
        double stretch; // vertical over horizontal scale
    };
    const Case cases[] = {
        {"classroom", {8.0, 3.0, 1.8}, 1.0},
        {"long hall", {30.0, 3.0, 1.8}, kMaxExaggeration},
        {"tall hall", {6.0, 12.0, 1.8}, 1.0},
    };
    for (const Case& c : cases) {
        const Viewport viewport =
            elevationChart(c.section, model::NumberFormat('.')).drawing.viewport;
        EXPECT_GE(viewport.left, 60.0) << c.name;
        EXPECT_LE(viewport.left + viewport.width, kChartImage.width - 90.0) << c.name;
        EXPECT_GE(viewport.top, 70.0) << c.name;
        EXPECT_LE(viewport.top + viewport.height, kChartImage.height - 40.0) << c.name;
        const double stretch = viewport.zScale() / viewport.xScale();
        if (c.stretch == 1.0) {
            EXPECT_GE(stretch, 1.0 - 1e-9) << c.name;
            EXPECT_LE(stretch, kMaxExaggeration + 1e-9) << c.name;
        } else {
            EXPECT_NEAR(stretch, c.stretch, 1e-9) << c.name;
        }
    }
}

TEST(ElevationChart, MarksTheOccupiedZoneAndTicksInTheUsersFormat) {
    const auto chart = elevationChart({8.0, 3.0, 1.8}, model::NumberFormat(','));
    EXPECT_TRUE(hasText(chart.drawing, "occ=1,8"));
    EXPECT_TRUE(hasText(chart.drawing, "0"));
    EXPECT_TRUE(hasText(chart.drawing, "8,0"));
    EXPECT_TRUE(hasText(chart.drawing, "3,0"));
    EXPECT_FALSE(hasText(chart.drawing, "8,5"));
}

TEST(ElevationChart, HugeSpaceKeepsAFewTicks) {
    const auto chart = elevationChart({1e9, 3.0, 1.8}, model::NumberFormat('.'));
    EXPECT_LT(chart.drawing.texts().size(), 40u);
}

TEST(ElevationChart, SectionWithoutExtentDrawsNothing) {
    EXPECT_TRUE(elevationChart({0.0, 3.0, 1.8}, model::NumberFormat('.')).drawing.items.empty());
}

TEST(TickStep, LeavesRoomForTheLabels) {
    EXPECT_EQ(tickStep(200.0, 50.0), 0.5);
    EXPECT_EQ(tickStep(60.0, 50.0), 1.0);
    EXPECT_EQ(tickStep(30.0, 50.0), 2.0);
    EXPECT_EQ(tickStep(0.1, 50.0), 500.0);
    EXPECT_GT(tickStep(0.0, 50.0), 1e15) << "ends even without a scale";
}

TEST(ElevationChart, CurvesStayInsideTheRoom) {
    auto chart = elevationChart({8.0, 3.0, 1.8}, model::NumberFormat('.'));
    const auto before = chart.drawing.items.size();
    addRoomCurve(chart, {{0.0, 2.5}, {4.0, 3.5}, {9.0, 1.0}}, colours::blue, 1.0, LineStyle::solid);
    ASSERT_EQ(chart.drawing.items.size(), before + 2);
    for (auto i = before; i < chart.drawing.items.size(); ++i) {
        for (const Point& p : std::get<Polyline>(chart.drawing.items[i]).points) {
            EXPECT_TRUE(chart.room.contains(p)) << p.x << ", " << p.z;
        }
    }
}

TEST(ElevationChart, KeyMovesBelowALongHeading) {
    const auto keyRow = [](const std::string& heading) {
        auto chart = elevationChart({8.0, 3.0, 1.8}, model::NumberFormat('.'));
        addHeading(chart, {{heading}});
        addLegend(chart, {{colours::blue, LineStyle::solid, 1.0, "0.2 m/s"},
                          {colours::red, LineStyle::solid, 1.0, "vH1 = 0.20 m/s"}});
        return std::get<Label>(chart.drawing.items.back()).at.z;
    };
    EXPECT_LT(keyRow("Vol = 100.0 l/s"), keyRow(std::string(100, 'x')));
}

} // namespace
} // namespace orx::results
