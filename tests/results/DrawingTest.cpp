#include "results/Drawing.h"

#include <gtest/gtest.h>

namespace orx::results {
namespace {

using Points = std::vector<Point>;

struct ClipCase {
    const char* name;
    Points line;
    std::vector<Points> pieces;
};

TEST(ClipPolyline, KeepsOnlyWhatLiesInTheBox) {
    const Box box{0.0, 0.0, 4.0, 3.0};
    const ClipCase cases[] = {
        {"inside", {{1, 1}, {2, 2}, {3, 1}}, {{{1, 1}, {2, 2}, {3, 1}}}},
        {"outside", {{5, 1}, {6, 2}}, {}},
        {"leaves through the ceiling", {{1, 2}, {2, 4}}, {{{1, 2}, {1.5, 3}}}},
        {"enters from the left", {{-1, 1}, {1, 1}}, {{{0, 1}, {1, 1}}}},
        {"passes through", {{-1, 1}, {5, 1}}, {{{0, 1}, {4, 1}}}},
        {"out and back in", {{1, 2}, {2, 4}, {3, 2}}, {{{1, 2}, {1.5, 3}}, {{2.5, 3}, {3, 2}}}},
    };
    for (const ClipCase& c : cases) {
        EXPECT_EQ(clipPolyline(c.line, box), c.pieces) << c.name;
    }
}

TEST(Viewport, MapsMetresOntoTheCanvasWithZUpwards) {
    const Viewport viewport{0.0, 10.0, 0.0, 4.0, 100.0, 50.0, 500.0, 400.0};
    EXPECT_EQ(viewport.toCanvas({0.0, 0.0}), (Point{100.0, 450.0}));
    EXPECT_EQ(viewport.toCanvas({10.0, 4.0}), (Point{600.0, 50.0}));
    EXPECT_EQ(viewport.toCanvas({5.0, 1.0}), (Point{350.0, 350.0}));
}

TEST(EmptyDrawing, HasTheCanvasAndNothingOnIt) {
    const Drawing empty = emptyDrawing(1016.0, 696.0);
    EXPECT_EQ(empty.canvasWidth, 1016.0);
    EXPECT_EQ(empty.canvasHeight, 696.0);
    EXPECT_TRUE(empty.items.empty());
}

TEST(EllipsePoints, CloseThePolygonOnTheRadiiAroundTheCentre) {
    const Point centre{2.0, 1.0};
    for (const int corners : {4, 24, 48}) {
        const auto points = ellipsePoints(centre, 0.5, 0.25, corners);
        ASSERT_EQ(points.size(), static_cast<std::size_t>(corners) + 1) << corners;
        EXPECT_NEAR(points.front().x, 2.5, 1e-12) << corners;
        EXPECT_NEAR(points.back().x, points.front().x, 1e-12) << corners;
        EXPECT_NEAR(points.back().z, points.front().z, 1e-12) << corners;
        for (const Point& p : points) {
            const double dx = (p.x - centre.x) / 0.5;
            const double dz = (p.z - centre.z) / 0.25;
            EXPECT_NEAR(dx * dx + dz * dz, 1.0, 1e-12) << corners;
        }
    }
    EXPECT_NEAR(ellipsePoints(centre, 0.5, 0.25, 4)[1].z, 1.25, 1e-12);
}

TEST(CircleLine, IsASolidRoomLineOfTheColourAndWidth) {
    const Polyline circle = circleLine({0.0, 0.0}, 1.0, 24, colours::blue, 1.5);
    EXPECT_EQ(circle.space, Space::room);
    EXPECT_EQ(circle.points, ellipsePoints({0.0, 0.0}, 1.0, 1.0, 24));
    EXPECT_EQ(circle.colour, colours::blue);
    EXPECT_EQ(circle.width, 1.5);
    EXPECT_EQ(circle.style, LineStyle::solid);
}

TEST(EstimatedTextWidth, CountsCharactersNotBytes) {
    EXPECT_DOUBLE_EQ(estimatedTextWidth("30 °", 10.0), estimatedTextWidth("30 C", 10.0));
    EXPECT_GT(estimatedTextWidth("Vol = 120.0 l/s", 12.0), estimatedTextWidth("Vol", 12.0));
}

} // namespace
} // namespace orx::results
