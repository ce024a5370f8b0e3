#include "diffusers/DiffuserCatalogue.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace orx::diffusers {
namespace {

TEST(DiffuserCatalogue, ListsTheTenModelsWithTheirSizesAndWindows) {
    ASSERT_EQ(diffuserModels().size(), 10u);
    EXPECT_EQ(diffuserTypeItems()[kDefaultDiffuserType], "RX-20 SWIRL DIFFUSER");
    EXPECT_EQ(diffuserTypeItems()[0], "CQ-10 SQUARE DIFFUSER");
    EXPECT_EQ(diffuserTypeItems()[9], "RX-70 VAV DIFFUSER");
    const std::vector<std::size_t> sizeCounts{8, 8, 6, 2, 5, 4, 9, 12, 12, 3};
    const std::vector<std::string> windows{"TForm25", "TForm24", "TForm12", "TForm22", "TForm23",
                                           "TForm21", "TForm12", "TForm12", "TForm12", "TForm20"};
    for (int type = 0; type < 10; ++type) {
        EXPECT_EQ(diffuserSizeItems(type).size(), sizeCounts[type]) << type;
        EXPECT_EQ(diffuserModel(type).resultWindow, windows[type]) << type;
        EXPECT_EQ(diffuserModel(type).hasChart,
                  diffuserModel(type).family != DiffuserJetFamily::table)
            << type;
    }
    EXPECT_EQ(diffuserSizeItems(kRx50).back(), "825/72");
    EXPECT_EQ(diffuserDesignation(kRx30Cc, 1), "RX-30 CC 400");
    EXPECT_EQ(diffuserDesignation(kRx20, 4), "RX-20 600D");
}

TEST(DiffuserCatalogue, FaceDimensionFollowsModelAndSize) {
    struct Case {
        int type;
        int size;
        double face;
    };
    for (const Case& c : std::vector<Case>{{kCq10, 0, 0.24},
                                           {kCq10, 7, 0.619},
                                           {kRx10, 5, 0.542},
                                           {kRx20, 4, 0.6},
                                           {kRx20Cc, 0, 0.6},
                                           {kRx30, 4, 0.625},
                                           {kRx30Cc, 3, 0.6},
                                           {kRx40, 3, 0.25},
                                           {kRx50, 10, 0.8},
                                           {kRx60, 8, 0.623},
                                           {kRx70, 2, 0.6}}) {
        EXPECT_DOUBLE_EQ(faceDimension(c.type, c.size), c.face) << c.type << " " << c.size;
    }
    // An index outside a list (a file can hold one) selects its first entry.
    EXPECT_DOUBLE_EQ(faceDimension(kCq10, 8), 0.24);
    EXPECT_DOUBLE_EQ(faceDimension(42, 0), 0.24);
    EXPECT_DOUBLE_EQ(faceDimension(kRx30, -1), 0.3);
}

TEST(DiffuserCatalogue, OptionRulesPerModel) {
    // registers E1 E2 F1 J1 J2, entry, insulation, forced register (-1: kept)
    struct Row {
        int type;
        std::array<bool, 5> registers;
        bool entry;
        bool insulation;
        int forced;
    };
    const std::vector<Row> table{
        {kCq10, {true, false, true, true, false}, false, false, kRegisterJ1},
        {kRx10, {false, true, false, false, true}, false, false, kRegisterJ2},
        {kRx20, {}, false, false, -1},
        {kRx20Cc, {}, true, true, -1},
        {kRx30, {}, true, false, -1},
        {kRx30Cc, {}, true, true, -1},
        {kRx40, {}, false, false, -1},
        {kRx50, {}, false, false, -1},
        {kRx60, {}, false, false, -1},
        {kRx70, {}, false, false, -1},
    };
    for (const Row& row : table) {
        const DiffuserOptions& o = diffuserModel(row.type).options;
        EXPECT_EQ(o.registers, row.registers) << row.type;
        EXPECT_EQ(o.entry, row.entry) << row.type;
        EXPECT_EQ(o.insulation, row.insulation) << row.type;
        EXPECT_EQ(o.forcedRegister.value_or(-1), row.forced) << row.type;
    }
}

TEST(DiffuserCatalogue, WorkingRegisterIsOneTheModelOffers) {
    EXPECT_EQ(workingRegister(kCq10, kRegisterE1), kRegisterE1);
    EXPECT_EQ(workingRegister(kCq10, kRegisterF1), kRegisterF1);
    EXPECT_EQ(workingRegister(kCq10, kRegisterE2), kRegisterJ1);
    EXPECT_EQ(workingRegister(kCq10, 17), kRegisterJ1);
    EXPECT_EQ(workingRegister(kRx10, kRegisterE2), kRegisterE2);
    EXPECT_EQ(workingRegister(kRx10, kRegisterE1), kRegisterJ2);
    EXPECT_EQ(workingRegister(kRx30, kRegisterF1), kRegisterF1); // kept, unused
}

TEST(DiffuserCatalogue, RegulationIsLimitedToTheModelsRange) {
    EXPECT_EQ(regulationSliderMaximum(kRx30), 75);
    EXPECT_EQ(regulationSliderMaximum(kRx70), 80);
    EXPECT_DOUBLE_EQ(workingRegulation(kRx70, 20.0), 20.0);
    EXPECT_DOUBLE_EQ(workingRegulation(kRx10, 20.0), 25.0);
    EXPECT_DOUBLE_EQ(workingRegulation(kCq10, 140.0), 100.0);
    EXPECT_DOUBLE_EQ(workingRegulation(kCq10, 62.5), 62.5);
    EXPECT_DOUBLE_EQ(workingRegulation(kCq10, std::numeric_limits<double>::quiet_NaN()), 25.0);
    EXPECT_EQ(regulationSliderPosition(kCq10, 62.5), 37);
    EXPECT_EQ(regulationSliderPosition(kCq10, 20.0), 75);
    EXPECT_EQ(regulationSliderPosition(kRx70, 20.0), 80);
    EXPECT_EQ(regulationSliderPosition(kRx70, 100.0), 0);
}

TEST(DiffuserCatalogue, FlowRangesOfTheCcModels) {
    ASSERT_TRUE(ccFlowRange(kRx30Cc, 1));
    EXPECT_DOUBLE_EQ(ccFlowRange(kRx30Cc, 1)->lower, 42.0);
    EXPECT_DOUBLE_EQ(ccFlowRange(kRx30Cc, 1)->upper, 97.0);
    EXPECT_DOUBLE_EQ(ccFlowRange(kRx20Cc, 1)->upper, 170.0);
    EXPECT_DOUBLE_EQ(ccFlowRange(kRx30Cc, 3)->lower, 84.0);
    EXPECT_FALSE(ccFlowRange(kRx30, 1));
    EXPECT_FALSE(ccFlowRange(kRx70, 0));
}

TEST(DiffuserCatalogue, Rx70RangeNarrowsAndFallsWithTheRegulation) {
    const FlowRange full = rx70FlowRange(0, 100.0);
    EXPECT_NEAR(full.upper, 84.49, 0.01);
    EXPECT_NEAR(full.lower, 25.35, 0.01);
    double previousUpper = full.upper;
    double previousWidth = full.upper - full.lower;
    for (double r : {80.0, 60.0, 40.0, 20.0}) {
        const FlowRange range = rx70FlowRange(0, r);
        EXPECT_LT(range.upper, previousUpper) << r;
        EXPECT_LT(range.upper - range.lower, previousWidth) << r;
        EXPECT_GT(range.lower, 0.0) << r;
        previousUpper = range.upper;
        previousWidth = range.upper - range.lower;
    }
    // The range is that of the regulation the model works with.
    EXPECT_DOUBLE_EQ(rx70FlowRange(2, 5.0).upper, rx70FlowRange(2, 20.0).upper);
    EXPECT_NEAR(rx70MaximumFlow(2, 100.0),
                -0.15994538 * std::exp(-0.25 * 0.090369470 * 100.0) + 0.13315812, 1e-15);
}

TEST(DiffuserCatalogue, PicturesByScreenResolution) {
    EXPECT_EQ(pictureFileName(kCq10, 96), "Graphic15_96.jpg");
    EXPECT_EQ(pictureFileName(kRx30Cc, 119), "Graphic36_96.jpg");
    EXPECT_EQ(pictureFileName(kRx70, 120), "Graphic37_120.jpg");
}

TEST(DiffuserCatalogue, StoredIndicesTellTheirLists) {
    model::DiffuserBlock block;
    block.type = kRx30Cc;
    block.size = 4;
    const auto indices = diffuserStoredIndices(block);
    ASSERT_EQ(indices.size(), 5u);
    EXPECT_EQ(indices[0].listSize, 10u);
    EXPECT_EQ(indices[1].value, 4);
    EXPECT_EQ(indices[1].listSize, 4u); // RX-30 CC has four sizes
    EXPECT_FALSE(model::isCatalogueIndex(indices[1].value, indices[1].listSize));
}

} // namespace
} // namespace orx::diffusers
