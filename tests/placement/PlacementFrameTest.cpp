#include "placement/PlacementFrame.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace orx::placement {
namespace {

constexpr double Wi = kViewImageWidth;
constexpr double Hi = kViewImageHeight;

struct StepCase {
    double dimension;
    bool heightAxis;
    double step;
};

TEST(GridStep, FollowsTheDimensionBands) {
    const StepCase cases[] = {
        {-1.0, false, 0.0}, {0.0, false, 0.0},  {0.3, false, 0.5},   {5.0, false, 0.5},
        {5.01, false, 1.0}, {10.0, false, 1.0}, {10.01, false, 2.0}, {35.0, false, 2.0},
        {35.5, false, 5.0}, {70.0, false, 5.0}, {70.5, false, 10.0}, {70.5, true, 5.0},
        {35.5, true, 5.0},
    };
    for (const StepCase& c : cases) {
        EXPECT_EQ(gridStep(c.dimension, c.heightAxis), c.step)
            << c.dimension << (c.heightAxis ? " (height axis)" : "");
    }
}

struct FitCase {
    const char* name;
    double first;
    double second;
    ViewKind kind;
    double width; // fraction of the image width
    double height;
    double firstStep;
    double secondStep;
};

TEST(FitFrame, FitsAgainstTheImageWidthAndSharesTheLargerAxisStep) {
    const FitCase cases[] = {
        // The first fit would be 0.9 Wi high, above the 0.6 Wi limit.
        {"square plan", 6.0, 6.0, ViewKind::plan, 0.6, 0.6, 1.0, 1.0},
        // L < B: both axes take the 2 m step of B.
        {"narrow plan", 4.0, 12.0, ViewKind::plan, 0.2, 0.6, 2.0, 2.0},
        {"long plan", 12.0, 4.0, ViewKind::plan, 0.9, 0.3, 2.0, 0.5},
        {"5 m", 5.0, 2.0, ViewKind::plan, 0.9, 0.36, 0.5, 0.5},
        {"5.01 m", 5.01, 2.0, ViewKind::plan, 0.9, 0.9 * 2.0 / 5.01, 1.0, 0.5},
        {"low wall", 6.0, 3.0, ViewKind::wallElevation, 0.9, 0.45, 1.0, 0.5},
        {"high wall", 4.0, 3.5, ViewKind::wallElevation, 0.55 * 4.0 / 3.5, 0.55, 0.5, 0.5},
    };
    for (const FitCase& c : cases) {
        const auto frame = fitFrame(Wi, Hi, c.first, c.second, c.kind);
        ASSERT_TRUE(frame) << c.name;
        EXPECT_DOUBLE_EQ(frame->left, 0.04 * Wi) << c.name;
        EXPECT_DOUBLE_EQ(frame->top, 0.03 * Hi) << c.name;
        EXPECT_NEAR(frame->width, c.width * Wi, 1e-9) << c.name;
        EXPECT_NEAR(frame->height, c.height * Wi, 1e-9) << c.name;
        EXPECT_EQ(frame->firstStep, c.firstStep) << c.name;
        EXPECT_EQ(frame->secondStep, c.secondStep) << c.name;
        EXPECT_NEAR(frame->scale(), frame->height / c.second, 1e-9) << c.name << " to scale";
    }
}

TEST(FitFrame, RefusesASpaceWithoutExtent) {
    EXPECT_FALSE(fitFrame(Wi, Hi, 0.0, 6.0, ViewKind::plan));
    EXPECT_FALSE(fitFrame(Wi, Hi, 6.0, 0.0, ViewKind::wallElevation));
    EXPECT_FALSE(fitFrame(0.0, Hi, 6.0, 6.0, ViewKind::plan));
}

TEST(GridLines, CountsWholeStepsInsideTheOutline) {
    EXPECT_EQ(gridLines(6.0, 1.0), 6);
    EXPECT_EQ(gridLines(4.0, 2.0), 2);
    EXPECT_EQ(gridLines(2.3, 0.5), 4);
    EXPECT_EQ(gridLines(6.0, 0.0), 0);
    EXPECT_EQ(gridLines(1e300, 10.0), 1000) << "bounded";
}

// Where a label's text box starts on the image.
results::Point topLeftOf(const results::Drawing& drawing, const results::Label& label) {
    const results::Point at =
        label.space == results::Space::room ? drawing.viewport.toCanvas(label.at) : label.at;
    return {at.x + label.offset.x, at.z + label.offset.z};
}

std::vector<results::Label> labelsOf(const results::Drawing& drawing) {
    std::vector<results::Label> labels;
    for (const auto& item : drawing.items) {
        if (const auto* label = std::get_if<results::Label>(&item)) {
            labels.push_back(*label);
        }
    }
    return labels;
}

TEST(FrameDrawing, LabelsBothAxesAtTheGridLines) {
    const auto frame = fitFrame(Wi, Hi, 4.0, 12.0, ViewKind::plan);
    ASSERT_TRUE(frame);
    const auto drawing = frameDrawing(*frame, model::NumberFormat('.'));
    const auto labels = labelsOf(drawing);
    std::vector<std::string> texts;
    for (const auto& label : labels) {
        texts.push_back(label.text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"2", "4", "2", "4", "6", "8", "10", "12"}));

    const double scale = frame->scale();
    const auto below = topLeftOf(drawing, labels[1]);
    EXPECT_NEAR(below.x, frame->left + 2 * 2.0 * scale - 0.005 * Wi, 1e-9);
    EXPECT_NEAR(below.z, frame->top + frame->height + 0.005 * Hi, 1e-9);
    const auto beside = topLeftOf(drawing, labels[4]);
    EXPECT_NEAR(beside.x, frame->left - 0.025 * Wi, 1e-9);
    EXPECT_NEAR(beside.z, frame->top + frame->height - 3 * 2.0 * scale - 0.01 * Wi, 1e-9);
}

// The printed plan draws the frame on a canvas narrower than the view's
// image, where the margin left of the outline is narrower than "4.5".
TEST(FrameDrawing, HeightLabelsKeepClearOfTheOutlineOnASmallCanvas) {
    for (const double width : {Wi, 700.0}) {
        const auto frame = fitFrame(width, Hi, 12.0, 5.0, ViewKind::wallElevation);
        ASSERT_TRUE(frame);
        const auto drawing = frameDrawing(*frame, model::NumberFormat('.'));
        const auto labels = labelsOf(drawing);
        const auto heightLabels = std::count_if(labels.begin(), labels.end(), [&](const auto& l) {
            return results::labelBox(drawing, l).xMax < frame->left;
        });
        EXPECT_EQ(heightLabels, 10) << width;
    }
    // The view's own image leaves room for them where the frame puts them.
    const auto frame = fitFrame(Wi, Hi, 12.0, 5.0, ViewKind::wallElevation);
    const auto drawing = frameDrawing(*frame, model::NumberFormat('.'));
    EXPECT_NEAR(topLeftOf(drawing, labelsOf(drawing).back()).x, frame->left - 0.025 * Wi, 1e-9);
}

TEST(FrameDrawing, HalfMetreStepsShowOneDecimalInTheUsersFormat) {
    const auto frame = fitFrame(Wi, Hi, 3.0, 2.5, ViewKind::wallElevation);
    ASSERT_TRUE(frame);
    const auto texts = frameDrawing(*frame, model::NumberFormat(',')).texts();
    ASSERT_EQ(texts.size(), 6u + 5u);
    EXPECT_EQ(texts.front(), "0,5");
    EXPECT_EQ(texts[5], "3,0");
    EXPECT_EQ(texts.back(), "2,5");
}

// Texts of dimensions end to end that would run into each other step away
// from the line; those with room stay beside it.
TEST(DimensionChain, ATextThatWouldOverlapItsNeighbourMovesARowFurther) {
    const auto frame = fitFrame(Wi, Hi, 12.0, 6.0, ViewKind::wallElevation);
    ASSERT_TRUE(frame);
    results::Drawing drawing = frameDrawing(*frame, model::NumberFormat('.'));
    const std::size_t before = drawing.items.size();
    addDimensionChain(drawing, {{0.0, 0.1, "X3=0.1"}, {0.1, 0.3, "db=0.2"}, {0.3, 12.0, "X4=11.7"}},
                      3.0, true);
    std::vector<double> offsets;
    for (std::size_t i = before; i < drawing.items.size(); ++i) {
        if (const auto* label = std::get_if<results::Label>(&drawing.items[i])) {
            offsets.push_back(label->offset.z);
        }
    }
    EXPECT_EQ(offsets, (std::vector<double>{3.0, 19.0, 3.0}));
}

TEST(DimensionChain, StartsAtTheGapAskedAndStaggersByItsClearance) {
    const auto frame = fitFrame(Wi, Hi, 12.0, 6.0, ViewKind::plan);
    ASSERT_TRUE(frame);
    results::Drawing drawing = frameDrawing(*frame, model::NumberFormat('.'));
    const std::size_t before = drawing.items.size();
    addDimensionChain(drawing,
                      {{0.0, 0.1, "X1=0.10"}, {0.1, 0.3, "dl=0.20"}, {0.3, 12.0, "X2=11.70"}}, 3.0,
                      false, 10.0, 3.0);
    std::vector<double> offsets;
    for (std::size_t i = before; i < drawing.items.size(); ++i) {
        if (const auto* label = std::get_if<results::Label>(&drawing.items[i])) {
            offsets.push_back(label->offset.z);
        }
    }
    // Texts above the line have negative offsets.
    EXPECT_EQ(offsets, (std::vector<double>{-10.0, -26.0, -10.0}));
}

TEST(FramedDrawing, IsTheFittedFrameOrAnEmptyImage) {
    const model::NumberFormat format('.');
    const results::Drawing framed = framedDrawing(Wi, Hi, 8.0, 6.0, ViewKind::plan, format);
    const auto frame = fitFrame(Wi, Hi, 8.0, 6.0, ViewKind::plan);
    ASSERT_TRUE(frame);
    EXPECT_EQ(framed.texts(), frameDrawing(*frame, format).texts());
    EXPECT_EQ(framed.items.size(), frameDrawing(*frame, format).items.size());

    const results::Drawing none = framedDrawing(Wi, Hi, 8.0, 0.0, ViewKind::wallElevation, format);
    EXPECT_TRUE(none.items.empty());
    EXPECT_EQ(none.canvasWidth, Wi);
    EXPECT_EQ(none.canvasHeight, Hi);
}

TEST(PositionsAlong, EndWithTheSideWhereTheyStopAscendingOrAtTheMost) {
    struct Case {
        const char* name;
        double first;
        double step;
        int count;
        double side;
        int most;
        std::vector<double> positions;
    };
    const int all = std::numeric_limits<int>::max();
    const Case cases[] = {
        {"all fit", 1.0, 2.0, 3, 6.0, all, {1.0, 3.0, 5.0}},
        {"the last on the wall", 1.0, 2.5, 3, 6.0, all, {1.0, 3.5, 6.0}},
        {"more than the side holds", 1.0, 2.0, 10, 6.0, all, {1.0, 3.0, 5.0}},
        {"no step", 1.0, 0.0, 3, 6.0, all, {1.0}},
        {"a step back", 5.0, -1.0, 3, 6.0, all, {5.0}},
        {"none", 1.0, 2.0, 0, 6.0, all, {}},
        {"first beyond the side", 7.0, 1.0, 3, 6.0, all, {}},
        {"at the most", 0.0, 1.0, 10, 100.0, 4, {0.0, 1.0, 2.0, 3.0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(positionsAlong(c.first, c.step, c.count, c.side, c.most), c.positions) << c.name;
    }
}

TEST(SpanInRow, StartsEachTerminalOneLengthAndGapAfterTheOneBefore) {
    const Span first = spanInRow(0.5, 1.2, 0.3, 0);
    EXPECT_DOUBLE_EQ(first.from, 0.5);
    EXPECT_DOUBLE_EQ(first.to, 1.7);
    const Span third = spanInRow(0.5, 1.2, 0.3, 2);
    EXPECT_DOUBLE_EQ(third.from, 3.5);
    EXPECT_DOUBLE_EQ(third.to, 4.7);
}

TEST(DrawnCount, EndsWithTheSideWhereTheSpansStopAscendingAndAfterTheMost) {
    const auto row = [](double gap) {
        return [gap](int j) {
            return spanInRow(0.5, 1.0, gap, j);
        };
    };
    EXPECT_EQ(drawnCount(3, 10.0, row(0.5)), 3);
    // The third would start at 3.5 m, at the end of a 3.5 m side.
    EXPECT_EQ(drawnCount(5, 3.5, row(0.5)), 2);
    // A gap of minus the length puts every further terminal onto the first.
    EXPECT_EQ(drawnCount(5, 10.0, row(-1.0)), 1);
    EXPECT_EQ(drawnCount(5, 100.0, row(0.5), 4), 4);
    EXPECT_EQ(drawnCount(0, 10.0, row(0.5)), 0);
}

TEST(CeilingGridPanel, ListsTheDistancesCountsAndSpacingsInTheUsersFormat) {
    struct Block {
        double X1 = 1.25, X2 = 1.5, X3 = 0.75, X4 = 1.0, dl = 2.5, db = 3.0;
        int nl = 3, nb = 2;
    };
    const CeilingGrid grid = ceilingGridOf(Block{});
    EXPECT_EQ(ceilingGridPanel(grid, model::NumberFormat(',')),
              (std::vector<std::string>{"X1=1,25 m", "X2=1,50 m", "X3=0,75 m", "X4=1,00 m", "nl=3",
                                        "nb=2", "dl=2,50 m", "db=3,00 m"}));
}

TEST(RowPanel, ListsTheRowsDistancesCountAndSpacingThenTheRest) {
    const model::NumberFormat comma(',');
    EXPECT_EQ(rowPanel(0.5, 0.75, 4, 1.25, comma),
              (std::vector<std::string>{"X3=0,50m", "X4=0,75m", "nb=4", "db=1,25m"}));
    EXPECT_EQ(rowPanel(0.5, 0.75, 4, 1.25, comma, {"H=2,50m"}).back(), "H=2,50m");
}

struct DimensionEnds {
    double from;
    double to;
    std::string text;
    friend bool operator==(const DimensionEnds&, const DimensionEnds&) = default;
};

std::vector<DimensionEnds> endsOf(const std::vector<ChainDimension>& dimensions) {
    std::vector<DimensionEnds> ends;
    for (const ChainDimension& d : dimensions) {
        ends.push_back({d.from, d.to, d.text});
    }
    return ends;
}

TEST(RowDimensions, RunFromTheSideToTheFirstBetweenTheFirstTwoAndOnToTheEnd) {
    EXPECT_EQ(endsOf(rowDimensions({1.0, 2.0}, {{3.0, 4.0}}, {7.0, 8.0}, 10.0, "X3", "db", "X4")),
              (std::vector<DimensionEnds>{{0.0, 1.0, "X3"}, {2.0, 3.0, "db"}, {8.0, 10.0, "X4"}}));
    EXPECT_EQ(endsOf(rowDimensions({1.0, 2.0}, std::nullopt, {1.0, 2.0}, 10.0, "X3", "db", "X4")),
              (std::vector<DimensionEnds>{{0.0, 1.0, "X3"}, {2.0, 10.0, "X4"}}));
    EXPECT_EQ(endsOf(rowDimensions(std::vector<double>{1.5, 4.0, 6.5}, 8.0, "X1", "dl", "X2")),
              (std::vector<DimensionEnds>{{0.0, 1.5, "X1"}, {1.5, 4.0, "dl"}, {6.5, 8.0, "X2"}}));
    EXPECT_EQ(endsOf(rowDimensions(std::vector<double>{3.0}, 8.0, "X1", "dl", "X2")),
              (std::vector<DimensionEnds>{{0.0, 3.0, "X1"}, {3.0, 8.0, "X2"}}));
}

TEST(GridDimensions, NameTheDistancesAndSpacingsWithTheDecimalsAsked) {
    CeilingGrid grid;
    grid.X1 = 1.0;
    grid.dl = 2.0;
    grid.X2 = 1.0;
    grid.X3 = 1.5;
    grid.X4 = 1.5;
    const GridDimensions two =
        gridDimensions(grid, {1.0, 3.0}, {1.5}, 4.0, 3.0, 2, model::NumberFormat(','));
    EXPECT_EQ(endsOf(two.alongLength),
              (std::vector<DimensionEnds>{
                  {0.0, 1.0, "X1=1,00"}, {1.0, 3.0, "dl=2,00"}, {3.0, 4.0, "X2=1,00"}}));
    EXPECT_EQ(endsOf(two.acrossWidth),
              (std::vector<DimensionEnds>{{0.0, 1.5, "X3=1,50"}, {1.5, 3.0, "X4=1,50"}}));
    const GridDimensions one =
        gridDimensions(grid, {1.0, 3.0}, {1.5}, 4.0, 3.0, 1, model::NumberFormat('.'));
    EXPECT_EQ(one.alongLength[1].text, "dl=2.0");
}

TEST(Dimensions, LieOnAHorizontalOrAVerticalLine) {
    const auto frame = fitFrame(Wi, Hi, 8.0, 6.0, ViewKind::plan);
    ASSERT_TRUE(frame);
    for (const LineDirection direction : {LineDirection::horizontal, LineDirection::vertical}) {
        results::Drawing drawing = frameDrawing(*frame, model::NumberFormat('.'));
        results::Drawing expected = drawing;
        addDimensions(drawing, {{0.0, 1.0, "a"}, {1.0, 3.0, "b"}}, direction, 2.0, true, 5.0);
        const bool across = direction == LineDirection::horizontal;
        addDimension(expected, across ? results::Point{0.0, 2.0} : results::Point{2.0, 0.0},
                     across ? results::Point{1.0, 2.0} : results::Point{2.0, 1.0}, "a", true, 5.0);
        addDimension(expected, across ? results::Point{1.0, 2.0} : results::Point{2.0, 1.0},
                     across ? results::Point{3.0, 2.0} : results::Point{2.0, 3.0}, "b", true, 5.0);
        ASSERT_EQ(drawing.items.size(), expected.items.size());
        for (std::size_t i = 0; i < drawing.items.size(); ++i) {
            if (const auto* line = std::get_if<results::Polyline>(&drawing.items[i])) {
                EXPECT_EQ(line->points, std::get<results::Polyline>(expected.items[i]).points);
            }
        }
        EXPECT_EQ(drawing.texts(), expected.texts());
    }
}

} // namespace
} // namespace orx::placement
