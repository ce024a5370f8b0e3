#include "grilles/GrilleChart.h"

#include "grilles/GrilleJetModel.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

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
    const GrilleChart chart = grilleChart(state, model::NumberFormat('.'));
    EXPECT_TRUE(chart.runsAlongCeiling);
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
        const GrilleChart chart = grilleChart(state, model::NumberFormat('.'));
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
    const GrilleChart chart = grilleChart(state, model::NumberFormat(','));
    EXPECT_FALSE(chart.runsAlongCeiling);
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
    const GrilleChart chart = grilleChart(state, model::NumberFormat('.'));
    EXPECT_FALSE(chart.runsAlongCeiling);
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
    EXPECT_FALSE(grilleChart(state, model::NumberFormat('.')).runsAlongCeiling);
}

TEST(GrilleChart, WithoutAirFlowOnlyTheFrameIsDrawn) {
    model::DesignState state = ceilingJet();
    state.grille.Vol = 0.0;
    const GrilleChart chart = grilleChart(state, model::NumberFormat('.'));
    EXPECT_FALSE(chart.runsAlongCeiling);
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

TEST(BoundaryVelocities, AddThePermissibleVelocityOnce) {
    EXPECT_EQ(boundaryVelocities(0.25), (std::vector<double>{0.25, 0.2, 0.1}));
    EXPECT_EQ(boundaryVelocities(0.15), (std::vector<double>{0.2, 0.15, 0.1}));
    EXPECT_EQ(boundaryVelocities(0.2), (std::vector<double>{0.2, 0.1}));
    EXPECT_EQ(boundaryVelocities(0.1), (std::vector<double>{0.2, 0.1}));
}

} // namespace
} // namespace orx::grilles
