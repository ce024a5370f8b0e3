#include "diffusers/DiffuserPlacementRules.h"

#include "diffusers/DiffuserCatalogue.h"
#include "diffusers/DiffuserControls.h"
#include "diffusers/DiffuserPageRules.h"
#include "tests/support/PageFixture.h"

#include <gtest/gtest.h>

namespace orx::diffusers {
namespace {

using testing::ScriptedPrompter;

// A 10 m x 6 m x 3 m space with 300 l/s and RX-30 diffusers of size 400.
struct PlacementFixture : orx::testing::PageFixture {
    explicit PlacementFixture(char separator = '.')
        : PageFixture(separator) {
        state.spaceLength = 10;
        state.spaceWidth = 6;
        state.spaceHeight = 3;
        state.qSpace = 300;
        state.diffuser.type = kRx30;
        state.diffuser.size = 1;
        state.diffuser.X1 = 1;
        state.diffuser.X2 = 1;
        state.diffuser.X3 = 1.5;
        state.diffuser.X4 = 1.5;
    }
};

TEST(DiffuserPlacement, WallDistanceAtLeastHalfTheFaceAndATenth) {
    PlacementFixture f;
    f.state.diffuser.type = kCq10;
    f.state.diffuser.size = 0; // face 0.24 m
    EXPECT_DOUBLE_EQ(minimumWallDistance(kCq10, 0), 0.22);
    EXPECT_FALSE(f.leave(kX1Box, "0.21", leaveX1));
    EXPECT_EQ(f.prompter.texts().back(), "Minimum distance from the left wall is 0.22m !");
    EXPECT_EQ(f.view.focus, "Edit196");
    EXPECT_DOUBLE_EQ(f.state.diffuser.X1, 0.21); // stored as typed
    EXPECT_TRUE(f.leave(kX1Box, "0.25", leaveX1));
    EXPECT_TRUE(f.leave(kX1Box, "0.22", leaveX1)); // the limit itself is accepted

    // RX-30 400: 0.5 x 0.4 + 0.1 is 0.3 exactly, not a hair above it.
    f.state.diffuser.type = kRx30;
    f.state.diffuser.size = 1;
    EXPECT_TRUE(f.leave(kX4Box, "0.3", leaveX4));

    PlacementFixture comma(',');
    comma.state.diffuser.type = kRx20Cc; // face 0.6 m
    EXPECT_FALSE(comma.leave(kX3Box, "0,3", leaveX3));
    EXPECT_EQ(comma.prompter.texts().back(), "Minimum distance from the lower wall is 0,40m !");
    EXPECT_FALSE(comma.leave(kX2Box, "", leaveX2));
    EXPECT_EQ(comma.prompter.texts().back(), "Determine distance from the right wall !");
}

TEST(DiffuserPlacement, ACountSpreadsTheDiffusersBetweenTheOuterOnes) {
    PlacementFixture f;
    EXPECT_TRUE(f.leave(kNlBox, "3", leaveLongCount));
    EXPECT_DOUBLE_EQ(f.state.diffuser.dl, 4.0);
    EXPECT_EQ(f.view.text(kDlBox), "4.00");
    EXPECT_TRUE(sideFitsSpace(f.state, PlacementSide::longSide));
    // Vol waits for the broad side, then follows every count.
    EXPECT_DOUBLE_EQ(f.state.diffuser.Vol, 0.0);
    EXPECT_TRUE(f.leave(kNbBox, "2", leaveBroadCount));
    EXPECT_DOUBLE_EQ(f.state.diffuser.db, 3.0);
    EXPECT_DOUBLE_EQ(f.state.diffuser.Vol, 50.0);
    EXPECT_EQ(f.view.text(kVolBox), "50.0");
    EXPECT_TRUE(Diffuser_PlacementCheck(f.state));

    // Twelve along 8 m leave 0.73 m: told, and kept.
    EXPECT_FALSE(f.leave(kNlBox, "12", leaveLongCount));
    EXPECT_EQ(f.prompter.texts().back(), "Minimum distance between the diffusers is 1.0m !");
    EXPECT_EQ(f.state.diffuser.nl, 12);
    EXPECT_NEAR(f.state.diffuser.Vol, 12.5, 1e-12);

    EXPECT_FALSE(f.leave(kNlBox, "0", leaveLongCount));
    EXPECT_EQ(f.prompter.texts().back(), forms::kLongSideCountMinimumMessage);
    EXPECT_FALSE(f.leave(kNbBox, "2.5", leaveBroadCount));
    EXPECT_EQ(f.prompter.texts().back(), "'2.5' is not a valid integer value");
    EXPECT_EQ(f.state.diffuser.nb, 2);
}

TEST(DiffuserPlacement, ADistanceGivesTheNearestCountAndIsMadeToFit) {
    struct Case {
        const char* dl;
        int nl;
        double dlAfter;
    };
    // 8 m between the outer centres.
    for (const Case& c : {Case{"4", 3, 4.0}, Case{"3.5", 3, 4.0}, Case{"2.9", 4, 8.0 / 3},
                          Case{"2.2", 5, 2.0}, Case{"8", 2, 8.0}, Case{"11", 2, 8.0}}) {
        PlacementFixture f;
        f.state.diffuser.nb = 2;
        EXPECT_TRUE(f.leave(kDlBox, c.dl, leaveLongSpacing)) << c.dl;
        EXPECT_EQ(f.state.diffuser.nl, c.nl) << c.dl;
        EXPECT_NEAR(f.state.diffuser.dl, c.dlAfter, 1e-12) << c.dl;
        EXPECT_EQ(f.view.text(kNlBox), std::to_string(c.nl));
        EXPECT_TRUE(sideFitsSpace(f.state, PlacementSide::longSide)) << c.dl;
        EXPECT_DOUBLE_EQ(f.state.diffuser.Vol, 150.0 / c.nl) << c.dl;
    }
}

TEST(DiffuserPlacement, ADistanceBeyondTheSideLeavesOneAndMovesTheFarWall) {
    PlacementFixture f;
    EXPECT_TRUE(f.leave(kDlBox, "20", leaveLongSpacing));
    EXPECT_EQ(f.state.diffuser.nl, 1);
    EXPECT_DOUBLE_EQ(f.state.diffuser.dl, 0.0);
    EXPECT_DOUBLE_EQ(f.state.diffuser.X2, 9.0);
    EXPECT_EQ(f.view.text(kX2Box), "9.00");
    EXPECT_TRUE(sideFitsSpace(f.state, PlacementSide::longSide));

    // When that puts the diffuser too near the far wall, the user hears it.
    PlacementFixture near;
    near.state.diffuser.X1 = 9.8;
    EXPECT_FALSE(near.leave(kDlBox, "3", leaveLongSpacing));
    EXPECT_EQ(near.prompter.texts().back(), "Minimum distance from the right wall is 0.30m !");
    EXPECT_EQ(near.view.focus, "Edit197");
}

TEST(DiffuserPlacement, ANegativeDistanceIsRefusedAndNotStored) {
    PlacementFixture f;
    f.state.diffuser.nl = 3;
    f.state.diffuser.dl = 4;
    EXPECT_FALSE(f.leave(kDlBox, "-2", leaveLongSpacing));
    EXPECT_EQ(f.prompter.texts().back(), "Minimum distance between the diffusers is 1.0m !");
    EXPECT_EQ(f.view.focus, "Edit202");
    EXPECT_DOUBLE_EQ(f.state.diffuser.dl, 4.0);
    EXPECT_EQ(f.state.diffuser.nl, 3);
    EXPECT_FALSE(f.leave(kDbBox, "", leaveBroadSpacing));
    EXPECT_EQ(f.prompter.texts().back(), "Determine distance along broad side of the space !");
}

TEST(DiffuserPlacement, OneDiffuserIsAskedForAndCentred) {
    for (const bool byCount : {true, false}) {
        PlacementFixture f;
        f.state.diffuser.nl = 3;
        f.state.diffuser.nb = 2;
        f.state.diffuser.dl = 4;
        f.prompter.confirmAnswers = {false, true};
        const model::FieldId box = byCount ? kNbBox : kDbBox;
        const auto rule = byCount ? leaveBroadCount : leaveBroadSpacing;
        EXPECT_FALSE(f.leave(box, byCount ? "1" : "0", rule));
        EXPECT_EQ(f.prompter.messages.back().caption, "Warning");
        EXPECT_EQ(f.prompter.messages.back().text, forms::kSingleDiffuserQuestion);
        EXPECT_EQ(f.view.focus, std::string(box.name));
        EXPECT_EQ(f.state.diffuser.nb, 2);

        EXPECT_TRUE(f.leave(box, byCount ? "1" : "0", rule));
        EXPECT_EQ(f.state.diffuser.nb, 1);
        EXPECT_DOUBLE_EQ(f.state.diffuser.X3, 3.0);
        EXPECT_DOUBLE_EQ(f.state.diffuser.X4, 3.0);
        EXPECT_DOUBLE_EQ(f.state.diffuser.db, 0.0);
        EXPECT_EQ(f.view.text(kX4Box), "3.00");
        EXPECT_DOUBLE_EQ(f.state.diffuser.Vol, 100.0);
        EXPECT_TRUE(Diffuser_PlacementCheck(f.state));
    }
}

TEST(DiffuserPlacement, TheCheckComparesBothSides) {
    PlacementFixture f;
    f.state.diffuser.nl = 3;
    f.state.diffuser.dl = 4;
    f.state.diffuser.nb = 2;
    f.state.diffuser.db = 3;
    EXPECT_TRUE(Diffuser_PlacementCheck(f.state));
    f.state.diffuser.db = 3.0009;
    EXPECT_TRUE(Diffuser_PlacementCheck(f.state));
    f.state.diffuser.db = 3.5; // the second row would stand beyond the upper wall
    EXPECT_FALSE(Diffuser_PlacementCheck(f.state));
    EXPECT_TRUE(sideFitsSpace(f.state, PlacementSide::longSide));
    EXPECT_FALSE(mayShowPlacement(f.context));
    EXPECT_EQ(f.prompter.texts().back(), "Inconsistency in placement !");
    f.state.diffuser.db = 3;
    f.state.diffuser.dl = 4.002;
    EXPECT_FALSE(Diffuser_PlacementCheck(f.state));
    // Counts a file may hold do not overflow.
    f.state.diffuser.nl = 2147483647;
    EXPECT_FALSE(Diffuser_PlacementCheck(f.state));
}

TEST(DiffuserPlacement, TheFlowPerDiffuserFollowsEveryFlowRow) {
    PlacementFixture f;
    f.state.diffuser.nl = 3;
    f.state.diffuser.nb = 2;
    f.state.qSpace = 600;
    const DiffuserPageRules family;
    family.flowChanged(f.context); // T4, T5 and T6 alike
    EXPECT_DOUBLE_EQ(f.state.diffuser.Vol, 100.0);
    EXPECT_EQ(f.view.text(kVolBox), "100.0");
}

TEST(DiffuserPlacement, StoredValuesAreHeldToTheLimitsOfTheirBoxes) {
    PlacementFixture f;
    f.state.diffuser.nl = 3;
    f.state.diffuser.dl = 4;
    f.state.diffuser.nb = 2;
    f.state.diffuser.db = 3;
    f.state.diffuser.Vol = 50;
    EXPECT_FALSE(placementValueChecks(f.state));
    struct Case {
        void (*change)(model::DesignState&);
        std::string_view message;
    };
    for (const Case& c : {
             Case{[](model::DesignState& s) { s.diffuser.X3 = 0.29; },
                  "Minimum distance from the lower wall is 0.30m !"},
             Case{[](model::DesignState& s) { s.diffuser.type = kRx20Cc; },
                  "Minimum distance from the left wall is 0.40m !"}, // X1 1, then X3 1.5 fine
             Case{[](model::DesignState& s) { s.diffuser.nb = -1; },
                  forms::kBroadSideCountMinimumMessage},
             Case{[](model::DesignState& s) { s.diffuser.dl = 0.9; },
                  "Minimum distance between the diffusers is 1.0m !"},
             Case{[](model::DesignState& s) { s.diffuser.db = -1; },
                  "Minimum distance between the diffusers is 1.0m !"},
             Case{[](model::DesignState& s) { s.diffuser.Vol = 0; }, kDiffuserFlowMessage},
             Case{[](model::DesignState& s) { s.diffuser.Vol = 301; }, kDiffuserFlowMessage},
         }) {
        PlacementFixture g;
        g.state.diffuser = f.state.diffuser;
        c.change(g.state);
        if (g.state.diffuser.type == kRx20Cc) {
            g.state.diffuser.X1 = 0.39;
        }
        EXPECT_EQ(placementValueChecks(g.state).value_or(""), c.message);
    }
    // A 0 is left to the "Determine ..." checks.
    f.state.diffuser.X1 = 0;
    f.state.diffuser.nb = 0;
    EXPECT_FALSE(placementValueChecks(f.state));
}

} // namespace
} // namespace orx::diffusers
