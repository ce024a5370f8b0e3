#include "slots/SlotPlacement.h"

#include "slots/SlotCatalogue.h"
#include "slots/SlotControls.h"
#include "slots/SlotPlacementRules.h"
#include "tests/support/PageFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace orx::slots {
namespace {

using orx::testing::PageFixture;

model::DesignState room(double length, double width, double height) {
    model::DesignState state;
    model::resetToDefaults(state);
    state.spaceLength = length;
    state.spaceWidth = width;
    state.spaceHeight = height;
    return state;
}

TEST(SlotPlacementCheck, UsesTheTestOfTheArrangementOfTheMode) {
    struct Case {
        int type;
        int supply;
        double X2; // long side 10 m: 2 + 6 + X2
        double X4; // wall 6 m: 2 x 1.5 + 1 + 1 + X4
        bool fits;
    };
    const Case cases[] = {
        {kSl40, kOneSided, 2.0, 9.0, true},
        {kSl40, kOneSided, 2.0009, 9.0, true},
        {kSl40, kOneSided, 2.0011, 9.0, false},
        // Mode 4 of SL-40 is a ceiling mode; of SL-10 a wall mode.
        {kSl40, kLargeHeatingVertical, 2.0, 9.0, true},
        {kSl10, kCoolingWall, 9.0, 1.0, true},
        {kSl10, kCoolingWall, 2.0, 1.009, true},
        {kSl10, kCoolingWall, 2.0, 1.011, false},
        {kSl20, kHeatingWall, 2.0, 0.98, false},
        {kSl20, kHeatingVertical, 2.0, 0.5, true},
    };
    for (const Case& k : cases) {
        model::DesignState state = room(10.0, 6.0, 3.0);
        model::SlotDiffuserBlock& s = state.slot;
        s.type = k.type;
        s.supply = k.supply;
        s.nl = 2;
        s.X1 = 2.0;
        s.dl = 6.0;
        s.X2 = k.X2;
        s.nb = 2;
        s.length = 1.5;
        s.X3 = 1.0;
        s.db = 1.0;
        s.X4 = k.X4;
        EXPECT_EQ(SlotDiffuser_PlacementCheck(state), k.fits)
            << k.type << " mode " << k.supply << " " << k.X2 << " " << k.X4;
    }
}

TEST(SlotLongSideCount, SpreadsTheDiffusersOrPlacesOne) {
    PageFixture f;
    f.view.type(kNlBox, "3");
    EXPECT_FALSE(leaveLongSideCount(f.context));
    EXPECT_EQ(f.prompter.texts(), std::vector<std::string>{"Determine space length !"});
    f.prompter.messages.clear();

    f.state.spaceLength = 3.5;
    f.state.slot.X1 = 1.0;
    f.state.slot.X2 = 1.0;
    f.view.type(kNlBox, "3");
    EXPECT_FALSE(leaveLongSideCount(f.context));
    EXPECT_DOUBLE_EQ(f.state.slot.dl, 0.75);
    EXPECT_EQ(f.prompter.texts(),
              std::vector<std::string>{"Minimum distance between the diffusers is 1.0m !"});
    EXPECT_EQ(f.view.focus, kNlBox.name);

    // One diffuser while a spacing is set: asked first, then centred.
    f.view.type(kNlBox, "1");
    f.prompter.confirmAnswers = {false, true};
    EXPECT_FALSE(leaveLongSideCount(f.context));
    EXPECT_EQ(f.state.slot.nl, 3);
    EXPECT_TRUE(leaveLongSideCount(f.context));
    EXPECT_EQ(f.state.slot.nl, 1);
    EXPECT_DOUBLE_EQ(f.state.slot.X1, 1.75);
    EXPECT_DOUBLE_EQ(f.state.slot.X2, 1.75);
    EXPECT_EQ(f.state.slot.dl, 0.0);
    EXPECT_EQ(f.view.text(kX2Box), "1.75");
    EXPECT_EQ(f.prompter.messages.back().caption, "Warning");
}

TEST(SlotWallSpacing, FillsTheWallWithTheCountNearestTheEnteredSpacing) {
    struct Case {
        const char* typed;
        int nb;
        double db;
    };
    // Span 10 - 0.5 - 0.5 = 9 m with diffusers of 2 m.
    const Case cases[] = {
        {"1.5", 3, 1.5}, {"1.2", 3, 1.5}, {"0.9", 4, 1 / 3.0}, {"0", 1, 0.0}, {"20", 1, 0.0},
    };
    for (const Case& k : cases) {
        PageFixture f;
        f.state.spaceWidth = 10.0;
        f.state.slot.type = kSl10;
        f.state.slot.supply = kCoolingWall;
        f.state.slot.length = 2.0;
        f.state.slot.X3 = 0.5;
        f.state.slot.X4 = 0.5;
        f.view.type(kWallDbBox, k.typed);
        EXPECT_TRUE(leaveWallSpacing(f.context));
        const model::SlotDiffuserBlock& s = f.state.slot;
        EXPECT_EQ(s.nb, k.nb) << k.typed;
        EXPECT_NEAR(s.db, k.db, 1e-12) << k.typed;
        EXPECT_NEAR(s.X3 + s.nb * s.length + (s.nb - 1) * s.db + s.X4, 10.0, 1e-9) << k.typed;
        EXPECT_TRUE(wallPlacementFits(f.state)) << k.typed;
        EXPECT_EQ(f.view.text(kCeilingNbBox), f.view.text(kWallNbBox));
    }
}

TEST(SlotCeilingDrawing, PlacesEachDiffuserWhereTheLayoutPutsIt) {
    model::DesignState state = room(10.0, 6.0, 3.0);
    model::SlotDiffuserBlock& s = state.slot;
    s.type = kSl40;
    s.slotCount = 3;
    s.nl = 2;
    s.X1 = 2.0;
    s.dl = 6.0;
    s.X2 = 2.0;
    s.nb = 2;
    s.length = 2.0;
    s.X4 = 0.5;
    s.db = 1.0;
    s.X3 = 0.5;
    const SlotCeilingLayout layout = slotCeilingLayout(state);
    EXPECT_DOUBLE_EQ(layout.faceWidth, 0.144);
    const results::Drawing drawing =
        slotCeilingDrawing(layout, 1016.0, 696.0, model::NumberFormat(','));
    std::vector<results::Rectangle> faces;
    for (const results::Item& item : drawing.items) {
        const auto* rectangle = std::get_if<results::Rectangle>(&item);
        if (rectangle && rectangle->fill) {
            faces.push_back(*rectangle);
        }
    }
    ASSERT_EQ(faces.size(), 4u);
    // The second column, second row: centre line at 8 m; from 0.5 + 2 + 1 m
    // below the upper wall to 0.5 + 4 + 1 m, i.e. z from 0.5 to 2.5.
    const results::Rectangle& last = faces.back();
    EXPECT_NEAR(0.5 * (last.corner.x + last.oppositeCorner.x), 8.0, 1e-12);
    EXPECT_NEAR(last.oppositeCorner.x - last.corner.x, 0.144, 1e-12);
    EXPECT_NEAR(last.corner.z, 0.5, 1e-12);
    EXPECT_NEAR(last.oppositeCorner.z, 2.5, 1e-12);
    const auto texts = drawing.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "dl=6,00"), texts.end());
    EXPECT_EQ(slotCeilingPanel(layout, model::NumberFormat(','))[6], "dl=6,00 m");
}

TEST(SlotWallDrawing, StartsFromTheWallItIsSeenFrom) {
    model::DesignState state = room(8.0, 6.0, 3.0);
    model::SlotDiffuserBlock& s = state.slot;
    s.type = kSl20;
    s.supply = kHeatingWall;
    s.nb = 1;
    s.length = 1.0;
    s.X3 = 1.0;
    s.X4 = 4.0;
    s.H = 2.5;
    s.wallSide = 1;
    const SlotWallLayout layout = slotWallLayout(state);
    EXPECT_EQ(wallSpan(layout, 0).from, 4.0);
    EXPECT_EQ(slotWallTitle(layout.wallSide),
              "Right wall placement ( view from the center of the space )");
    const results::Drawing drawing =
        slotWallDrawing(layout, 1016.0, 696.0, model::NumberFormat('.'));
    bool found = false;
    for (const results::Item& item : drawing.items) {
        const auto* face = std::get_if<results::Rectangle>(&item);
        if (face && face->fill) {
            found = true;
            EXPECT_DOUBLE_EQ(face->corner.x, 4.0);
            EXPECT_DOUBLE_EQ(face->oppositeCorner.x, 5.0);
            EXPECT_NEAR(0.5 * (face->corner.z + face->oppositeCorner.z), 2.5, 1e-12);
        }
    }
    EXPECT_TRUE(found);
    EXPECT_EQ(slotWallPanel(layout, model::NumberFormat('.')).back(), "inst. height=2.50m");
}

TEST(SlotDrawings, AHandEditedCountDrawsOnlyWhatLiesInTheSpace) {
    model::DesignState state = room(10.0, 6.0, 3.0);
    state.slot.nl = 2'000'000'000;
    state.slot.X1 = 1.0;
    state.slot.dl = 1.0;
    state.slot.nb = 1;
    state.slot.length = 1.0;
    state.slot.X4 = 1.0;
    const results::Drawing drawing =
        slotCeilingDrawing(slotCeilingLayout(state), 1016.0, 696.0, model::NumberFormat('.'));
    const auto faces = std::count_if(drawing.items.begin(), drawing.items.end(), [](const auto& i) {
        const auto* rectangle = std::get_if<results::Rectangle>(&i);
        return rectangle && rectangle->fill;
    });
    EXPECT_EQ(faces, 9);
    EXPECT_TRUE(slotWallDrawing(slotWallLayout(room(8.0, 0.0, 3.0)), 1016.0, 696.0,
                                model::NumberFormat('.'))
                    .items.empty());
}

} // namespace
} // namespace orx::slots
