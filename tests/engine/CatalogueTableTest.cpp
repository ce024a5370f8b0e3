#include "engine/CatalogueTable.h"

#include <array>
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orx::engine {
namespace {

struct Size {
    std::string_view item;
    double face = 0.0;
};

constexpr std::array<Size, 3> kSizes{{{"300", 0.3}, {"400", 0.4}, {"600", 0.6}}};

TEST(CatalogueEntry, IsTheStoredIndexOrTheFirstOutsideTheTable) {
    struct Case {
        int stored;
        double face;
    };
    const Case cases[] = {{0, 0.3}, {2, 0.6}, {3, 0.3}, {-1, 0.3}};
    for (const Case& c : cases) {
        EXPECT_EQ(catalogueEntry(kSizes, c.stored).face, c.face) << c.stored;
        EXPECT_EQ(catalogueEntry(std::span<const Size>(kSizes), c.stored).face, c.face) << c.stored;
    }
    // The entry itself, not a copy.
    EXPECT_EQ(&catalogueEntry(kSizes, 1), &kSizes[1]);
}

TEST(CatalogueItems, AreTheItemsInTheTablesOrder) {
    EXPECT_EQ(catalogueItems(kSizes), (std::vector<std::string>{"300", "400", "600"}));
    EXPECT_TRUE(catalogueItems(std::span<const Size>()).empty());
}

} // namespace
} // namespace orx::engine
