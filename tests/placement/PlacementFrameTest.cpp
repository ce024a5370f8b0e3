#include "placement/PlacementFrame.h"

#include <algorithm>
#include <gtest/gtest.h>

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

} // namespace
} // namespace orx::placement
