#include "grilles/GrilleChart.h"

#include "grilles/GrilleJetModel.h"
#include "model/ProjectFile.h"
#include "tests/support/ExampleProjects.h"
#include "tests/support/LineSampling.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <optional>
#include <string>

namespace orx::grilles {

using results::Box;
namespace colours = results::colours;
using results::ChartCanvas;
using results::Colour;
using results::Drawing;
using results::Item;
using results::kChartImage;
using results::kReportChart;
using results::Label;
using results::labelBox;
using results::LineStyle;
using results::Point;
using results::Polyline;
using results::Rectangle;
using results::Space;
using testing::resampled;
namespace {

// A 10 m office cooled from one wall: a GA-10 625 x 75 grille (Aeff =
// 0.023 m2) 0.4 m below the ceiling, blowing 20 degrees upwards, so that the
// jet meets the ceiling after about a metre and runs along it.
model::DesignState ceilingJet() {
    model::DesignState state;
    model::resetToDefaults(state);
    state.spaceLength = 10.0;
    state.spaceWidth = 6.0;
    state.spaceHeight = 3.2;
    state.occupiedZoneHeight = 1.8;
    state.to = 22.0;
    state.tz = model::kelvinFromCelsius(18.0);
    state.vH1 = 0.25;
    state.grille.type = 0;
    state.grille.size = 4;
    state.grille.supply = 0;
    state.grille.jetAngle = 20.0;
    state.grille.Vol = 50.0;
    state.grille.H = 2.8;
    return state;
}

// The same room heated: the jet is thrown 20 degrees downwards and rises.
model::DesignState heatingJet() {
    model::DesignState state = ceilingJet();
    state.tz = model::kelvinFromCelsius(30.0);
    state.vH1 = 0.2;
    state.grille.jetAngle = -20.0;
    state.grille.H = 2.6;
    return state;
}

std::vector<Polyline> curves(const Drawing& drawing, Colour colour, LineStyle style) {
    std::vector<Polyline> result;
    for (const Item& item : drawing.items) {
        const auto* line = std::get_if<Polyline>(&item);
        if (line && line->space == Space::room && line->colour == colour && line->style == style) {
            result.push_back(*line);
        }
    }
    return result;
}

double distanceToCurves(const std::vector<Polyline>& lines, Point p) {
    double nearest = 1e9;
    for (const Polyline& line : lines) {
        for (const Point& q : line.points) {
            nearest = std::min(nearest, std::hypot(q.x - p.x, q.z - p.z));
        }
    }
    return nearest;
}

bool hasText(const Drawing& drawing, const std::string& text) {
    const auto texts = drawing.texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The kernel's step at abscissa x (within half a step).
JetStep stepAt(const JetKernel& kernel, double x) {
    JetStep found;
    kernel.scan(0.1f, false, [&](const JetStep& step) {
        found = step;
        return std::abs(step.x - x) > 0.005;
    });
    return found;
}

TEST(GrilleChart, CoolingJetAlongTheCeilingShowsItsBoundariesAndTheMark) {
    const model::DesignState state = ceilingJet();
    const results::MarkedChart chart = grilleChart(state, model::NumberFormat('.'));
    EXPECT_TRUE(chart.marked);
    for (const char* text : {"Vol = 50.0 l/s", "dtz = -4.0 K", "occ=1.8", "centre line", "0.2 m/s",
                             "0.1 m/s", "permissible 0.25 m/s"}) {
        EXPECT_TRUE(hasText(chart.drawing, text)) << text;
    }

    // Points of the kernel: the centre line at x = 0.6 m and the boundaries
    // below it, r(vb) = 0.29 s sqrt(0.5 ln(v / vb)) from the centre line.
    const JetInputs in = jetInputs(state);
    const JetKernel kernel(in);
    const JetStep step = stepAt(kernel, 0.6);
    const Point centre{step.x, in.H + step.y};
    EXPECT_LT(distanceToCurves(curves(chart.drawing, colours::maroon, LineStyle::dashDot), centre),
              1e-6);
    const auto lowerPoint = [&](double vb) {
        const double r = JetKernel::radius(step, static_cast<float>(vb));
        return Point{step.x + r * std::sin(step.theta), in.H + step.y - r * std::cos(step.theta)};
    };
    // The contours are traced on a grid of about 0.04 m.
    const double tolerance = 0.05;
    EXPECT_LT(
        distanceToCurves(curves(chart.drawing, colours::blue, LineStyle::solid), lowerPoint(0.2)),
        tolerance);
    EXPECT_LT(
        distanceToCurves(curves(chart.drawing, colours::blue, LineStyle::dashed), lowerPoint(0.1)),
        tolerance);
    EXPECT_LT(
        distanceToCurves(curves(chart.drawing, colours::red, LineStyle::solid), lowerPoint(0.25)),
        tolerance);

    // The jet spreads under the ceiling towards the opposite wall: the
    // 0.1 m/s boundary still runs below the ceiling at 8 m.
    bool underCeiling = false;
    for (const Polyline& line : curves(chart.drawing, colours::blue, LineStyle::dashed)) {
        for (const Point& p : line.points) {
            underCeiling = underCeiling || (std::abs(p.x - 8.0) < 0.05 && p.z > 2.0);
        }
    }
    EXPECT_TRUE(underCeiling);
}

TEST(GrilleChart, EveryCurveStaysInTheRoom) {
    for (const model::DesignState& state : {ceilingJet(), heatingJet()}) {
        const results::MarkedChart chart = grilleChart(state, model::NumberFormat('.'));
        for (const Item& item : chart.drawing.items) {
            const auto* line = std::get_if<Polyline>(&item);
            if (!line || line->space != Space::room || line->colour == colours::maroon) {
                continue;
            }
            for (const Point& p : line->points) {
                EXPECT_GE(p.x, -1e-9);
                EXPECT_LE(p.x, state.spaceLength + 1e-9);
                EXPECT_GE(p.z, -1e-9);
                EXPECT_LE(p.z, state.spaceHeight + 1e-9);
            }
        }
    }
}

TEST(GrilleChart, HeatedJetDipsAndRisesWithoutTheMark) {
    const model::DesignState state = heatingJet();
    const results::MarkedChart chart = grilleChart(state, model::NumberFormat(','));
    EXPECT_FALSE(chart.marked);
    EXPECT_TRUE(hasText(chart.drawing, "dtz = 8,0 K"));
    const auto centre = curves(chart.drawing, colours::maroon, LineStyle::dashDot);
    ASSERT_EQ(centre.size(), 1u);
    const auto& points = centre.front().points;
    const auto lowest =
        std::min_element(points.begin(), points.end(), [](Point a, Point b) { return a.z < b.z; });
    EXPECT_LT(lowest->z, state.grille.H - 0.3);
    EXPECT_GT(points.back().z, lowest->z + 0.3) << "buoyancy lifts the warm jet again";
}

TEST(GrilleChart, OppositeWallsDrawTheMirroredJetAndNoMark) {
    model::DesignState state = ceilingJet();
    state.grille.supply = 1;
    const results::MarkedChart chart = grilleChart(state, model::NumberFormat('.'));
    EXPECT_FALSE(chart.marked);
    const auto centres = curves(chart.drawing, colours::maroon, LineStyle::dashDot);
    ASSERT_EQ(centres.size(), 2u);
    for (const Point& p : centres[0].points) {
        EXPECT_LT(distanceToCurves({centres[1]}, {state.spaceLength - p.x, p.z}), 1e-9);
    }
    const auto grilles =
        std::count_if(chart.drawing.items.begin(), chart.drawing.items.end(), [](const Item& item) {
            const auto* r = std::get_if<Rectangle>(&item);
            return r && r->fill == colours::red;
        });
    EXPECT_EQ(grilles, 2);
}

TEST(GrilleChart, LowMountingClearsTheMark) {
    model::DesignState state = ceilingJet();
    // (Hs - H) - Hg / 2 = 0.1625 m is below sqrt(B Hg) = 0.2165 m.
    state.grille.H = 3.0;
    state.grille.jetAngle = 0.0;
    EXPECT_FALSE(grilleChart(state, model::NumberFormat('.')).marked);
}

TEST(GrilleChart, WithoutAirFlowOnlyTheFrameIsDrawn) {
    model::DesignState state = ceilingJet();
    state.grille.Vol = 0.0;
    const results::MarkedChart chart = grilleChart(state, model::NumberFormat('.'));
    EXPECT_FALSE(chart.marked);
    EXPECT_TRUE(curves(chart.drawing, colours::maroon, LineStyle::dashDot).empty());
    EXPECT_TRUE(hasText(chart.drawing, "Vol = 0.0 l/s"));
}

TEST(GrilleChart, LabelsDoNotOverlap) {
    model::DesignState opposite = ceilingJet();
    opposite.grille.supply = 1;
    model::DesignState tall = heatingJet();
    tall.spaceLength = 4.0;
    tall.spaceHeight = 12.0;
    model::DesignState longHall = ceilingJet();
    longHall.spaceLength = 40.0;
    for (const model::DesignState& state : {ceilingJet(), heatingJet(), opposite, tall, longHall}) {
        for (const ChartCanvas canvas : {kChartImage, kReportChart}) {
            const Drawing drawing = grilleChart(state, model::NumberFormat('.'), canvas).drawing;
            std::vector<Box> boxes;
            for (const Item& item : drawing.items) {
                if (const auto* label = std::get_if<Label>(&item)) {
                    const Box box = labelBox(drawing, *label);
                    EXPECT_GE(box.xMin, 0.0) << label->text;
                    EXPECT_LE(box.xMax, drawing.canvasWidth) << label->text;
                    EXPECT_GE(box.zMin, 0.0) << label->text;
                    EXPECT_LE(box.zMax, drawing.canvasHeight) << label->text;
                    for (const Box& other : boxes) {
                        const bool apart = box.xMax <= other.xMin || other.xMax <= box.xMin ||
                                           box.zMax <= other.zMin || other.zMax <= box.zMin;
                        EXPECT_TRUE(apart) << label->text << " at " << state.spaceLength << " x "
                                           << state.spaceHeight;
                    }
                    boxes.push_back(box);
                }
            }
        }
    }
}

// A design of the envelope table: the state and what makes it a case of its own.
struct EnvelopeCase {
    std::string name;
    model::DesignState state;
};

std::vector<EnvelopeCase> envelopeCases() {
    model::DesignState toFloor = ceilingJet();
    toFloor.tz = model::kelvinFromCelsius(12.0);
    toFloor.grille.jetAngle = 0.0;
    toFloor.grille.Vol = 25.0;
    model::DesignState meetInTheMiddle = ceilingJet();
    meetInTheMiddle.grille.supply = 1;
    meetInTheMiddle.grille.jetAngle = 0.0;
    meetInTheMiddle.grille.H = 2.4;
    meetInTheMiddle.tz = model::kelvinFromCelsius(20.0);
    meetInTheMiddle.grille.Vol = 40.0;
    model::DesignState downTheWall = ceilingJet();
    downTheWall.spaceLength = 4.0;
    downTheWall.grille.jetAngle = -5.0;
    downTheWall.grille.H = 2.2;
    downTheWall.grille.Vol = 80.0;
    model::DesignState heatedFromBothWalls = heatingJet();
    heatedFromBothWalls.grille.supply = 1;
    return {{"classroom: cooling, one wall, along the ceiling",
             testing::exampleProject("grilles-classroom.orx")},
            {"hall: heating, opposite walls", testing::exampleProject("grilles-hall.orx")},
            {"cooling, one wall, along the ceiling", ceilingJet()},
            {"heating, one wall, rising to the ceiling", heatingJet()},
            {"cooling, one wall, dropping to the floor", toFloor},
            {"cooling, one wall, down the opposite wall", downTheWall},
            {"cooling, opposite walls, meeting on their way down", meetInTheMiddle},
            {"heating, opposite walls, meeting on their way up", heatedFromBothWalls}};
}

// The lines of one boundary, as the legend draws it.
std::vector<Polyline> boundaryLines(const Drawing& drawing, double velocity, double permissible) {
    if (std::abs(velocity - permissible) < 1e-6) {
        return curves(drawing, colours::red, LineStyle::solid);
    }
    return curves(drawing, colours::blue, velocity > 0.15 ? LineStyle::solid : LineStyle::dashed);
}

// Where the ray from `from` along the unit vector `direction` first crosses
// one of the lines, as a distance; none when it crosses none.
std::optional<double> firstCrossing(const std::vector<Polyline>& lines, Point from,
                                    Point direction) {
    std::optional<double> nearest;
    for (const Polyline& line : lines) {
        for (std::size_t i = 1; i < line.points.size(); ++i) {
            const Point a = line.points[i - 1];
            const Point b = line.points[i];
            const Point ab{b.x - a.x, b.z - a.z};
            const double denominator = direction.x * ab.z - direction.z * ab.x;
            if (std::abs(denominator) < 1e-12) {
                continue;
            }
            const Point fa{a.x - from.x, a.z - from.z};
            const double t = (fa.x * ab.z - fa.z * ab.x) / denominator;
            const double u = (fa.x * direction.z - fa.z * direction.x) / denominator;
            if (t > 1e-9 && u >= 0.0 && u <= 1.0 && (!nearest || t < *nearest)) {
                nearest = t;
            }
        }
    }
    return nearest;
}

// The nearest point of a polyline to p: its distance and how far along the
// polyline it lies.
struct Nearest {
    double distance = 1e9;
    double along = 0.0;
};

Nearest nearestOn(const std::vector<Point>& line, Point p) {
    Nearest best;
    double travelled = 0.0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Point a = line[i - 1];
        const Point b = line[i];
        const double length = std::hypot(b.x - a.x, b.z - a.z);
        const double t = length > 0.0
                             ? std::clamp(((p.x - a.x) * (b.x - a.x) + (p.z - a.z) * (b.z - a.z)) /
                                              (length * length),
                                          0.0, 1.0)
                             : 0.0;
        const double d = std::hypot(a.x + t * (b.x - a.x) - p.x, a.z + t * (b.z - a.z) - p.z);
        if (d < best.distance) {
            best = {d, travelled + t * length};
        }
        travelled += length;
    }
    return best;
}

// The boundaries a chart draws, fastest first, and the centre line of the jet
// from the left wall (from opposite walls the other one is its mirror image).
struct DrawnJet {
    JetInputs in;
    bool opposite = false;
    std::vector<double> velocities;
    std::vector<std::vector<Polyline>> lines;
    std::vector<Polyline> centres;
    std::vector<Point> centre;
    // Distances are compared to within two cells of the grid the boundaries
    // are traced on (3 pixels).
    double tolerance = 0.0;
};

DrawnJet drawnJet(const Drawing& drawing, const model::DesignState& state) {
    DrawnJet jet;
    jet.in = jetInputs(state);
    jet.opposite = state.grille.supply == 1;
    jet.velocities = boundaryVelocities(jet.in.vp);
    for (const double velocity : jet.velocities) {
        jet.lines.push_back(boundaryLines(drawing, velocity, jet.in.vp));
        EXPECT_FALSE(jet.lines.back().empty()) << velocity;
    }
    jet.centres = curves(drawing, colours::maroon, LineStyle::dashDot);
    EXPECT_EQ(jet.centres.size(), jet.opposite ? 2u : 1u);
    for (const Polyline& line : jet.centres) {
        if (line.points.front().x == 0.0) {
            jet.centre = line.points;
        }
    }
    EXPECT_FALSE(jet.centre.empty());
    jet.tolerance =
        6.0 * std::max(1.0 / drawing.viewport.xScale(), 1.0 / drawing.viewport.zScale());
    return jet;
}

// The boundaries of every design nest, fastest innermost, along the whole
// jet, and the centre line runs with them along the surfaces the jet follows.
TEST(GrilleChart, EnvelopesNestAlongTheJet) {
    for (const EnvelopeCase& c : envelopeCases()) {
        SCOPED_TRACE(c.name);
        const Drawing drawing = grilleChart(c.state, model::NumberFormat('.')).drawing;
        const DrawnJet jet = drawnJet(drawing, c.state);
        if (jet.centre.size() < 2) {
            continue;
        }
        const auto& lines = jet.lines;

        // Across the jet: on every ray from the centre line, square to it on
        // either side, a faster boundary is crossed before a slower one.
        const auto samples = resampled(jet.centre, 1.5 * jet.tolerance);
        for (std::size_t k = 1; k + 1 < samples.size(); ++k) {
            const Point tangent{samples[k + 1].x - samples[k - 1].x,
                                samples[k + 1].z - samples[k - 1].z};
            const double length = std::hypot(tangent.x, tangent.z);
            for (const double side : {1.0, -1.0}) {
                const Point normal{-side * tangent.z / length, side * tangent.x / length};
                for (std::size_t b = 0; b + 1 < lines.size(); ++b) {
                    const auto faster = firstCrossing(lines[b], samples[k], normal);
                    const auto slower = firstCrossing(lines[b + 1], samples[k], normal);
                    if (faster && slower) {
                        EXPECT_GE(*slower, *faster - jet.tolerance)
                            << jet.velocities[b + 1] << " inside " << jet.velocities[b] << " at ("
                            << samples[k].x << ", " << samples[k].z << ")";
                    }
                }
            }
        }

        // Along the jet: each boundary closes round the centre line (or runs
        // on with it to its end) no nearer the grille than every faster one,
        // and lies no farther from it than the free jet ever spreads at that
        // velocity.
        const JetKernel kernel(jet.in);
        const JetStep first = stepAt(kernel, kernel.x0());
        const double velocityTimesPath = static_cast<double>(first.v) * first.s;
        std::vector<double> reach;
        for (std::size_t b = 0; b < lines.size(); ++b) {
            // The widest of 0.29 s sqrt(0.5 ln(v / vb)) with v s constant.
            const double widest =
                0.29 * 0.5 * std::exp(-0.5) * velocityTimesPath / jet.velocities[b];
            for (const Polyline& line : lines[b]) {
                for (const Point& p : line.points) {
                    if (!jet.opposite || p.x <= 0.5 * jet.in.L) {
                        EXPECT_LT(nearestOn(jet.centre, p).distance, 1.5 * widest + jet.tolerance)
                            << jet.velocities[b] << " at (" << p.x << ", " << p.z << ")";
                    }
                }
            }
            double along = 0.0;
            for (std::size_t i = 1; i < jet.centre.size(); ++i) {
                const Point from = jet.centre[i - 1];
                const Point piece{jet.centre[i].x - from.x, jet.centre[i].z - from.z};
                const double length = std::hypot(piece.x, piece.z);
                if (!(length > 0.0)) {
                    continue;
                }
                const auto crossing =
                    firstCrossing(lines[b], from, {piece.x / length, piece.z / length});
                if (crossing && *crossing <= length) {
                    along += *crossing;
                    break;
                }
                along += length;
            }
            reach.push_back(along);
        }
        for (std::size_t b = 0; b + 1 < reach.size(); ++b) {
            EXPECT_GE(reach[b + 1], reach[b] - jet.tolerance)
                << jet.velocities[b + 1] << " reaches as far as " << jet.velocities[b];
        }
    }
}

// Each boundary line ends on a wall, the ceiling or the floor (or closes on
// itself), and turns by no more than 45 degrees between chords of 12 pixels
// on the canvas, without spikes or drops, except where it meets a surface
// or, from opposite walls, the other jet in the middle, or closes round the
// centre line.
TEST(GrilleChart, EnvelopesRunSmoothly) {
    for (const EnvelopeCase& c : envelopeCases()) {
        SCOPED_TRACE(c.name);
        const Drawing drawing = grilleChart(c.state, model::NumberFormat('.')).drawing;
        const DrawnJet jet = drawnJet(drawing, c.state);
        const results::Viewport& view = drawing.viewport;
        const auto nearRoomSurface = [&](Point p, double pixels) {
            return p.x * view.xScale() < pixels || (jet.in.L - p.x) * view.xScale() < pixels ||
                   p.z * view.zScale() < pixels || (jet.in.Hs - p.z) * view.zScale() < pixels;
        };
        const auto nearSurface = [&](Point p, double pixels) {
            const bool middle =
                jet.opposite && std::abs(p.x - 0.5 * jet.in.L) * view.xScale() < pixels;
            return middle || nearRoomSurface(p, pixels);
        };
        const auto nearCentre = [&](Point p) {
            return std::any_of(jet.centres.begin(), jet.centres.end(), [&](const Polyline& line) {
                return nearestOn(line.points, p).distance < 2.0 * jet.tolerance;
            });
        };
        const auto direction = [](Point from, Point to) {
            return std::atan2(to.z - from.z, to.x - from.x);
        };
        for (std::size_t b = 0; b < jet.lines.size(); ++b) {
            for (const Polyline& line : jet.lines[b]) {
                const Point front = line.points.front();
                const Point back = line.points.back();
                EXPECT_TRUE(front == back ||
                            (nearRoomSurface(front, 1e-6) && nearRoomSurface(back, 1e-6)))
                    << jet.velocities[b] << " ends in the room at (" << front.x << ", " << front.z
                    << ") or (" << back.x << ", " << back.z << ")";
                std::vector<Point> onCanvas;
                for (const Point& p : line.points) {
                    onCanvas.push_back(view.toCanvas(p));
                }
                const auto even = resampled(onCanvas, 6.0);
                double sharpest = 0.0;
                Point where;
                for (std::size_t k = 2; k + 2 < even.size(); ++k) {
                    const Point at{view.xMin + (even[k].x - view.left) / view.xScale(),
                                   view.zMax - (even[k].z - view.top) / view.zScale()};
                    if (nearSurface(at, 15.0) || nearCentre(at)) {
                        continue;
                    }
                    const double turn = std::abs(std::remainder(direction(even[k], even[k + 2]) -
                                                                    direction(even[k - 2], even[k]),
                                                                2.0 * std::numbers::pi));
                    if (turn > sharpest) {
                        sharpest = turn;
                        where = at;
                    }
                }
                EXPECT_LE(sharpest * 180.0 / std::numbers::pi, 45.0)
                    << jet.velocities[b] << " bends sharply at (" << where.x << ", " << where.z
                    << ")";
            }
        }
    }
}

TEST(BoundaryVelocities, AddThePermissibleVelocityOnce) {
    EXPECT_EQ(boundaryVelocities(0.25), (std::vector<double>{0.25, 0.2, 0.1}));
    EXPECT_EQ(boundaryVelocities(0.15), (std::vector<double>{0.2, 0.15, 0.1}));
    EXPECT_EQ(boundaryVelocities(0.2), (std::vector<double>{0.2, 0.1}));
    EXPECT_EQ(boundaryVelocities(0.1), (std::vector<double>{0.2, 0.1}));
}

} // namespace
} // namespace orx::grilles
