#include "slots/SlotChart.h"

#include "slots/SlotCatalogue.h"
#include "slots/SlotJetModel.h"
#include "tests/support/ExampleProjects.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <variant>

namespace orx::slots {
namespace {

using results::Drawing;
using results::Point;
using results::Polyline;

// A small room heated by one SL-40/2 blowing straight down.
model::DesignState heatedRoom() {
    model::DesignState state = orx::testing::exampleProject("slots-open-plan-office.orx");
    state.spaceLength = 4;
    state.spaceWidth = 3;
    state.spaceHeight = 3;
    state.slot.supply = kLargeHeatingVertical;
    state.slot.nl = 1;
    state.slot.X1 = 2;
    state.slot.X2 = 2;
    state.slot.dl = 0;
    state.slot.Vol = 60;
    state.tz = 303;
    state.vH1 = 0.25;
    return state;
}

// The x of the first point where a line crosses the height z right of x0.
std::optional<double> crossing(const Polyline& line, double z, double x0) {
    for (std::size_t i = 1; i < line.points.size(); ++i) {
        const Point a = line.points[i - 1];
        const Point b = line.points[i];
        if ((a.z - z) * (b.z - z) <= 0.0 && a.z != b.z) {
            const double x = a.x + (z - a.z) / (b.z - a.z) * (b.x - a.x);
            if (x > x0) {
                return x;
            }
        }
    }
    return std::nullopt;
}

// The vertical heating jet is traced in millimetres from 0.1 m below the
// diffuser, its profile 0.2 s wide, until its velocity falls below the
// slowest boundary; the boundary drawn at the permissible velocity lies
// 0.2 s sqrt(0.5 ln(v / vp)) from the centre line.
TEST(SlotChart, DrawsTheHeatingJetAsItsEnvelopeAtThePermissibleVelocity) {
    const model::DesignState state = heatedRoom();
    const std::vector<SlotJetPath> paths = slotJetPaths(state, 0.1);
    ASSERT_EQ(paths.size(), 2u); // spreading either way at the floor
    const auto& sections = paths.front().path.sections;
    ASSERT_GT(sections.size(), 100u);
    EXPECT_NEAR(sections[0].centre.z, 3.0 - 0.1, 1e-9);
    EXPECT_NEAR(sections[1].centre.z - sections[0].centre.z, -0.001, 1e-9);
    EXPECT_NEAR(sections[500].width, kSlotJetSpread * 0.6, 1e-9);
    for (const results::JetSection& section : sections) {
        EXPECT_GE(section.v, 0.1);
    }

    const SlotJetInputs in = slotJetInputs(state);
    const double s = 1.0;
    const double v = slotJetFunctions(kSl40).Heating_vH1_Vertical(in, s).value;
    ASSERT_GT(v, state.vH1);
    const double expected = kSlotJetSpread * s * std::sqrt(0.5 * std::log(v / state.vH1));
    const Drawing chart = slotChart(state, model::NumberFormat('.'));
    std::optional<double> drawn;
    for (const results::Item& item : chart.items) {
        const auto* line = std::get_if<Polyline>(&item);
        if (line && line->colour == results::colours::blue &&
            line->style == results::LineStyle::solid) {
            drawn = drawn ? drawn : crossing(*line, 3.0 - s, 2.0);
        }
    }
    ASSERT_TRUE(drawn);
    // Within two cells of the grid the field is sampled on.
    const double cell = 6.0 / chart.viewport.xScale();
    EXPECT_NEAR(*drawn - 2.0, expected, cell);
}

// Cooling draws the Coanda jets along the ceiling, down the walls and
// together between the diffusers; heating in a cooling mode, or cooling in
// the heating mode, leaves the image empty.
TEST(SlotChart, DrawsTheCeilingJetsOnlyForCooling) {
    model::DesignState state = orx::testing::exampleProject("slots-open-plan-office.orx");
    const std::vector<SlotJetPath> paths = slotJetPaths(state, 0.1);
    ASSERT_EQ(paths.size(), 2u); // the two sides of the one row
    // Along the ceiling and down the end wall; it is slower than 0.1 m/s
    // before it reaches the floor.
    EXPECT_EQ(paths.front().path.corners.size(), 1u);
    EXPECT_NEAR(paths.front().path.sections[paths.front().path.corners.front()].centre.x, 0.0,
                0.011);
    EXPECT_FALSE(slotChart(state, model::NumberFormat('.')).items.empty());
    state.tz = 300;
    EXPECT_TRUE(slotChart(state, model::NumberFormat('.')).items.empty());
    state = heatedRoom();
    state.tz = 290;
    EXPECT_TRUE(slotChart(state, model::NumberFormat('.')).items.empty());
}

} // namespace
} // namespace orx::slots
