#include "app/Families.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace orx::app {
namespace {

TEST(FamiliesTest, OneEntryPerTerminalPageInTabOrderWithItsOwnName) {
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < families().size(); ++i) {
        const FamilyEntry& entry = families()[i];
        EXPECT_EQ(static_cast<std::size_t>(entry.page), i);
        EXPECT_EQ(&familyOf(entry.page), &entry);
        EXPECT_EQ(familyNamed(entry.pageName), &entry);
        EXPECT_TRUE(names.insert(entry.pageName).second) << entry.pageName;
        // A family lands with its rules and its result window together.
        EXPECT_EQ(entry.rules == nullptr, entry.resultWindow == nullptr) << entry.pageName;
        if (entry.rules) {
            EXPECT_EQ(entry.rules->page(), entry.page);
        }
    }
    EXPECT_EQ(familyNamed("ceilings"), nullptr);
    EXPECT_EQ(familyNamed(""), nullptr);
}

TEST(FamiliesTest, LandedRulesAreThoseOfTheTable) {
    std::size_t landed = 0;
    for (const FamilyEntry& entry : families()) {
        landed += entry.rules ? 1 : 0;
    }
    ASSERT_EQ(landedFamilyRules().size(), landed);
    EXPECT_EQ(landedFamilyRules().front(), familyOf(forms::TerminalPageKind::grilles).rules);
}

} // namespace
} // namespace orx::app
