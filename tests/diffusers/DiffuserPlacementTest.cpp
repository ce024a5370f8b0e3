#include "diffusers/DiffuserPlacement.h"

#include "diffusers/DiffuserCatalogue.h"
#include "placement/PlacementFrame.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace orx::diffusers {
namespace {

// Six RX-30 CC 400 diffusers in a 10 m x 6 m office.
model::DesignState office() {
    model::DesignState state;
    model::resetToDefaults(state);
    state.spaceLength = 10;
    state.spaceWidth = 6;
    state.spaceHeight = 3;
    model::DiffuserBlock& d = state.diffuser;
    d.type = kRx30Cc;
    d.size = 1;
    d.X1 = d.X2 = 1;
    d.nl = 3;
    d.dl = 4;
    d.X3 = d.X4 = 1.5;
    d.nb = 2;
    d.db = 3;
    return state;
}

long silverFaces(const results::Drawing& drawing) {
    return std::count_if(drawing.items.begin(), drawing.items.end(), [](const auto& item) {
        const auto* rectangle = std::get_if<results::Rectangle>(&item);
        return rectangle && rectangle->fill == results::colours::silver;
    });
}

results::Drawing placementOf(const DiffuserGrid& grid, char separator = '.') {
    return diffuserPlacementDrawing(grid, placement::kViewImageWidth, placement::kViewImageHeight,
                                    model::NumberFormat(separator));
}

TEST(DiffuserPlacementDrawing, DrawsEveryDiffuserToScaleWithItsDimensions) {
    const DiffuserGrid grid = diffuserGrid(office());
    EXPECT_DOUBLE_EQ(grid.face, 0.4);
    const results::Drawing drawing = placementOf(grid, ',');
    EXPECT_EQ(silverFaces(drawing), 6);
    const auto texts = drawing.texts();
    for (const char* expected :
         {"X1=1,00", "dl=4,00", "X2=1,00", "X3=1,50", "db=3,00", "X4=1,50"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    }
    // The first face spans 0.8 .. 1.2 m along the length, 1.3 .. 1.7 m across.
    const auto first = std::find_if(drawing.items.begin(), drawing.items.end(), [](auto& item) {
        const auto* r = std::get_if<results::Rectangle>(&item);
        return r && r->fill == results::colours::silver;
    });
    const auto& face = std::get<results::Rectangle>(*first);
    EXPECT_DOUBLE_EQ(face.corner.x, 0.8);
    EXPECT_DOUBLE_EQ(face.oppositeCorner.z, 1.7);

    EXPECT_EQ(diffuserPlacementPanel(grid, model::NumberFormat(',')),
              (std::vector<std::string>{"X1=1,00 m", "X2=1,00 m", "X3=1,50 m", "X4=1,50 m", "nl=3",
                                        "nb=2", "dl=4,00 m", "db=3,00 m"}));
}

TEST(DiffuserPlacementDrawing, TextsThatWouldMeetAreStaggered) {
    const auto offsetOf = [](const results::Drawing& drawing, const std::string& text) {
        for (const auto& item : drawing.items) {
            const auto* label = std::get_if<results::Label>(&item);
            if (label && label->text == text) {
                return label->offset.z;
            }
        }
        ADD_FAILURE() << text;
        return 0.0;
    };
    const DiffuserGrid spacious = diffuserGrid(office());
    const results::Drawing apart = placementOf(spacious);
    EXPECT_DOUBLE_EQ(offsetOf(apart, "X1=1.00"), offsetOf(apart, "dl=4.00"));
    // 60 m long: 1 m is some 15 pixels, narrower than either text.
    DiffuserGrid crowded = spacious;
    crowded.length = 60;
    crowded.nl = 58;
    crowded.dl = 1;
    const results::Drawing near = placementOf(crowded);
    EXPECT_LT(offsetOf(near, "dl=1.00"), offsetOf(near, "X1=1.00")); // one row further up
    EXPECT_DOUBLE_EQ(offsetOf(near, "X2=1.00"), offsetOf(near, "X1=1.00"));
}

TEST(DiffuserPlacementDrawing, EachModelHasItsFace) {
    model::DesignState state = office();
    state.diffuser.type = kCq10;
    EXPECT_EQ(diffuserGrid(state).shape, FaceShape::square);
    EXPECT_EQ(silverFaces(placementOf(diffuserGrid(state))), 6); // the outer frame filled
    state.diffuser.type = kRx10;
    EXPECT_EQ(diffuserGrid(state).shape, FaceShape::round);
    EXPECT_EQ(silverFaces(placementOf(diffuserGrid(state))), 0);
    state.diffuser.type = kRx70;
    EXPECT_EQ(diffuserGrid(state).shape, FaceShape::swirlPlate);
    EXPECT_DOUBLE_EQ(diffuserGrid(state).face, 0.6);
}

TEST(DiffuserPlacementDrawing, CountsBeyondTheSpaceEndWithIt) {
    for (const double dl : {4.0, 0.0, -1.0, 1e-300}) {
        DiffuserGrid grid = diffuserGrid(office());
        grid.nl = 2'000'000'000;
        grid.dl = dl;
        EXPECT_LE(centresAlong(grid.X1, grid.dl, grid.nl, grid.length).size(), 3u) << dl;
        EXPECT_LT(placementOf(grid).items.size(), 300u) << dl;
    }
    EXPECT_EQ(centresAlong(0.5, 1e-9, 2'000'000'000, 1000.0).size(), 1001u);
    DiffuserGrid none = diffuserGrid(office());
    none.width = 0;
    EXPECT_TRUE(placementOf(none).items.empty());
}

} // namespace
} // namespace orx::diffusers
