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

TEST(EstimatedTextWidth, CountsCharactersNotBytes) {
    EXPECT_DOUBLE_EQ(estimatedTextWidth("30 °", 10.0), estimatedTextWidth("30 C", 10.0));
    EXPECT_GT(estimatedTextWidth("Vol = 120.0 l/s", 12.0), estimatedTextWidth("Vol", 12.0));
}

} // namespace
} // namespace orx::results
