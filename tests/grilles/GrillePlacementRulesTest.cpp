#include "grilles/GrillePlacementRules.h"

#include "grilles/GrilleCatalogue.h"
#include "grilles/GrilleControls.h"
#include "tests/support/PageFixture.h"

#include <gtest/gtest.h>

namespace orx::grilles {
namespace {

using testing::ScriptedPrompter;

// A 6 m wide wall and GA-10 625 x 125 grilles (B = 0.625 m, Aeff = 0.045 m2).
struct PlacementFixture : orx::testing::PageFixture {
    explicit PlacementFixture(char separator = '.')
        : PageFixture(separator) {
        state.spaceLength = 8;
        state.spaceWidth = 6;
        state.spaceHeight = 3;
        state.qSpace = 300;
        state.grille.type = 0;
        state.grille.size = 12; // 625 x 125
        state.grille.X3 = 0.5;
        state.grille.X4 = 0.5;
    }
};

TEST(GrillePlacement, TheEnteredGapPicksTheCountWhoseGapIsClosest) {
    PlacementFixture f;
    ASSERT_DOUBLE_EQ(grilleDimensions(0, 12).B, 0.625);
    // q = 4.375 / 1.125 = 3.89: 4 grilles leave 0.833 m, 5 leave 0.469 m.
    EXPECT_TRUE(f.leave(kDbBox, "0.5", leaveGrilleGap));
    EXPECT_EQ(f.state.grille.nb, 5);
    EXPECT_DOUBLE_EQ(f.state.grille.db, 0.46875);
    EXPECT_EQ(f.view.text(kNbBox), "5");
    EXPECT_EQ(f.view.text(kDbBox), "0.47");
    EXPECT_DOUBLE_EQ(f.state.grille.Vol, 60.0);
    EXPECT_EQ(f.view.text(kVolBox), "60.0");
    EXPECT_TRUE(Grille_PlacementCheck(f.state));

    EXPECT_TRUE(f.leave(kDbBox, "0.8", leaveGrilleGap));
    EXPECT_EQ(f.state.grille.nb, 4);
    EXPECT_NEAR(f.state.grille.db, 2.5 / 3, 1e-12);
}

TEST(GrillePlacement, AGapOfZeroMakesOneGrilleAgainstTheLowerWall) {
    PlacementFixture f;
    EXPECT_TRUE(f.leave(kDbBox, "0", leaveGrilleGap));
    EXPECT_EQ(f.state.grille.nb, 1);
    EXPECT_DOUBLE_EQ(f.state.grille.X4, 6 - 0.5 - 0.625);
    EXPECT_EQ(f.view.text(kX4Box), "4.88");
    EXPECT_DOUBLE_EQ(f.state.grille.Vol, 300.0);
}

TEST(GrillePlacement, ACountFillsTheWallWithItsGap) {
    PlacementFixture f;
    f.state.grille.supply = 1;
    EXPECT_TRUE(f.leave(kNbBox, "3", leaveGrilleCount));
    EXPECT_DOUBLE_EQ(f.state.grille.db, (5.0 - 3 * 0.625) / 2);
    EXPECT_DOUBLE_EQ(f.state.grille.Vol, 50.0); // 300 / 3 x 0.5 from opposite walls

    // Eight grilles leave 0.018 m between them.
    PlacementFixture comma(',');
    EXPECT_FALSE(comma.leave(kNbBox, "8", leaveGrilleCount));
    EXPECT_EQ(comma.prompter.texts().back(), "Minimum distance between the grilles is 0,1m !");
    EXPECT_EQ(comma.view.focus, "Edit192");
    EXPECT_EQ(comma.state.grille.nb, 8);
    EXPECT_DOUBLE_EQ(comma.state.grille.Vol, 37.5);
}

TEST(GrillePlacement, OneGrilleWithAGapSetAsksBeforeCentringIt) {
    PlacementFixture f;
    f.state.grille.nb = 4;
    f.state.grille.db = 0.8;
    f.state.grille.Vol = 75;
    f.prompter.confirmAnswers = {false, true};

    EXPECT_FALSE(f.leave(kNbBox, "1", leaveGrilleCount));
    ASSERT_EQ(f.prompter.messages.size(), 1u);
    EXPECT_EQ(f.prompter.messages[0].caption, "Warning");
    EXPECT_EQ(f.prompter.messages[0].text,
              "Tevaro Orx is placing one single grille. Click OK if you want to proceed.");
    EXPECT_EQ(f.state.grille.nb, 4);
    EXPECT_DOUBLE_EQ(f.state.grille.db, 0.8);
    EXPECT_DOUBLE_EQ(f.state.grille.Vol, 75.0);
    EXPECT_EQ(f.view.focus, "Edit192");

    EXPECT_TRUE(f.leave(kNbBox, "1", leaveGrilleCount));
    EXPECT_EQ(f.state.grille.nb, 1);
    EXPECT_DOUBLE_EQ(f.state.grille.db, 0.0);
    EXPECT_DOUBLE_EQ(f.state.grille.X3, (6 - 0.625) * 0.5);
    EXPECT_DOUBLE_EQ(f.state.grille.X4, (6 - 0.625) * 0.5);
    EXPECT_EQ(f.view.text(kX3Box), "2.69");
    EXPECT_DOUBLE_EQ(f.state.grille.Vol, 300.0);
}

TEST(GrillePlacement, OneGrilleWithoutAGapGoesAgainstTheLowerWall) {
    PlacementFixture f;
    EXPECT_TRUE(f.leave(kNbBox, "1", leaveGrilleCount));
    EXPECT_TRUE(f.prompter.messages.empty());
    EXPECT_DOUBLE_EQ(f.state.grille.X4, 6 - 0.5 - 0.625);
    EXPECT_TRUE(Grille_PlacementCheck(f.state));
}

TEST(GrillePlacement, EmptyNegativeAndOutOfRangeEntriesAreRefused) {
    struct Case {
        model::FieldId box;
        const char* text;
        bool (*rule)(forms::PageContext&);
        const char* message;
    };
    for (const Case& k : {
             Case{kX3Box, "", leaveX3, "Determine distance from the lower wall !"},
             Case{kX3Box, "0.05", leaveX3,
                  "Minimum distance from the lower wall to the grille is 0.1m !"},
             Case{kX4Box, "", leaveX4, "Determine distance from the upper wall !"},
             Case{kX4Box, "-1", leaveX4,
                  "Minimum distance from the upper wall to the grille is 0.1m !"},
             Case{kHBox, "", leaveInstallationHeight, "Determine installation height !"},
             Case{kHBox, "2.85", leaveInstallationHeight,
                  "Minimum distance from the ceiling to the grille is 0.1m !"},
             Case{kHBox, "-2", leaveInstallationHeight,
                  "Minimum value for installation height is 0.0m !"},
             Case{kNbBox, "", leaveGrilleCount,
                  "Determine number of grilles on broad side of the space !"},
             Case{kNbBox, "-2", leaveGrilleCount,
                  "Minimum number of grilles on broad side of the space is 1 !"},
             Case{kNbBox, "0", leaveGrilleCount,
                  "Minimum number of grilles on broad side of the space is 1 !"},
             Case{kNbBox, "2.5", leaveGrilleCount, "'2.5' is not a valid integer value"},
             Case{kDbBox, "", leaveGrilleGap, "Determine distance along broad side of the space !"},
             Case{kDbBox, "-0.7", leaveGrilleGap, "Minimum distance between the grilles is 0.0m !"},
         }) {
        PlacementFixture f;
        const model::GrilleBlock before = f.state.grille;
        EXPECT_FALSE(f.leave(k.box, k.text, k.rule)) << k.text;
        ASSERT_EQ(f.prompter.texts().size(), 1u) << k.text;
        EXPECT_EQ(f.prompter.texts()[0], k.message);
        EXPECT_EQ(f.view.focus, std::string(k.box.name));
        if (std::string(k.text) == "-2" || std::string(k.text) == "0" ||
            std::string(k.text) == "-0.7" || std::string(k.text) == "2.5") {
            EXPECT_EQ(f.state.grille.nb, before.nb);
            EXPECT_EQ(f.state.grille.db, before.db);
            EXPECT_EQ(f.state.grille.H, before.H);
        }
    }
}

TEST(GrillePlacement, CheckAcceptsARowWithinATenthOfTheWall) {
    PlacementFixture f;
    model::GrilleBlock& g = f.state.grille;
    g.nb = 2;
    g.db = 0.5;
    g.X3 = 2.125;
    for (const auto& [X4, fits] :
         {std::pair{2.125, true}, std::pair{2.224, true}, std::pair{2.026, true},
          std::pair{2.226, false}, std::pair{2.0, false}, std::pair{2.25, false}}) {
        g.X4 = X4;
        EXPECT_EQ(Grille_PlacementCheck(f.state), fits) << X4;
    }
}

TEST(GrillePlacement, AutomaticPlacementTakesTheFewestGrillesAtMostAtTwoAndAHalfMetresPerSecond) {
    PlacementFixture f;
    placeGrillesAutomatically(f.context);
    // 300 l/s through 0.045 m2: two grilles blow 3.33 m/s, three 2.22 m/s.
    const model::GrilleBlock& g = f.state.grille;
    EXPECT_EQ(g.nb, 3);
    const double gap = (6 - 3 * 0.625) / 3;
    EXPECT_DOUBLE_EQ(g.db, gap);
    EXPECT_DOUBLE_EQ(g.X3, gap / 2);
    EXPECT_DOUBLE_EQ(g.X4, gap / 2);
    EXPECT_DOUBLE_EQ(g.H, 3 - 0.0625 - 0.11);
    EXPECT_DOUBLE_EQ(g.Vol, 100.0);
    EXPECT_TRUE(Grille_PlacementCheck(f.state));
    EXPECT_EQ(f.view.text(kNbBox), "3");
    EXPECT_EQ(f.view.text(kHBox), "2.83");
    EXPECT_TRUE(f.prompter.messages.empty());
}

TEST(GrillePlacement, AutomaticPlacementThatFindsNoRoomChangesNothing) {
    for (const auto& [qSpace, width] :
         {std::pair{1500.0, 6.0}, std::pair{1e300, 6.0}, std::pair{300.0, 0.0}}) {
        PlacementFixture f;
        f.state.qSpace = qSpace;
        f.state.spaceWidth = width;
        const model::GrilleBlock before = f.state.grille;
        placeGrillesAutomatically(f.context);
        ASSERT_EQ(f.prompter.messages.size(), 1u);
        EXPECT_EQ(f.prompter.messages[0].kind, ScriptedPrompter::Kind::warning);
        EXPECT_EQ(f.prompter.messages[0].text,
                  "No placement was found for specified conditions. Select larger dimension and "
                  "repeat placement.");
        EXPECT_EQ(f.state.grille.nb, before.nb);
        EXPECT_EQ(f.state.grille.X3, before.X3);
    }
}

TEST(GrillePlacement, ShowPlacementNeedsAConsistentRow) {
    PlacementFixture f;
    f.state.grille.nb = 3;
    f.state.grille.db = 0.1;
    EXPECT_FALSE(mayShowPlacement(f.context));
    EXPECT_EQ(f.prompter.texts(), std::vector<std::string>{"Inconsistency in placement !"});
    f.state.grille.db = (5.0 - 3 * 0.625) / 2;
    EXPECT_TRUE(mayShowPlacement(f.context));
}

} // namespace
} // namespace orx::grilles
