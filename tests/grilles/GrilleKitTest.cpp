#include "grilles/GrilleKit.h"

#include "engine/InMemoryProductData.h"
#include "grilles/GrilleCatalogue.h"
#include "grilles/GrilleSound.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orx::grilles {
namespace {

using Cell = engine::InMemoryProductData::Cell;

// Product tables whose every field holds one value: the pressure drop the
// test wants to see, and sound levels of 30 dB unless told otherwise.
engine::InMemoryProductData tablesWith(double dpt, double level = 30) {
    engine::InMemoryProductData data;
    const auto table = [&data](const char* database, const char* name, int rows, int columns,
                               double value) {
        data.addTable(database, name, std::vector<std::string>(columns, "f"),
                      std::vector<std::vector<Cell>>(rows, std::vector<Cell>(columns, value)));
    };
    table(kPressureDropDatabase, "dpt_supply_F", 11, 3, dpt);
    table(kPressureDropDatabase, "dpt_supply_E", 11, 9, dpt);
    table(kSoundPowerDatabase, "ga_100%_supply", 7, 8, level);
    table(kSoundPowerDatabase, "ga_50%_supply", 5, 8, level);
    table(kSoundPowerDatabase, "ga_25%_supply", 4, 8, level);
    table(kSoundPowerDatabase, "ga_E_supply", 5, 8, level);
    return data;
}

// The classroom of the examples: two GA-10 825 x 125 at 2.1 m/s, cooling.
model::DesignState classroom() {
    model::DesignState state;
    state.spaceLength = 9;
    state.spaceWidth = 7;
    state.spaceHeight = 3.2;
    state.to = 24;
    state.tz = 290;
    state.reverberationTime = 0.6;
    state.grille.size = 13;
    state.grille.jetAngle = 10;
    state.grille.X3 = 1.34;
    state.grille.X4 = 1.34;
    state.grille.nb = 2;
    state.grille.db = 2.68;
    state.grille.H = 3.03;
    state.grille.Vol = 126;
    state.grille.damper = kDamperF;
    state.grille.regulation = 100;
    return state;
}

// The Results page of the grille window.
results::PageText grilleResultsText(const model::DesignState& state,
                                    const engine::ProductData& data,
                                    const model::NumberFormat& format) {
    return grilleWindowContent(state, data, format)->sheet().page();
}

bool contains(const std::string& text, const std::string& line) {
    return text.find(line) != std::string::npos;
}

// Tables whose levels give no finite spectrum, or one above every NR curve,
// do not silently drop the sound section: its line says why.
TEST(GrilleResults, SoundThatCannotBeComputedSaysSo) {
    const model::NumberFormat format('.');
    const std::string infinite = grilleResultsText(classroom(), tablesWith(10, 1e300), format).text;
    EXPECT_TRUE(contains(infinite, "\nSound power level of the supply grille :\nThe sound level "
                                   "cannot be computed from these data !"))
        << infinite;
    EXPECT_FALSE(contains(infinite, "LWA"));
    const std::string loud = grilleResultsText(classroom(), tablesWith(10, 400), format).text;
    EXPECT_TRUE(contains(loud, "The sound level lies above the NR 150 curve !")) << loud;
    // An operating point outside the tables still leaves the lines out.
    model::DesignState slow = classroom();
    slow.grille.Vol = 30;
    const std::string outside = grilleResultsText(slow, tablesWith(10), format).text;
    EXPECT_FALSE(contains(outside, "Sound power level"));
    EXPECT_FALSE(contains(outside, "The sound level"));
}

TEST(GrilleResults, PressureDropShowsADecimalBelowTwentyFivePascals) {
    const model::NumberFormat format('.');
    EXPECT_TRUE(contains(grilleResultsText(classroom(), tablesWith(24.5), format).text,
                         "\nAir flow regulation adjustment : reg = 100 %\nPressure drop : dpt = "
                         "24.5 Pa\n"));
    EXPECT_TRUE(contains(grilleResultsText(classroom(), tablesWith(25.0), format).text,
                         "\nPressure drop : dpt = 25 Pa\n"));

    model::DesignState e = classroom();
    e.grille.damper = kDamperE;
    e.grille.ductVelocityChoice = 1;
    EXPECT_TRUE(contains(grilleResultsText(e, tablesWith(12.34), format).text,
                         "\nAir flow damper type : E\nAir flow regulation adjustment : reg = 100 "
                         "%\nPressure drop ( vk = 6 m/s ) : dpt = 12.3 Pa\n"));
    EXPECT_TRUE(contains(grilleResultsText(e, tablesWith(30.0), format).text,
                         "\nPressure drop ( vk = 6 m/s ) : dpt = 30 Pa\n"));
}

TEST(GrilleResults, DamperTReportsFiftyPercentAndLeavesOutSoundBeyondItsTable) {
    model::DesignState state = classroom();
    state.grille.damper = kDamperT;
    state.grille.Vol = 6.5 * 0.060 * 1000; // 6.5 m/s: pressure drop yes, sound power no
    const std::string text =
        grilleResultsText(state, tablesWith(40), model::NumberFormat('.')).text;
    EXPECT_TRUE(contains(text, "\nAir flow damper type : T\nAir flow regulation adjustment : reg "
                               "= 50 %\nPressure drop : dpt = 40 Pa\nRoom reverberation time : "
                               "rt = 0.6 s"));
    EXPECT_FALSE(contains(text, "Sound"));
}

TEST(GrilleResults, OppositeJetsThatReachTheCeilingLeaveOutOnlyTheVelocities) {
    model::DesignState state = classroom();
    state.spaceLength = 2.8;
    state.grille.supply = 1;
    state.grille.jetAngle = 30;
    const std::string text = grilleResultsText(state, tablesWith(5), model::NumberFormat('.')).text;
    EXPECT_FALSE(contains(text, "Mean air velocity"));
    EXPECT_TRUE(contains(text, "\nEffective supply velocity : veff = 2.10 m/s\nAir flow damper"));
    EXPECT_TRUE(contains(text, "\nSound pressure level in space at 1.8 m :"));
}

TEST(GrilleResults, EveryNumberUsesTheUsersDecimalSeparator) {
    const results::PageText page =
        grilleResultsText(classroom(), tablesWith(5), model::NumberFormat(','));
    EXPECT_EQ(page.text.substr(0, page.text.find('\n')), "Grille type : GA-10 825  x  125");
    EXPECT_TRUE(contains(page.text, "\nEffective supply area : Aeff = 0,060 m2\n"));
    EXPECT_TRUE(contains(page.text, "\nPressure drop : dpt = 5,0 Pa\n"));
    EXPECT_TRUE(page.messages.empty());
    EXPECT_FALSE(contains(page.text, "."));
}

TEST(GrilleResults, ALowSupplyVelocityIsAWarningBesideTheText) {
    model::DesignState state = classroom();
    state.grille.Vol = 50;
    const results::PageText page = grilleResultsText(state, tablesWith(5), model::NumberFormat());
    ASSERT_EQ(page.messages.size(), 1u);
    EXPECT_EQ(page.messages[0].kind, results::SideMessage::Kind::warning);
    EXPECT_EQ(page.messages[0].text, kLowSupplyVelocityWarning);
    EXPECT_TRUE(contains(page.text, "\nMean air velocity at the occupied zone level"));
}

} // namespace
} // namespace orx::grilles
