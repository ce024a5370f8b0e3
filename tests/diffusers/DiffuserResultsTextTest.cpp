#include "diffusers/DiffuserResultsText.h"

#include "diffusers/DiffuserCatalogue.h"
#include "engine/SqliteProductData.h"
#include "tests/support/ExampleProjects.h"

#include <gtest/gtest.h>

namespace orx::diffusers {
namespace {

using orx::testing::exampleProject;

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class DiffuserResultsText : public ::testing::Test {
protected:
    std::string text(const model::DesignState& state, char separator = '.') const {
        return diffuserResultsText(state, data_, model::NumberFormat(separator)).text;
    }

    engine::SqliteProductData data_{ORX_BUILD_DATA_DIR};
    model::DesignState office_ = exampleProject("diffusers-office.orx");
    model::DesignState meeting_ = exampleProject("diffusers-meeting-room.orx");
};

TEST_F(DiffuserResultsText, OneDiffuserAlongTheLengthHasNoLinesBetweenDiffusers) {
    for (model::DesignState state : {office_, meeting_}) {
        state.diffuser.nl = 1;
        state.diffuser.X1 = state.diffuser.X2 = 0.5 * state.spaceLength;
        state.diffuser.dl = 0.0;
        const std::string page = text(state);
        EXPECT_FALSE(has(page, "between the diffusers")) << page;
        EXPECT_FALSE(has(page, "L=dl/2+H1")) << page;
        EXPECT_TRUE(has(page, "by the wall at the floor level")) << page;
    }
}

TEST_F(DiffuserResultsText, AWallDistanceTieNamesTheWallOfTheFamily) {
    // Both examples have X1 = X2: the regression window names X1, the
    // wall-jet window X2.
    EXPECT_TRUE(has(text(office_), "L=X1+H1 ( L=3.3m )"));
    EXPECT_FALSE(has(text(office_), "L=X2+"));
    EXPECT_TRUE(has(text(meeting_), "L=X2+H ( L=4.7m )"));
    EXPECT_FALSE(has(text(meeting_), "L=X1+"));
    model::DesignState state = meeting_;
    state.diffuser.X1 = 1.2;
    state.diffuser.X2 = 2.4;
    EXPECT_TRUE(has(text(state), "L=X1+H1 ( L=2.3m )"));
}

TEST_F(DiffuserResultsText, SlowVelocitiesArePrintedBelowTheLeastValue) {
    // The office with RX-10 size 4 round diffusers: a slow, thin wall jet.
    model::DesignState state = office_;
    state.diffuser.type = kRx10;
    state.diffuser.size = 3;
    state.diffuser.registerType = kRegisterJ2;
    const std::string page = text(state);
    EXPECT_TRUE(has(page, "\nMean air velocity between the diffusers at the distance H1 ( "
                          "H1=1.2m ) : vH1 < 0.10 m/s\n"));
    EXPECT_TRUE(has(page, "\nMean air velocity by the wall at the occupied zone level ( "
                          "L=3.3m ) : vL < 0.10 m/s\n"));
    EXPECT_TRUE(has(page, "\nMean air velocity by the wall at the floor level ( L=5.1m ) : vL "
                          "< 0.10 m/s\n"));
}

TEST_F(DiffuserResultsText, AWallCloserThanTheOutletLeavesTheWallLinesOut) {
    model::DesignState state = meeting_;
    state.diffuser.size = 0;
    state.diffuser.X1 = 0.05; // inside r0 = 0.066 m of the CQ-10 size 1
    state.diffuser.X2 = state.spaceLength - 0.05 - state.diffuser.dl;
    const std::string page = text(state);
    EXPECT_FALSE(has(page, "by the wall")) << page;
    EXPECT_FALSE(has(page, "nan")) << page;
    EXPECT_TRUE(has(page, "between the diffusers")) << page;
}

TEST_F(DiffuserResultsText, TheFamiliesPrintTheirOwnSoundLines) {
    const std::string office = text(office_);
    EXPECT_TRUE(has(office, "   LwA = 25 dB(A)   NR = "));
    EXPECT_TRUE(has(office, "\nSound attenuation :\ndLw63 = 13 dB"));
    EXPECT_FALSE(has(office, "Room reverberation time"));
    const std::string meeting = text(meeting_);
    EXPECT_TRUE(has(meeting, "   LwA = 20.6 dB(A)   NR = "));
    EXPECT_TRUE(has(meeting, "\nSound increment from fans and duct components : inc = 2.0 dB\n"
                             "Room reverberation time : rt = 0.7 s\n"
                             "Sound power level of the diffuser ( regulation=75% ) :"));
    EXPECT_FALSE(has(meeting, "Sound attenuation"));
}

TEST_F(DiffuserResultsText, ARegulationOutsideTheModelsRangeIsTheLeastOfIt) {
    model::DesignState state = meeting_;
    state.diffuser.regulation = 20.0; // kept from an RX-70
    EXPECT_TRUE(has(text(state), "Pressure drop on the diffuser ( regulation=25% ) : dpt = "));
    EXPECT_EQ(state.diffuser.regulation, 20.0);
}

TEST_F(DiffuserResultsText, NumbersFollowTheDecimalSeparator) {
    const std::string page = text(meeting_, ',');
    EXPECT_TRUE(has(page, "Aeff = 0,0185 m2"));
    EXPECT_TRUE(has(page, "( H1=1,1m ) : vH1 = 0,13 m/s"));
    EXPECT_FALSE(has(page, "0.1"));
}

TEST_F(DiffuserResultsText, TheSeparationPointIsReportedFrom1Point5m) {
    model::DesignState state = office_;
    ASSERT_TRUE(reportedSeparationPoint(state));
    EXPECT_TRUE(has(text(state), "\nEstimated separation point of a cooled jet from a ceiling : "
                                 "Ld = 1.6 m"));
    state.diffuser.Vol = 42.0; // a weaker jet separates sooner
    state.diffuser.size = 1;
    const auto Ld = reportedSeparationPoint(state);
    EXPECT_EQ(has(text(state), "Ld = "), Ld.has_value());
    EXPECT_FALSE(reportedSeparationPoint(meeting_));
}

TEST(DiffuserDefinitions, TheVavWindowNamesThePressureDropBeforeTheSound) {
    const auto position = [](int type, const char* line) {
        return diffuserDefinitionsText(type).find(line);
    };
    EXPECT_LT(position(kRx70, "dpt ["), position(kRx70, "Lw ["));
    EXPECT_GT(position(kRx30Cc, "dpt ["), position(kRx30Cc, "LpA ["));
    EXPECT_NE(position(kRx70, "Ld ["), std::string::npos);
    EXPECT_EQ(position(kRx10, "Ld ["), std::string::npos);
    EXPECT_EQ(diffuserDefinitionsText(kCq10).substr(diffuserDefinitionsText(kCq10).rfind('\n') + 1),
              "nb [  ] :   Number of diffusers along broad side of the space");
}

} // namespace
} // namespace orx::diffusers
