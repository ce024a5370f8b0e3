#include "criteria/AcousticTable.h"

#include <gtest/gtest.h>
#include <vector>

namespace orx::criteria {
namespace {

TEST(AcousticTable, FortyThreeEntriesWithTheirGroupHeadings) {
    const auto entries = spaceTypeEntries();
    ASSERT_EQ(entries.size(), 43u);
    std::vector<int> headings;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].level == 0) {
            headings.push_back(static_cast<int>(i));
        }
    }
    EXPECT_EQ(headings, (std::vector<int>{0, 3, 8, 14, 18, 23, 28, 32, 37, 40}));
    EXPECT_EQ(entries[0].name, "Child care institutions");
    EXPECT_EQ(entries[13].name, "Coomputer rooms, small");
    EXPECT_EQ(entries[16].name, "Operating theaters");
    EXPECT_EQ(entries[36].name, "Teachers' rooms");
    EXPECT_EQ(entries[42].name, "Locker rooms");
}

TEST(AcousticTable, LevelsByCategoryAndReverberationTime) {
    const auto smallOffices = spaceTypeEntry(24);
    ASSERT_TRUE(smallOffices);
    EXPECT_EQ(smallOffices->name, "Small offices");
    EXPECT_DOUBLE_EQ(permissibleLevel(*smallOffices, 0), 30.0);
    EXPECT_DOUBLE_EQ(permissibleLevel(*smallOffices, 1), 35.0);
    EXPECT_DOUBLE_EQ(permissibleLevel(*smallOffices, 2), 40.0);
    EXPECT_DOUBLE_EQ(smallOffices->reverberationTime, 0.5);

    const auto theatres = spaceTypeEntry(16);
    ASSERT_TRUE(theatres);
    EXPECT_DOUBLE_EQ(theatres->reverberationTime, 3.0);
    const auto kitchens = spaceTypeEntry(31);
    ASSERT_TRUE(kitchens);
    EXPECT_DOUBLE_EQ(permissibleLevel(*kitchens, 1), 55.0);
}

TEST(AcousticTable, IndexOutsideTheTreeHasNoEntry) {
    EXPECT_FALSE(spaceTypeEntry(-1));
    EXPECT_FALSE(spaceTypeEntry(43));
    EXPECT_TRUE(spaceTypeEntry(42));
}

} // namespace
} // namespace orx::criteria
