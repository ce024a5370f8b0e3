#include "nozzles/NozzlePlacementRules.h"

#include "nozzles/NozzleCatalogue.h"
#include "nozzles/NozzleControls.h"
#include "tests/support/PageFixture.h"

#include <gtest/gtest.h>

namespace orx::nozzles {
namespace {

// A hall 30 m long, 6 m wide and 5 m high with JN-10 125 nozzles
// (d0 = 0.125 m, so the nozzles stand at least 0.3125 m apart).
struct PlacementFixture : orx::testing::PageFixture {
    explicit PlacementFixture(char separator = '.')
        : PageFixture(separator) {
        state.spaceLength = 30;
        state.spaceWidth = 6;
        state.spaceHeight = 5;
        state.qSpace = 1200;
        state.nozzle.type = kJn10;
        state.nozzle.size = 2;
        state.nozzle.X3 = 0.75;
        state.nozzle.X4 = 0.75;
    }
};

TEST(NozzlePlacementCheck, TheRowFillsTheWidthWithinAMillimetre) {
    struct Case {
        int supply;
        double W, X1, X2, opposedDistance;
        bool passes;
    };
    // Four nozzles 1.5 m apart, 0.75 m from the walls: 6.0 m.
    for (const Case& k : {
             Case{kOneWall, 6.0, 0, 0, 0, true},
             Case{kOneWall, 6.0009, 0, 0, 0, true},
             Case{kOneWall, 6.002, 0, 0, 0, false},
             Case{kOneWall, 5.998, 0, 0, 0, false},
             // The ceiling needs only the width.
             Case{kCeiling, 6.0, 3, 3, 0, true},
             Case{kOneDuct, 6.0, 10, 20, 0, true},
             Case{kOneDuct, 6.0, 10, 20.0009, 0, true},
             Case{kOneDuct, 6.0, 10, 20.002, 0, false},
             Case{kOppositeDucts, 6.0, 5, 5, 20, true},
             Case{kOppositeDucts, 6.0, 5, 5, 20.002, false},
             // Ducts that swapped sides add up but place nothing.
             Case{kOppositeDucts, 6.0, 20, 20, -10, false},
         }) {
        PlacementFixture f;
        f.state.spaceWidth = k.W;
        f.state.nozzle.supply = k.supply;
        f.state.nozzle.nb = 4;
        f.state.nozzle.db = 1.5;
        f.state.nozzle.X1 = k.X1;
        f.state.nozzle.X2 = k.X2;
        f.state.nozzle.opposedDistance = k.opposedDistance;
        EXPECT_EQ(Nozzle_PlacementCheck(f.state), k.passes)
            << k.supply << " W=" << k.W << " X2=" << k.X2 << " between=" << k.opposedDistance;
    }
}

TEST(NozzleCount, ARowOfSeveralSpreadsBetweenX3AndX4) {
    PlacementFixture f;
    EXPECT_TRUE(f.leave(kNbBox, "4", leaveNozzleCount));
    EXPECT_EQ(f.state.nozzle.nb, 4);
    EXPECT_DOUBLE_EQ(f.state.nozzle.db, 1.5);
    EXPECT_EQ(f.view.text(kDbBox), "1.50");
    EXPECT_DOUBLE_EQ(f.state.nozzle.Vol, 300.0);
    EXPECT_EQ(f.view.text(kVolBox), "300.0");
    EXPECT_TRUE(Nozzle_PlacementCheck(f.state));

    // The whole part of the entry counts.
    EXPECT_TRUE(f.leave(kNbBox, "3.9", leaveNozzleCount));
    EXPECT_EQ(f.state.nozzle.nb, 3);
    EXPECT_DOUBLE_EQ(f.state.nozzle.db, 2.25);

    // Two opposite rows share the flow.
    f.state.nozzle.supply = kOppositeWalls;
    EXPECT_TRUE(f.leave(kNbBox, "4", leaveNozzleCount));
    EXPECT_DOUBLE_EQ(f.state.nozzle.Vol, 150.0);
}

TEST(NozzleCount, NozzlesCloserThanTwoAndAHalfOutletsAreRefused) {
    PlacementFixture f;
    // 4.5 m / 15 = 0.3 m < 2.5 x 0.125 m.
    EXPECT_FALSE(f.leave(kNbBox, "16", leaveNozzleCount));
    EXPECT_EQ(f.prompter.texts(), std::vector<std::string>{"Minimum distance between the nozzles "
                                                           "is 0.3m !"});
    EXPECT_EQ(f.view.focus, "Edit110");
    // 4.5 / 14 = 0.32 m is enough.
    EXPECT_TRUE(f.leave(kNbBox, "15", leaveNozzleCount));

    PlacementFixture comma(',');
    EXPECT_FALSE(comma.leave(kNbBox, "16", leaveNozzleCount));
    EXPECT_EQ(comma.prompter.texts().back(), "Minimum distance between the nozzles is 0,3m !");

    for (const char* text : {"0", "-2", "0.5"}) {
        PlacementFixture g;
        EXPECT_FALSE(g.leave(kNbBox, text, leaveNozzleCount)) << text;
        EXPECT_EQ(g.prompter.texts(),
                  std::vector<std::string>{"Minimum number of nozzles on broad side of the space "
                                           "is 1 !"});
        EXPECT_EQ(g.state.nozzle.nb, 0);
    }
}

TEST(NozzleCount, OneNozzle) {
    // Without a spacing it stands at X3, and X4 takes the rest of the width.
    PlacementFixture f;
    EXPECT_TRUE(f.leave(kNbBox, "1", leaveNozzleCount));
    EXPECT_DOUBLE_EQ(f.state.nozzle.X4, 5.25);
    EXPECT_EQ(f.view.text(kX4Box), "5.25");
    EXPECT_DOUBLE_EQ(f.state.nozzle.Vol, 1200.0);
    EXPECT_TRUE(Nozzle_PlacementCheck(f.state));

    // With a spacing the user is asked; OK centres it.
    PlacementFixture ok;
    ok.state.nozzle.nb = 4;
    ok.state.nozzle.db = 1.5;
    ok.prompter.confirmAnswers = {true};
    EXPECT_TRUE(ok.leave(kNbBox, "1", leaveNozzleCount));
    ASSERT_EQ(ok.prompter.messages.size(), 1u);
    EXPECT_EQ(ok.prompter.messages[0].caption, "Warning");
    EXPECT_EQ(ok.prompter.messages[0].text,
              "Tevaro Orx is placing one single nozzle. Click OK if you want to proceed.");
    EXPECT_DOUBLE_EQ(ok.state.nozzle.X3, 3.0);
    EXPECT_DOUBLE_EQ(ok.state.nozzle.X4, 3.0);
    EXPECT_EQ(ok.state.nozzle.db, 0.0);
    EXPECT_EQ(ok.state.nozzle.nb, 1);
    EXPECT_TRUE(Nozzle_PlacementCheck(ok.state));

    // Cancel keeps the previous values.
    PlacementFixture cancel;
    cancel.state.nozzle.nb = 4;
    cancel.state.nozzle.db = 1.5;
    cancel.state.nozzle.Vol = 300;
    cancel.prompter.confirmAnswers = {false};
    EXPECT_FALSE(cancel.leave(kNbBox, "1", leaveNozzleCount));
    EXPECT_EQ(cancel.state.nozzle.nb, 4);
    EXPECT_EQ(cancel.state.nozzle.db, 1.5);
    EXPECT_EQ(cancel.state.nozzle.X3, 0.75);
    EXPECT_EQ(cancel.state.nozzle.Vol, 300);
    EXPECT_EQ(cancel.view.focus, "Edit110");
}

TEST(NozzleSpacing, TheEnteredSpacingPicksTheCountWhoseSpacingIsClosest) {
    struct Case {
        const char* typed;
        int nb;
        double db;
    };
    // The row spans 4.5 m between its outer nozzles.
    for (const Case& k : {Case{"1.4", 4, 1.5},    // q = 3.2: 1.5 m or 1.125 m
                          Case{"1.2", 5, 1.125},  // q = 3.75
                          Case{"2.25", 3, 2.25},  // exact
                          Case{"0", 1, 0.0},      // one nozzle
                          Case{"1e-300", 4, 1.5}, // q capped: the gaps are too small, nb kept
                          Case{"9", 4, 1.5}}) {   // q < 1: nb kept
        PlacementFixture f;
        f.state.nozzle.nb = 4;
        f.state.nozzle.db = 1.5;
        EXPECT_TRUE(f.leave(kDbBox, k.typed, leaveNozzleSpacing)) << k.typed;
        EXPECT_EQ(f.state.nozzle.nb, k.nb) << k.typed;
        EXPECT_DOUBLE_EQ(f.state.nozzle.db, k.db) << k.typed;
        EXPECT_EQ(f.view.text(kNbBox), std::to_string(k.nb)) << k.typed;
        EXPECT_DOUBLE_EQ(f.state.nozzle.Vol, 1200.0 / k.nb) << k.typed;
        EXPECT_TRUE(Nozzle_PlacementCheck(f.state)) << k.typed;
    }

    // A row narrower than one outlet holds one nozzle.
    PlacementFixture narrow;
    narrow.state.nozzle.X3 = 2.95;
    narrow.state.nozzle.X4 = 2.95;
    EXPECT_TRUE(narrow.leave(kDbBox, "1", leaveNozzleSpacing));
    EXPECT_EQ(narrow.state.nozzle.nb, 1);
    EXPECT_DOUBLE_EQ(narrow.state.nozzle.X4, 3.05);
}

TEST(NozzleSpacing, ASpacingBelowTwoAndAHalfOutletsIsRefused) {
    for (const char* typed : {"0.2", "-1"}) {
        PlacementFixture f;
        EXPECT_FALSE(f.leave(kDbBox, typed, leaveNozzleSpacing)) << typed;
        EXPECT_EQ(f.prompter.texts(),
                  std::vector<std::string>{"Minimum distance between the nozzles is 0.3m !"});
        EXPECT_EQ(f.view.focus, "Edit111");
    }
    PlacementFixture f;
    EXPECT_FALSE(f.leave(kDbBox, "", leaveNozzleSpacing));
    EXPECT_EQ(f.prompter.texts(),
              std::vector<std::string>{"Determine distance along broad side of the space !"});
}

TEST(NozzleSideDistances, CeilingAndOneDuctFixTheOtherSide) {
    for (int supply : {kCeiling, kOneDuct}) {
        PlacementFixture f;
        f.state.nozzle.supply = supply;
        EXPECT_TRUE(f.leave(kX1Box, "12", leaveX1));
        EXPECT_EQ(f.state.nozzle.X2, 18.0);
        EXPECT_EQ(f.view.text(kX2Box), "18.00");
        EXPECT_TRUE(f.leave(kX2Box, "7.5", leaveX2));
        EXPECT_EQ(f.state.nozzle.X1, 22.5);

        EXPECT_FALSE(f.leave(kX1Box, "0.4", leaveX1));
        EXPECT_FALSE(f.leave(kX2Box, "29.8", leaveX2));
        EXPECT_EQ(f.prompter.texts(),
                  (std::vector<std::string>{
                      "Minimum distance from the left wall to the nozzle is 0.5m !",
                      "Minimum distance from the left wall to the nozzle is 0.5m !"}));
        EXPECT_EQ(f.view.focus, "Edit107");
    }

    PlacementFixture ducts;
    ducts.state.nozzle.supply = kOppositeDucts;
    EXPECT_TRUE(ducts.leave(kX1Box, "5", leaveX1));
    EXPECT_TRUE(ducts.leave(kX2Box, "6", leaveX2));
    EXPECT_DOUBLE_EQ(ducts.state.nozzle.opposedDistance, 19.0);
    EXPECT_EQ(ducts.view.text(kDuctDistanceBox), "19.00");
    EXPECT_EQ(ducts.view.text(kX1Box), "5");

    PlacementFixture empty;
    EXPECT_FALSE(empty.leave(kX2Box, "", leaveX2));
    EXPECT_EQ(empty.prompter.texts(),
              std::vector<std::string>{"Determine distance from the right wall !"});
}

TEST(NozzleInstallationHeight, KeepsItsDistanceFromTheCeiling) {
    struct Case {
        int supply;
        int ductIndex;
        const char* typed;
        const char* message; // empty when accepted
    };
    for (const Case& k : {
             Case{kOneWall, 10, "1.9", "Minimum value for installation height is 2.0m !"},
             Case{kCeiling, 10, "1.9", "Minimum value for installation height is 2.0m !"},
             // 5 - 4.83 - 0.0625 = 0.1075
             Case{kOneWall, 10, "4.83", ""},
             Case{kOneWall, 10, "4.85",
                  "Minimum distance from the ceiling to the nozzle is 0.1m !"},
             Case{kCeiling, 10, "5", ""},
             // A 630 mm duct: 5 - 4.5 - 0.315 = 0.185; 5 - 4.6 - 0.315 = 0.085.
             Case{kOneDuct, 10, "4.5", ""},
             Case{kOppositeDucts, 10, "4.6",
                  "Minimum distance from the ceiling to the duct is "
                  "0.1m !"},
             Case{kOneDuct, 8, "4.6", ""},
             Case{kOneWall, 10, "", "Determine installation height !"},
         }) {
        PlacementFixture f;
        f.state.nozzle.supply = k.supply;
        f.state.nozzle.ductDiameterIndex = k.ductIndex;
        const bool accepted = f.leave(kHBox, k.typed, leaveInstallationHeight);
        EXPECT_EQ(accepted, std::string(k.message).empty()) << k.supply << " " << k.typed;
        if (!accepted) {
            EXPECT_EQ(f.prompter.texts(), std::vector<std::string>{k.message});
            EXPECT_EQ(f.view.focus, "Edit112");
        }
    }
}

} // namespace
} // namespace orx::nozzles
