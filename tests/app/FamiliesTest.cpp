#include "app/Families.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace orx::app {
namespace {

TEST(FamiliesTest, OneEntryPerTerminalPageInTabOrderWithItsOwnName) {
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < families().size(); ++i) {
        const FamilyDescriptor& entry = *families()[i];
        EXPECT_EQ(static_cast<std::size_t>(entry.page), i);
        EXPECT_EQ(&familyOf(entry.page), &entry);
        EXPECT_EQ(familyNamed(entry.pageName), &entry);
        EXPECT_TRUE(names.insert(entry.pageName).second) << entry.pageName;
        EXPECT_EQ(entry.rules.page(), entry.page);
        EXPECT_NE(entry.resultWindow, nullptr) << entry.pageName;
        EXPECT_EQ(familyRules()[i], &entry.rules);
    }
    EXPECT_EQ(familyNamed("ceilings"), nullptr);
    EXPECT_EQ(familyNamed(""), nullptr);
}

} // namespace
} // namespace orx::app
