#include "results/JetEnvelope.h"

#include <cmath>
#include <gtest/gtest.h>

namespace orx::results {
namespace {

TEST(ContourLines, TraceAClosedLineAroundAPeak) {
    ScalarGrid grid({-1.0, -1.0, 1.0, 1.0}, 81, 81);
    for (int j = 0; j < grid.rows(); ++j) {
        for (int i = 0; i < grid.columns(); ++i) {
            const Point p = grid.node(i, j);
            grid.value(i, j) = 1.0 - (p.x * p.x + p.z * p.z);
        }
    }
    const auto lines = contourLines(grid, 0.75);
    ASSERT_EQ(lines.size(), 1u);
    const auto& circle = lines.front();
    EXPECT_GT(circle.size(), 40u);
    EXPECT_EQ(circle.front(), circle.back()) << "closed on itself";
    for (const Point& p : circle) {
        EXPECT_NEAR(std::hypot(p.x, p.z), 0.5, 2e-3);
    }
}

TEST(ContourLines, StopAtTheEdgeOfTheGrid) {
    ScalarGrid grid({0.0, 0.0, 2.0, 1.0}, 21, 11);
    for (int j = 0; j < grid.rows(); ++j) {
        for (int i = 0; i < grid.columns(); ++i) {
            grid.value(i, j) = grid.node(i, j).x;
        }
    }
    const auto lines = contourLines(grid, 1.05);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front().size(), 11u);
    for (const Point& p : lines.front()) {
        EXPECT_NEAR(p.x, 1.05, 1e-9);
    }
    EXPECT_TRUE(contourLines(grid, 5.0).empty());
}

// A straight horizontal jet of constant width: its boundary at vb lies at
// w * sqrt(0.5 * ln(v / vb)) from the centre line, as the jet kernel puts it.
TEST(JetSections, BoundaryLiesAtTheGaussianRadius) {
    ScalarGrid grid({0.0, 0.0, 4.0, 2.0}, 401, 201);
    std::vector<JetSection> sections;
    for (int k = 0; k <= 400; ++k) {
        sections.push_back({{0.01 * k, 1.0}, 0.6, 0.8});
    }
    addJetSections(grid, sections, 0.1);
    const double radius = 0.6 * std::sqrt(0.5 * std::log(0.8 / 0.2));
    const auto lines = contourLines(grid, 0.2);
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines) {
        for (const Point& p : line) {
            if (p.x > 0.8 && p.x < 3.2) {
                EXPECT_NEAR(std::abs(p.z - 1.0), radius, 2e-3) << p.x;
            }
        }
    }
}

TEST(JetSections, SlowSectionsLeaveTheFieldAlone) {
    ScalarGrid grid({0.0, 0.0, 1.0, 1.0}, 11, 11);
    addJetSections(grid, {{{0.5, 0.5}, 0.3, 0.04}, {{0.5, 0.5}, 0.0, 2.0}}, 0.1);
    for (int j = 0; j < grid.rows(); ++j) {
        for (int i = 0; i < grid.columns(); ++i) {
            EXPECT_EQ(grid.value(i, j), 0.0);
        }
    }
}

} // namespace
} // namespace orx::results
