#include "nozzles/NozzleCatalogue.h"

#include <gtest/gtest.h>

namespace orx::nozzles {
namespace {

TEST(NozzleCatalogue, EachSizeHasItsOutletAndSmallestDuct) {
    struct Case {
        int type, size;
        double d0, A0, smallestDuct, m;
    };
    for (const Case& k :
         {Case{kJn10, 0, 0.08, 0.004778, 0.2, 0.15}, Case{kJn10, 4, 0.22, 0.037325, 0.5, 0.15},
          Case{kJn20, 0, 0.04, 0.001257, 0.125, 0.14}, Case{kJn20, 3, 0.108, 0.009161, 0.224, 0.14},
          Case{kJn20, 6, 0.23, 0.041548, 0.45, 0.14},
          // Indices a file may hold outside the lists select the first entry.
          Case{kJn10, 5, 0.08, 0.004778, 0.2, 0.15}, Case{7, 6, 0.08, 0.004778, 0.2, 0.15}}) {
        const NozzleDimensions dims = nozzleDimensions(k.type, k.size);
        EXPECT_DOUBLE_EQ(dims.d0, k.d0) << k.type << "/" << k.size;
        EXPECT_DOUBLE_EQ(dims.A0, k.A0) << k.type << "/" << k.size;
        EXPECT_DOUBLE_EQ(dims.smallestDuct, k.smallestDuct) << k.type << "/" << k.size;
        EXPECT_DOUBLE_EQ(dims.m, k.m) << k.type << "/" << k.size;
    }
    EXPECT_EQ(nozzleTypeItems(),
              (std::vector<std::string>{"JN-10   SUPPLY AIR NOZZLE", "JN-20   SUPPLY AIR NOZZLE"}));
    EXPECT_EQ(nozzleSizeItems(kJn10).size(), 5u);
    EXPECT_EQ(nozzleSizeItems(kJn20).size(), 7u);
}

// The duct must be at least the smallest one of the nozzle size; the list and
// the sizes meet exactly at their common diameters.
TEST(NozzleCatalogue, TheDuctDiameterRuleAtItsEdges) {
    struct Case {
        int type, size, ductIndex;
        bool tooSmall;
    };
    for (const Case& k : {Case{kJn10, 1, 6, false},                          // 250 mm for 250 mm
                          Case{kJn10, 1, 5, true},                           // 200 mm
                          Case{kJn10, 3, 7, true},                           // 315 mm for 380 mm
                          Case{kJn10, 3, 8, false},                          // 400 mm
                          Case{kJn20, 4, 7, false},                          // 315 mm for 315 mm
                          Case{kJn20, 4, 6, true}, Case{kJn20, 0, 3, false}, // 125 mm for 125 mm
                          Case{kJn20, 0, 2, true}, Case{kJn10, 4, 13, false}}) {
        EXPECT_EQ(ductTooSmall(k.type, k.size, k.ductIndex), k.tooSmall)
            << k.type << "/" << k.size << " in " << ductDiameterMm(k.ductIndex);
    }
    EXPECT_EQ(ductDiameterMm(kDefaultDuctDiameterIndex), 630);
    EXPECT_EQ(ductDiameterItems().front(), "63");
    EXPECT_EQ(ductDiameterItems().back(), "1250");
}

TEST(NozzleCatalogue, TheDuctVelocityAndTheChoiceItFallsIn) {
    // 500 l/s in a 200 mm duct.
    const double vk = ductVelocity(500.0, 0.2, false);
    EXPECT_NEAR(vk, 15.9155, 1e-4);
    EXPECT_EQ(ductVelocityChoiceFor(vk), 5);
    EXPECT_DOUBLE_EQ(ductVelocity(500.0, 0.2, true), vk * 0.5);
    EXPECT_EQ(ductVelocity(500.0, 0.0, false), 0.0);

    struct Case {
        double vk;
        int choice;
    };
    for (const Case& k : {Case{0.0, 0}, Case{1.4999, 0}, Case{1.5, 1}, Case{2.5, 2}, Case{3.99, 2},
                          Case{4.0, 3}, Case{6.0, 4}, Case{8.4999, 4}, Case{8.5, 5}}) {
        EXPECT_EQ(ductVelocityChoiceFor(k.vk), k.choice) << k.vk;
    }
}

TEST(NozzleCatalogue, ADuctNozzleAlwaysSitsOnTheSideOfTheDuct) {
    model::NozzleBlock block;
    block.installation = kAxial;
    for (int supply : {kOneWall, kOppositeWalls, kCeiling}) {
        block.supply = supply;
        EXPECT_EQ(nozzleInstallation(block), kAxial) << supply;
    }
    for (int supply : {kOneDuct, kOppositeDucts}) {
        block.supply = supply;
        EXPECT_EQ(nozzleInstallation(block), kBranch) << supply;
    }
    block.supply = 9;
    EXPECT_TRUE(isWallSupply(block.supply));
    EXPECT_FALSE(isOpposedSupply(block.supply));
}

TEST(NozzleCatalogue, StoredIndicesCarryTheSizesOfTheirLists) {
    model::NozzleBlock block;
    block.type = kJn20;
    block.size = 9;
    const auto indices = nozzleStoredIndices(block);
    ASSERT_EQ(indices.size(), 6u);
    EXPECT_EQ(indices[1].field, "nozzle size");
    EXPECT_EQ(indices[1].listSize, 7u);
    EXPECT_FALSE(model::isCatalogueIndex(indices[1].value, indices[1].listSize));
    EXPECT_EQ(indices[5].listSize, 14u);
}

} // namespace
} // namespace orx::nozzles
