#include "app/pages/SpaceDefinitionRules.h"

#include "app/pages/MainWindowControls.h"
#include "forms/TerminalPages.h"
#include "tests/support/PageFixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace orx::app::pages {

using forms::PageContext;
namespace {

using testing::PageFixture;

struct DimensionCase {
    const char* name;
    bool (*leave)(PageContext&);
    model::FieldId box;
    double model::DesignState::*field;
    const char* typed;
    char separator;
    double stored;       // the field was 7.0 before
    const char* message; // "" for none
    bool accepted;
};

class LeavingADimension : public ::testing::TestWithParam<DimensionCase> {};

TEST_P(LeavingADimension, StoresBeforeTheRangeTestAndNamesTheLimit) {
    const DimensionCase& c = GetParam();
    PageFixture f(c.separator);
    f.state.*c.field = 7.0;
    f.view.type(c.box, c.typed);

    EXPECT_EQ(c.leave(f.context), c.accepted);

    EXPECT_DOUBLE_EQ(f.state.*c.field, c.stored);
    EXPECT_TRUE(std::isfinite(f.state.floorArea));
    if (*c.message) {
        ASSERT_EQ(f.prompter.texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(f.view.focus, c.box.name);
    } else {
        EXPECT_TRUE(f.prompter.messages.empty());
        EXPECT_EQ(f.view.focus, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    SpaceDefinition, LeavingADimension,
    ::testing::Values(DimensionCase{"lengthTooShortKept", &leaveSpaceLength, kSpaceLengthBox,
                                    &model::DesignState::spaceLength, "1.5", '.', 1.5,
                                    "Minimum value for space length is 2.0m !", false},
                      DimensionCase{"lengthCommaLocale", &leaveSpaceLength, kSpaceLengthBox,
                                    &model::DesignState::spaceLength, "1,5", ',', 1.5,
                                    "Minimum value for space length is 2,0m !", false},
                      DimensionCase{"lengthAtMinimum", &leaveSpaceLength, kSpaceLengthBox,
                                    &model::DesignState::spaceLength, "2.0", '.', 2.0, "", true},
                      DimensionCase{"lengthAbsurdNotStored", &leaveSpaceLength, kSpaceLengthBox,
                                    &model::DesignState::spaceLength, "1e308", '.', 7.0,
                                    "Maximum value for space length is 1000.0m !", false},
                      DimensionCase{"widthAtMaximum", &leaveSpaceWidth, kSpaceWidthBox,
                                    &model::DesignState::spaceWidth, "1000", '.', 1000.0, "", true},
                      DimensionCase{"widthTooLongComma", &leaveSpaceWidth, kSpaceWidthBox,
                                    &model::DesignState::spaceWidth, "1000,5", ',', 7.0,
                                    "Maximum value for space width is 1000,0m !", false},
                      DimensionCase{"lengthEmpty", &leaveSpaceLength, kSpaceLengthBox,
                                    &model::DesignState::spaceLength, "", '.', 7.0,
                                    "Determine space length !", false},
                      DimensionCase{"lengthNotANumber", &leaveSpaceLength, kSpaceLengthBox,
                                    &model::DesignState::spaceLength, "1.5", ',', 7.0,
                                    "'1.5' is not a valid floating point value", false},
                      DimensionCase{"widthTooShort", &leaveSpaceWidth, kSpaceWidthBox,
                                    &model::DesignState::spaceWidth, "1.99", '.', 1.99,
                                    "Minimum value for space width is 2.0m !", false},
                      DimensionCase{"widthEmpty", &leaveSpaceWidth, kSpaceWidthBox,
                                    &model::DesignState::spaceWidth, "", '.', 7.0,
                                    "Determine space width !", false},
                      DimensionCase{"widthGiven", &leaveSpaceWidth, kSpaceWidthBox,
                                    &model::DesignState::spaceWidth, "6", '.', 6.0, "", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct HeightCase {
    const char* name;
    const char* length;
    const char* width;
    const char* height;
    const char* message;     // "" for none
    const char* focus;       // where the focus goes after the message
    const char* floorArea;   // what the area box shows afterwards
    const char* spaceVolume; // what the volume box shows afterwards
    double storedHeight;
};

class LeavingTheHeight : public ::testing::TestWithParam<HeightCase> {};

TEST_P(LeavingTheHeight, ReadsAllThreeAndShowsAreaAndVolumeOnlyForAnAcceptableHeight) {
    const HeightCase& c = GetParam();
    PageFixture f;
    f.state.spaceHeight = 7.0;
    f.view.type(kSpaceLengthBox, c.length);
    f.view.type(kSpaceWidthBox, c.width);
    f.view.type(kSpaceHeightBox, c.height);
    f.view.type(kFloorAreaBox, "old");
    f.view.type(kSpaceVolumeBox, "old");

    const bool accepted = leaveSpaceHeight(f.context);

    EXPECT_EQ(accepted, *c.message == '\0');
    if (*c.message) {
        EXPECT_EQ(f.prompter.texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(f.view.focus, c.focus);
    } else {
        EXPECT_TRUE(f.prompter.messages.empty());
    }
    EXPECT_EQ(f.view.text(kFloorAreaBox), c.floorArea);
    EXPECT_EQ(f.view.text(kSpaceVolumeBox), c.spaceVolume);
    EXPECT_DOUBLE_EQ(f.state.spaceHeight, c.storedHeight);
}

INSTANTIATE_TEST_SUITE_P(
    SpaceDefinition, LeavingTheHeight,
    ::testing::Values(
        HeightCase{"accepted", "10", "6", "3", "", "", "60.0", "180.0", 3.0},
        HeightCase{"tooHighLeavesAreaAndVolumeEmpty", "10", "6", "36",
                   "Maximum value for space height is 35.0m !", "Edit3", "", "", 36.0},
        HeightCase{"tooLowStillShowsAreaAndVolume", "10", "6", "1.5",
                   "Minimum value for space height is 2.0m !", "Edit3", "60.0", "90.0", 1.5},
        HeightCase{"lengthMissing", "", "6", "3", "Determine space length !", "Edit1", "", "", 7.0},
        HeightCase{"widthMissing", "10", "", "3", "Determine space width !", "Edit2", "", "", 7.0},
        HeightCase{"heightMissing", "10", "6", "", "Determine space height !", "Edit3", "", "",
                   7.0}),
    [](const auto& info) { return std::string(info.param.name); });

struct OccupiedZoneCase {
    const char* name;
    char separator;
    double spaceHeight;
    const char* typed;
    const char* message;
    const char* focus;
};

class LeavingTheOccupiedZone : public ::testing::TestWithParam<OccupiedZoneCase> {};

TEST_P(LeavingTheOccupiedZone, AcceptsUpToTwentyCentimetresBelowTheCeiling) {
    const OccupiedZoneCase& c = GetParam();
    PageFixture f(c.separator);
    f.state.spaceHeight = c.spaceHeight;
    f.view.type(kOccupiedZoneBox, c.typed);

    EXPECT_EQ(leaveOccupiedZoneHeight(f.context), *c.message == '\0');

    if (*c.message) {
        EXPECT_EQ(f.prompter.texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(f.view.focus, c.focus);
    } else {
        EXPECT_TRUE(f.prompter.messages.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    SpaceDefinition, LeavingTheOccupiedZone,
    ::testing::Values(
        OccupiedZoneCase{"exactlyTheLimit", '.', 3.0, "2.8", "", ""},
        OccupiedZoneCase{"aboveTheLimit", '.', 3.0, "2.81",
                         "Maximum value for occupied zone above floor level is 2.8m !", "Edit6"},
        OccupiedZoneCase{"aboveTheLimitCommaLocale", ',', 3.0, "2,81",
                         "Maximum value for occupied zone above floor level is 2,8m !", "Edit6"},
        OccupiedZoneCase{"heightNotGivenYet", '.', 0.0, "1.8",
                         "Minimum value for space height is 2.0m !", "Edit3"},
        OccupiedZoneCase{"empty", '.', 3.0, "", "Determine occupied zone above floor level !",
                         "Edit6"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LeavingTheOccupiedZone, StoresTheValueEvenWhenRefused) {
    PageFixture f;
    f.state.spaceHeight = 3.0;
    f.view.type(kOccupiedZoneBox, "2.81");
    leaveOccupiedZoneHeight(f.context);
    EXPECT_DOUBLE_EQ(f.state.occupiedZoneHeight, 2.81);
}

// A length typed after the height, followed straight by another page: the
// floor area and volume that Save writes and the report prints follow it.
TEST(LeavingADimension, CarriesTheFloorAreaAndVolume) {
    PageFixture f;
    f.state.spaceLength = 9.0;
    f.state.spaceWidth = 9.0;
    f.state.spaceHeight = 3.0;
    f.state.floorArea = 81.0;
    f.state.spaceVolume = 243.0;
    f.view.type(kSpaceLengthBox, "88");
    EXPECT_TRUE(leaveSpaceLength(f.context));
    EXPECT_DOUBLE_EQ(f.state.floorArea, 792.0);
    EXPECT_DOUBLE_EQ(f.state.spaceVolume, 2376.0);
    EXPECT_EQ(f.view.text(kFloorAreaBox), "792.0");
    EXPECT_EQ(f.view.text(kSpaceVolumeBox), "2376.0");
    f.view.type(kSpaceWidthBox, "10");
    EXPECT_TRUE(leaveSpaceWidth(f.context));
    EXPECT_DOUBLE_EQ(f.state.floorArea, 880.0);
}

// Leaving the height reads length and width again, but a box the page only
// filled keeps the value it shows rounded; a typed one is read.
TEST(LeavingTheHeight, KeepsTheDimensionsThePageOnlyShowed) {
    PageFixture f;
    f.state.spaceLength = 10.25;
    f.state.spaceWidth = 6.04;
    f.state.spaceHeight = 3.0;
    showSpaceDefinition(f.context);
    f.view.type(kSpaceHeightBox, "3.2");
    EXPECT_TRUE(leaveSpaceHeight(f.context));
    EXPECT_DOUBLE_EQ(f.state.spaceLength, 10.25);
    EXPECT_DOUBLE_EQ(f.state.spaceWidth, 6.04);
    EXPECT_DOUBLE_EQ(f.state.spaceHeight, 3.2);
    f.view.type(kSpaceWidthBox, "7");
    f.view.type(kSpaceLengthBox, "");
    EXPECT_FALSE(leaveSpaceHeight(f.context));
    EXPECT_EQ(f.prompter.texts(), std::vector<std::string>{"Determine space length !"});
    f.view.type(kSpaceLengthBox, "12");
    EXPECT_TRUE(leaveSpaceHeight(f.context));
    EXPECT_DOUBLE_EQ(f.state.spaceLength, 12.0);
    EXPECT_DOUBLE_EQ(f.state.spaceWidth, 7.0);
}

TEST(ShowingTheSpaceDefinition, FillsWhatIsGivenAndFocusesTheLength) {
    PageFixture f(',');
    f.state.spaceLength = 10.0;
    f.state.spaceWidth = 6.4;
    f.view.type(kSpaceHeightBox, "typed");

    showSpaceDefinition(f.context);

    EXPECT_EQ(f.view.text(kSpaceLengthBox), "10,0");
    EXPECT_EQ(f.view.text(kSpaceWidthBox), "6,4");
    EXPECT_EQ(f.view.text(kSpaceHeightBox), "typed"); // a dimension of 0 is not written
    EXPECT_EQ(f.view.text(kFloorAreaBox), "");        // nor the area without all three
    EXPECT_EQ(f.view.text(kOccupiedZoneBox), "1,8");
    EXPECT_EQ(f.view.focus, "Edit1");

    f.state.spaceHeight = 3.0;
    showSpaceDefinition(f.context);
    EXPECT_EQ(f.view.text(kFloorAreaBox), "64,0");
    EXPECT_EQ(f.view.text(kSpaceVolumeBox), "192,0");
    EXPECT_DOUBLE_EQ(f.state.spaceVolume, 192.0);
}

} // namespace
} // namespace orx::app::pages
