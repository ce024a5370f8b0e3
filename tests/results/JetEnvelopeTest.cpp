#include "results/JetEnvelope.h"

#include "tests/support/LineSampling.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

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

// The largest turn of a line between chords of `step`, resampled at that
// step along its length, in degrees.
double sharpestTurn(const std::vector<Point>& line, double step) {
    const std::vector<Point> even = testing::resampled(line, step);
    double sharpest = 0.0;
    for (std::size_t k = 1; k + 1 < even.size(); ++k) {
        const double in = std::atan2(even[k].z - even[k - 1].z, even[k].x - even[k - 1].x);
        const double out = std::atan2(even[k + 1].z - even[k].z, even[k + 1].x - even[k].x);
        sharpest = std::max(sharpest, std::abs(std::remainder(out - in, 2.0 * std::numbers::pi)));
    }
    return sharpest * 180.0 / std::numbers::pi;
}

// A jet along a ceiling at z = 2 that turns down a wall at x = 4, 0.6 wide
// at 0.8 m/s all along: its boundary at 0.2 m/s lies 0.5 m from the centre
// line.
JetPath roundTheCorner() {
    JetPath path;
    for (int k = 0; k <= 400; ++k) {
        path.sections.push_back({{0.01 * k, 2.0}, 0.6, 0.8});
    }
    path.corners.push_back(path.sections.size() - 1);
    for (int k = 1; k <= 200; ++k) {
        path.sections.push_back({{4.0, 2.0 - 0.01 * k}, 0.6, 0.8});
    }
    return path;
}

TEST(RoundedCorners, BendTheInnerBoundarySmoothlyRoundATurn) {
    const JetPath sharp = roundTheCorner();
    const std::vector<JetSection> rounded = roundedCorners(sharp, 0.2);
    ASSERT_EQ(rounded.size(), sharp.sections.size());
    const double radius = boundaryRadius(sharp.sections.front(), 0.2);
    // A right angle wants legs of sqrt(2) times 1.5 radii; the wall leg is
    // the last piece, all of which it may take.
    const double leg = std::sqrt(2.0) * 1.5 * radius;
    for (std::size_t i = 0; i < rounded.size(); ++i) {
        const Point p = sharp.sections[i].centre;
        const double fromCorner = std::abs(p.x - 4.0) + std::abs(p.z - 2.0);
        if (fromCorner >= leg + 0.01) {
            EXPECT_EQ(rounded[i].centre, p) << "away from the bend the path stays put";
        }
        EXPECT_NEAR(rounded[i].width, 0.6, 1e-9);
    }
    // The inner boundary (below the ceiling and off the wall) bends round a
    // radius of half its distance from the centre line, where round the
    // sharp corner it meets itself at a right angle.
    const auto innerBoundary = [](const std::vector<JetSection>& sections) {
        ScalarGrid grid({0.0, 0.0, 4.0, 2.0}, 201, 101);
        addJetSections(grid, sections, 0.2);
        auto lines = contourLines(grid, 0.2);
        return *std::max_element(lines.begin(), lines.end(),
                                 [](const auto& a, const auto& b) { return a.size() < b.size(); });
    };
    EXPECT_GT(sharpestTurn(innerBoundary(sharp.sections), 0.05), 60.0);
    EXPECT_LT(sharpestTurn(innerBoundary(rounded), 0.05), 15.0);
}

TEST(RoundedCorners, LeaveEachLegHalfOfAPieceItShares) {
    // Up a wall for 0.4 m between two right-angled corners, from the floor
    // to the ceiling and back along it.
    JetPath path;
    for (int k = 0; k <= 300; ++k) {
        path.sections.push_back({{3.0 - 0.01 * k, 0.0}, 0.6, 0.8});
    }
    path.corners.push_back(path.sections.size() - 1);
    for (int k = 1; k <= 40; ++k) {
        path.sections.push_back({{0.0, 0.01 * k}, 0.6, 0.8});
    }
    path.corners.push_back(path.sections.size() - 1);
    for (int k = 1; k <= 300; ++k) {
        path.sections.push_back({{0.01 * k, 0.4}, 0.6, 0.8});
    }
    const std::vector<JetSection> rounded = roundedCorners(path, 0.2);
    // The middle of the wall is where both bends end.
    const Point middle = rounded[path.corners[0] + 20].centre;
    EXPECT_NEAR(middle.x, 0.0, 1e-9);
    EXPECT_NEAR(middle.z, 0.2, 1e-9);
    for (const JetSection& section : rounded) {
        EXPECT_LE(section.centre.x, 3.0);
        EXPECT_GE(section.centre.z, 0.0);
        EXPECT_LE(section.centre.z, 0.4 + 1e-12);
    }
}

TEST(WithMirrorImage, JoinTheLinesThatMeetTheAxis) {
    const double axis = 2.0;
    const Point onAxis{axis * (1.0 - 1e-15), 1.0}; // as a contour ends there, to rounding
    struct Case {
        const char* name;
        std::vector<Point> line;
        std::vector<std::vector<Point>> expected;
    };
    const Case cases[] = {
        {"ending on the axis",
         {{0.0, 0.5}, {1.0, 0.8}, onAxis},
         {{{0.0, 0.5}, {1.0, 0.8}, {2.0, 1.0}, {3.0, 0.8}, {4.0, 0.5}}}},
        {"starting on the axis",
         {onAxis, {1.0, 0.8}, {0.0, 0.5}},
         {{{0.0, 0.5}, {1.0, 0.8}, {2.0, 1.0}, {3.0, 0.8}, {4.0, 0.5}}}},
        {"both ends on the axis",
         {onAxis, {1.0, 1.5}, {axis, 2.0}},
         {{{2.0, 1.0}, {1.0, 1.5}, {2.0, 2.0}, {3.0, 1.5}, {2.0, 1.0}}}},
        {"away from the axis",
         {{0.0, 0.5}, {1.0, 0.8}},
         {{{0.0, 0.5}, {1.0, 0.8}}, {{4.0, 0.5}, {3.0, 0.8}}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(withMirrorImage({c.line}, axis), c.expected) << c.name;
    }
}

} // namespace
} // namespace orx::results
