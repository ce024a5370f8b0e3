#include "nozzles/NozzlePlacement.h"

#include "nozzles/NozzleCatalogue.h"
#include "placement/PlacementFrame.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace orx::nozzles {
namespace {

// Four JN-10 125 nozzles across a hall 30 m long, 12 m wide and 6 m high.
NozzleLayout hallRow(int supply) {
    NozzleLayout layout;
    layout.supply = supply;
    layout.length = 30;
    layout.width = 12;
    layout.height = 6;
    layout.X1 = 5;
    layout.X2 = 5;
    layout.ductDistance = 20;
    layout.X3 = 1.5;
    layout.X4 = 1.5;
    layout.nb = 4;
    layout.db = 3;
    layout.H = 4;
    layout.d0 = 0.125;
    layout.D = 0.63;
    return layout;
}

std::optional<results::Drawing> draw(const NozzleLayout& layout) {
    return nozzlePlacementDrawing(layout, placement::kViewImageWidth, placement::kViewImageHeight,
                                  model::NumberFormat(','));
}

// The filled rectangles of a drawing: the nozzle bodies and the ducts.
std::vector<results::Rectangle> filled(const results::Drawing& drawing) {
    std::vector<results::Rectangle> rectangles;
    for (const results::Item& item : drawing.items) {
        if (const auto* rectangle = std::get_if<results::Rectangle>(&item);
            rectangle && rectangle->fill) {
            rectangles.push_back(*rectangle);
        }
    }
    return rectangles;
}

bool hasText(const results::Drawing& drawing, const std::string& text) {
    const auto texts = drawing.texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(NozzlePlacementView, EachArrangementIsDrawnWithItsNozzlesAndDimensions) {
    const auto wall = draw(hallRow(kOneWall));
    ASSERT_TRUE(wall);
    const auto bodies = filled(*wall);
    ASSERT_EQ(bodies.size(), 4u);
    // The nozzles stand on their centres, 3 m apart at H.
    EXPECT_DOUBLE_EQ(0.5 * (bodies[3].corner.x + bodies[3].oppositeCorner.x), 10.5);
    EXPECT_DOUBLE_EQ(0.5 * (bodies[0].corner.z + bodies[0].oppositeCorner.z), 4.0);
    for (const char* text : {"X3=1,5", "db=3,0", "X4=1,5", "H=4,0"}) {
        EXPECT_TRUE(hasText(*wall, text)) << text;
    }

    const auto ceiling = draw(hallRow(kCeiling));
    ASSERT_TRUE(ceiling);
    EXPECT_EQ(filled(*ceiling).size(), 4u);
    EXPECT_TRUE(hasText(*ceiling, "X1=5,0"));
    EXPECT_TRUE(hasText(*ceiling, "X2=5,0"));

    // Two ducts across the width, the second 20 m after the first.
    const auto ducts = draw(hallRow(kOppositeDucts));
    ASSERT_TRUE(ducts);
    const auto rectangles = filled(*ducts);
    ASSERT_EQ(rectangles.size(), 2u);
    EXPECT_DOUBLE_EQ(rectangles[1].corner.x, 25.0 - 0.315);
    EXPECT_DOUBLE_EQ(rectangles[1].oppositeCorner.z, 12.0);
    EXPECT_TRUE(hasText(*ducts, "a=20,0"));
    EXPECT_TRUE(hasText(*ducts, "D=0,630"));

    EXPECT_EQ(std::string(nozzlePlacementTitle(kOneDuct)),
              "One duct placement ( view from the top of the space )");
    EXPECT_EQ(std::string(nozzlePlacementTitle(kOppositeWalls)),
              "Left wall placement ( view from the center of the space )");
    EXPECT_EQ(nozzlePlacementPanel(hallRow(kOneDuct), model::NumberFormat(',')),
              (std::vector<std::string>{"X1=5,00m", "X2=5,00m", "X3=1,50m", "X4=1,50m", "nb=4",
                                        "db=3,00m"}));
}

TEST(NozzlePlacementView, ASpaceWithoutADrawnDimensionHasNoDrawing) {
    NozzleLayout ceiling = hallRow(kCeiling);
    ceiling.length = 0;
    EXPECT_FALSE(draw(ceiling));
    NozzleLayout wall = hallRow(kOneWall);
    wall.height = 0;
    EXPECT_FALSE(draw(wall));
    wall.height = 6;
    wall.length = 0; // not drawn in the elevation
    EXPECT_TRUE(draw(wall));
}

TEST(NozzlePlacementView, ACountTheWallCannotHoldEndsWithTheWall) {
    NozzleLayout layout = hallRow(kCeiling);
    layout.nb = 2147483647;
    const auto many = draw(layout);
    ASSERT_TRUE(many);
    EXPECT_EQ(filled(*many).size(), 4u); // 1.5, 4.5, 7.5, 10.5 m
    layout.db = 0;
    EXPECT_EQ(filled(*draw(layout)).size(), 1u);
}

} // namespace
} // namespace orx::nozzles
