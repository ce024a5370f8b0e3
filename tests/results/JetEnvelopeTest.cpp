#include "results/JetEnvelope.h"

#include "tests/support/LineSampling.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>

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

// The field the plain way, one exp per section and node, that the contours
// of the charts were first drawn from.
void plainJetSections(ScalarGrid& grid, const std::vector<JetSection>& sections, double slowest) {
    const double floor = 0.5 * slowest;
    const Box& box = grid.box();
    for (const JetSection& section : sections) {
        if (!(section.v > floor) || !(section.width > 0.0)) {
            continue;
        }
        const double reach = section.width * std::sqrt(0.5 * std::log(section.v / floor));
        const int iFrom = std::max(
            0, static_cast<int>(std::floor((section.centre.x - reach - box.xMin) / grid.dx())));
        const int iTo = std::min(
            grid.columns() - 1,
            static_cast<int>(std::ceil((section.centre.x + reach - box.xMin) / grid.dx())));
        const int jFrom = std::max(
            0, static_cast<int>(std::floor((section.centre.z - reach - box.zMin) / grid.dz())));
        const int jTo = std::min(
            grid.rows() - 1,
            static_cast<int>(std::ceil((section.centre.z + reach - box.zMin) / grid.dz())));
        for (int j = jFrom; j <= jTo; ++j) {
            for (int i = iFrom; i <= iTo; ++i) {
                const Point p = grid.node(i, j);
                const double dx = p.x - section.centre.x;
                const double dz = p.z - section.centre.z;
                double& value = grid.value(i, j);
                value = std::max(value, section.v * std::exp(-2.0 * (dx * dx + dz * dz) /
                                                             (section.width * section.width)));
            }
        }
    }
}

struct FieldCase {
    std::string name;
    ScalarGrid grid;
    std::vector<JetSection> sections;
    double slowest;
};

std::vector<FieldCase> fieldCases() {
    // Rising from a grille, meeting the ceiling and thickening along it, its
    // corner rounded as the charts round it.
    JetPath ceiling;
    for (int k = 0; k <= 120; ++k) {
        const double x = 0.01 * k;
        ceiling.sections.push_back({{x, 2.8 + x / 3.0}, 0.29 * (0.1 + x), 3.0 / (1.0 + 2.0 * x)});
    }
    ceiling.corners.push_back(ceiling.sections.size() - 1);
    for (int k = 1; k <= 300; ++k) {
        const double along = 0.03 * k;
        ceiling.sections.push_back(
            {{1.2 + along, 3.2}, 0.29 * (1.3 + 0.35 * along), 0.88 / (1.0 + along / 1.3)});
    }
    // Wide, overlapping sections whose centres lie partly off the grid.
    std::vector<JetSection> wide;
    for (int k = 0; k <= 40; ++k) {
        wide.push_back({{-0.5 + 0.15 * k, 1.0 + 0.05 * k}, 0.4 + 0.05 * k, 1.5 - 0.03 * k});
    }
    // A field with values of its own, which nodes out of every reach keep and
    // the others take where they are faster, and sections too slow or too
    // thin to count.
    ScalarGrid filled({0.0, 0.0, 2.0, 2.0}, 81, 81);
    for (int j = 0; j < filled.rows(); ++j) {
        for (int i = 0; i < filled.columns(); ++i) {
            filled.value(i, j) = (i + j) % 3 == 0 ? 0.3 : (i + j) % 3 == 1 ? -0.1 : 0.0;
        }
    }
    return {{"jet along the ceiling", ScalarGrid({0.0, 0.0, 10.0, 3.2}, 336, 109),
             roundedCorners(ceiling, 0.1), 0.1},
            {"wide sections over the edges", ScalarGrid({0.0, 0.0, 5.0, 2.5}, 168, 85), wide, 0.2},
            {"field with values of its own",
             filled,
             {{{0.6, 0.6}, 0.3, 0.9},
              {{1.5, 1.2}, 0.5, 0.5},
              {{1.0, 1.0}, 0.4, 0.05},
              {{1.0, 1.0}, 0.0, 2.0}},
             0.2}};
}

TEST(JetSections, GiveTheFieldAndContoursOfOneExpPerSectionAndNode) {
    for (const FieldCase& c : fieldCases()) {
        SCOPED_TRACE(c.name);
        ScalarGrid plain = c.grid;
        plainJetSections(plain, c.sections, c.slowest);
        ScalarGrid field = c.grid;
        addJetSections(field, c.sections, c.slowest);
        for (int j = 0; j < field.rows(); ++j) {
            for (int i = 0; i < field.columns(); ++i) {
                ASSERT_NEAR(field.value(i, j), plain.value(i, j),
                            1e-12 * std::abs(plain.value(i, j)))
                    << i << ", " << j;
            }
        }
        const auto lines = contourLines(field, c.slowest);
        const auto plainLines = contourLines(plain, c.slowest);
        ASSERT_FALSE(plainLines.empty());
        ASSERT_EQ(lines.size(), plainLines.size());
        for (std::size_t k = 0; k < lines.size(); ++k) {
            ASSERT_EQ(lines[k].size(), plainLines[k].size()) << k;
            for (std::size_t n = 0; n < lines[k].size(); ++n) {
                EXPECT_NEAR(lines[k][n].x, plainLines[k][n].x, 1e-9) << k << ", " << n;
                EXPECT_NEAR(lines[k][n].z, plainLines[k][n].z, 1e-9) << k << ", " << n;
            }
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
