#include "grilles/GrillePlacement.h"

#include "placement/PlacementFrame.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace orx::grilles {

namespace {

// The row of the placement example: a 6 m wall, 0.5 m from both walls, five
// 625 mm grilles.
GrilleRow exampleRow() {
    GrilleRow row;
    row.wallLength = 6.0;
    row.wallHeight = 3.0;
    row.X3 = 0.5;
    row.X4 = 0.5;
    row.nb = 5;
    row.db = 0.46875;
    row.H = 2.5;
    row.grilleLength = 0.625;
    row.grilleHeight = 0.225;
    return row;
}

TEST(GrillePlacement, RowFillsTheWall) {
    const GrilleRow row = exampleRow();
    EXPECT_DOUBLE_EQ(grilleSpan(row, 0).from, 0.5);
    EXPECT_DOUBLE_EQ(grilleSpan(row, 0).to, 1.125);
    EXPECT_DOUBLE_EQ(grilleSpan(row, 1).from, 1.125 + 0.46875);
    EXPECT_DOUBLE_EQ(grilleSpan(row, 4).to, row.wallLength - row.X4);
}

TEST(GrillePlacement, DrawsEveryGrilleAndItsDimensions) {
    const auto drawing = grilleWallDrawing(exampleRow(), placement::kViewImageWidth,
                                           placement::kViewImageHeight, model::NumberFormat('.'));
    const auto faces =
        std::count_if(drawing.items.begin(), drawing.items.end(), [](const auto& item) {
            const auto* rectangle = std::get_if<results::Rectangle>(&item);
            return rectangle && rectangle->fill == results::colours::silver;
        });
    EXPECT_EQ(faces, 5);
    const auto texts = drawing.texts();
    for (const char* expected : {"X3=0.5", "db=0.5", "X4=0.5", "H=2.5"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    }
}

TEST(GrillePlacement, CountBeyondTheWallEndsWithTheWall) {
    for (const double db : {0.46875, -0.625}) {
        GrilleRow row = exampleRow();
        row.nb = 2'000'000'000;
        row.db = db;
        const auto drawing = grilleWallDrawing(
            row, placement::kViewImageWidth, placement::kViewImageHeight, model::NumberFormat('.'));
        EXPECT_LT(drawing.items.size(), 200u) << db;
    }
}

TEST(GrillePlacement, SingleGrilleHasNoSpacing) {
    GrilleRow row = exampleRow();
    row.nb = 1;
    row.db = 0.0;
    row.X4 = row.wallLength - row.X3 - row.grilleLength;
    const auto texts = grilleWallDrawing(row, placement::kViewImageWidth,
                                         placement::kViewImageHeight, model::NumberFormat(','))
                           .texts();
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& text) { return text.starts_with("db="); }),
              0);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "X4=4,9"), texts.end());
}

TEST(GrillePlacement, DimensionTextsOfACrowdedRowDoNotOverlap) {
    GrilleRow row;
    row.wallLength = 24.0;
    row.wallHeight = 4.0;
    row.X3 = 0.1;
    row.db = 0.1;
    row.nb = 2;
    row.grilleLength = 0.225;
    row.grilleHeight = 0.075;
    row.X4 = row.wallLength - row.X3 - 2 * row.grilleLength - row.db;
    row.H = 3.8;
    const auto drawing = grilleWallDrawing(row, placement::kViewImageWidth,
                                           placement::kViewImageHeight, model::NumberFormat('.'));
    std::vector<results::Box> boxes;
    for (const auto& item : drawing.items) {
        const auto* label = std::get_if<results::Label>(&item);
        if (label && label->space == results::Space::canvas && label->text[0] != 'H') {
            boxes.push_back(results::labelBox(drawing, *label));
        }
    }
    ASSERT_EQ(boxes.size(), 3u);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const bool apart = boxes[i].xMax <= boxes[j].xMin || boxes[j].xMax <= boxes[i].xMin ||
                               boxes[i].zMax <= boxes[j].zMin || boxes[j].zMax <= boxes[i].zMin;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
}

TEST(GrillePlacement, PanelListsThePlacementValues) {
    EXPECT_EQ(grilleWallPanel(exampleRow(), model::NumberFormat('.')),
              (std::vector<std::string>{"X3=0.50m", "X4=0.50m", "nb=5", "db=0.47m", "H=2.50m"}));
}

TEST(GrillePlacement, WallWithoutExtentIsEmpty) {
    GrilleRow row = exampleRow();
    row.wallHeight = 0.0;
    EXPECT_TRUE(grilleWallDrawing(row, placement::kViewImageWidth, placement::kViewImageHeight,
                                  model::NumberFormat('.'))
                    .items.empty());
}

} // namespace
} // namespace orx::grilles
