#include "grilles/GrilleCatalogue.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace orx::grilles {
namespace {

int indexOf(int type, int lengthMm, int heightMm) {
    const auto list = sizes(grilleModel(type).sizeList);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].lengthMm == lengthMm && list[i].heightMm == heightMm) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

TEST(GrilleCatalogue, HoldsTheTwentyTwoModelsInListOrder) {
    ASSERT_EQ(grilleModels().size(), 22u);
    EXPECT_EQ(modelItemText(grilleModels()[0]), "GA-10   ALUMINIUM GRILLE");
    EXPECT_EQ(modelItemText(grilleModels()[8]), "GA-80/TR   ALUMINIUM GRILLE");
    EXPECT_EQ(modelItemText(grilleModels()[9]), "GS-10   STEEL GRILLE");
    EXPECT_EQ(modelItemText(grilleModels()[17]), "GS-80/TR   STEEL GRILLE");
    EXPECT_EQ(modelItemText(grilleModels()[21]), "GD-40   SPIRO DUCT GRILLE");
    for (int type = 0; type < 22; ++type) {
        EXPECT_EQ(isTrModel(type), type == 8 || type == 17) << type;
    }
}

TEST(GrilleCatalogue, SizeListsHaveTheirLengthsAndOrder) {
    EXPECT_EQ(sizes(SizeList::A).size(), 35u);
    EXPECT_EQ(sizes(SizeList::AWithout75).size(), 27u);
    EXPECT_EQ(sizes(SizeList::B).size(), 169u);
    EXPECT_EQ(sizes(SizeList::TR).size(), 44u);
    for (SizeList list : {SizeList::A, SizeList::AWithout75, SizeList::B, SizeList::TR}) {
        const auto all = sizes(list);
        std::set<std::pair<int, int>> distinct;
        for (std::size_t i = 0; i < all.size(); ++i) {
            distinct.insert({all[i].heightMm, all[i].lengthMm});
            if (i > 0) {
                const bool ordered = all[i - 1].heightMm < all[i].heightMm ||
                                     (all[i - 1].heightMm == all[i].heightMm &&
                                      all[i - 1].lengthMm < all[i].lengthMm);
                EXPECT_TRUE(ordered) << i;
            }
        }
        EXPECT_EQ(distinct.size(), all.size());
    }
    const auto b = sizes(SizeList::B);
    EXPECT_EQ(b[11].heightMm, 100); // after the eleven lengths of the 75 mm row
    EXPECT_EQ(b[11].lengthMm, 150);
    EXPECT_EQ(b.back().heightMm, 525);
    EXPECT_EQ(sizes(SizeList::AWithout75).front().heightMm, 125);
}

TEST(GrilleCatalogue, SizeItemsNameTheBaseModel) {
    EXPECT_EQ(sizeItemText(grilleModel(0), grilleSize(0, 0)), "GA-10 225  x  75");
    EXPECT_EQ(sizeItemText(grilleModel(8), grilleSize(8, 0)), "GA-80 425  x  175");
    EXPECT_EQ(sizeItemText(grilleModel(17), grilleSize(17, 43)), "GS-80 1225  x  525");
    EXPECT_EQ(grilleDesignation(17, 43), "GS-80/TR 1225  x  525");
    EXPECT_EQ(grilleDesignation(0, 0), "GA-10 225  x  75");
}

TEST(GrilleCatalogue, PublishedEffectiveAreasComeOutExactly) {
    struct Row {
        int type, length, height;
        double Aeff;
    };
    for (const Row& row :
         {Row{0, 225, 75, 0.008}, Row{0, 425, 75, 0.015}, Row{0, 825, 75, 0.030},
          Row{0, 1225, 75, 0.045}, Row{0, 225, 125, 0.015}, Row{0, 425, 125, 0.030},
          Row{0, 825, 125, 0.060}, Row{8, 425, 175, 0.027}, Row{17, 425, 175, 0.027}}) {
        const int size = indexOf(row.type, row.length, row.height);
        ASSERT_GE(size, 0);
        const GrilleDimensions dims = grilleDimensions(row.type, size);
        EXPECT_DOUBLE_EQ(dims.Aeff, row.Aeff) << row.length << " x " << row.height;
        EXPECT_DOUBLE_EQ(dims.B, row.length * 0.001);
        EXPECT_DOUBLE_EQ(dims.Hg, row.height * 0.001);
    }
}

TEST(GrilleCatalogue, EveryGrilleHasAPlausibleFreeArea) {
    for (int type = 0; type < 22; ++type) {
        const auto list = sizes(grilleModel(type).sizeList);
        for (int size = 0; size < static_cast<int>(list.size()); ++size) {
            const GrilleDimensions dims = grilleDimensions(type, size);
            const double ratio = dims.Aeff / (dims.B * dims.Hg);
            EXPECT_GT(dims.Aeff, 0.0);
            EXPECT_GT(ratio, isTrModel(type) ? 0.25 : 0.35) << type << "/" << size;
            EXPECT_LT(ratio, isTrModel(type) ? 0.45 : 0.78) << type << "/" << size;
        }
    }
}

TEST(GrilleCatalogue, StoredIndicesOutsideTheListsSelectTheFirstEntry) {
    EXPECT_EQ(grilleModel(22).code, "GA-10");
    EXPECT_EQ(grilleModel(-1).code, "GA-10");
    EXPECT_EQ(grilleSize(0, 35).lengthMm, 225);
    EXPECT_EQ(grilleSize(9, 27).heightMm, 125);
}

} // namespace
} // namespace orx::grilles
