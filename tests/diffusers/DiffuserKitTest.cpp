#include "diffusers/DiffuserKit.h"

#include "diffusers/DiffuserCatalogue.h"
#include "engine/InMemoryProductData.h"
#include "engine/SqliteProductData.h"
#include "tests/support/ExampleProjects.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orx::diffusers {
namespace {

using orx::testing::exampleProject;

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class DiffuserResults : public ::testing::Test {
protected:
    std::string text(const model::DesignState& state, char separator = '.') const {
        return diffuserWindowContent(state, data_, model::NumberFormat(separator))->sheet().text();
    }

    engine::SqliteProductData data_{ORX_BUILD_DATA_DIR};
    model::DesignState office_ = exampleProject("diffusers-office.orx");
    model::DesignState meeting_ = exampleProject("diffusers-meeting-room.orx");
};

TEST_F(DiffuserResults, OneDiffuserAlongTheLengthHasNoLinesBetweenDiffusers) {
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

TEST_F(DiffuserResults, AWallDistanceTieNamesTheWallOfTheFamily) {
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

TEST_F(DiffuserResults, SlowVelocitiesArePrintedBelowTheLeastValue) {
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

TEST_F(DiffuserResults, AWallCloserThanTheOutletLeavesTheWallLinesOut) {
    model::DesignState state = meeting_;
    state.diffuser.size = 0;
    state.diffuser.X1 = 0.05; // inside r0 = 0.066 m of the CQ-10 size 1
    state.diffuser.X2 = state.spaceLength - 0.05 - state.diffuser.dl;
    const std::string page = text(state);
    EXPECT_FALSE(has(page, "by the wall")) << page;
    EXPECT_FALSE(has(page, "nan")) << page;
    EXPECT_TRUE(has(page, "between the diffusers")) << page;
}

TEST_F(DiffuserResults, TheFamiliesPrintTheirOwnSoundLines) {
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

TEST_F(DiffuserResults, ARegulationOutsideTheModelsRangeIsTheLeastOfIt) {
    model::DesignState state = meeting_;
    state.diffuser.regulation = 20.0; // kept from an RX-70
    EXPECT_TRUE(has(text(state), "Pressure drop on the diffuser ( regulation=25% ) : dpt = "));
    EXPECT_EQ(state.diffuser.regulation, 20.0);
}

TEST_F(DiffuserResults, NumbersFollowTheDecimalSeparator) {
    const std::string page = text(meeting_, ',');
    EXPECT_TRUE(has(page, "Aeff = 0,0185 m2"));
    EXPECT_TRUE(has(page, "( H1=1,1m ) : vH1 = 0,13 m/s"));
    EXPECT_FALSE(has(page, "0.1"));
}

TEST_F(DiffuserResults, TheSeparationPointIsReportedFrom1Point5m) {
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

// The figure of the last line of id that prints one.
std::optional<double> figureOf(const results::ResultSheet& sheet, std::string_view id) {
    std::optional<double> figure;
    for (const results::ResultLine& line : sheet.lines()) {
        if (line.id == id && line.figure) {
            figure = line.figure;
        }
    }
    return figure;
}

// A velocity as the size selection compares it: a resting jet's velocity
// below zero is still air.
std::optional<double> atLeastStill(std::optional<double> v) {
    return v ? std::optional<double>(std::max(*v, 0.0)) : std::nullopt;
}

// The office and the meeting room with each formula model, the RX-30 CC at a
// flow too loud to rate, and a space without a length, whose sound pressure
// cannot be given.
std::vector<std::pair<std::string, model::DesignState>> formulaDesigns() {
    std::vector<std::pair<std::string, model::DesignState>> designs;
    for (const char* example : {"diffusers-office.orx", "diffusers-meeting-room.orx"}) {
        for (const int type : {kCq10, kRx10, kRx20Cc, kRx30, kRx30Cc, kRx70}) {
            model::DesignState state = exampleProject(example);
            state.diffuser.type = type;
            state.diffuser.size = 0;
            state.diffuser.registerType = workingRegister(type, state.diffuser.registerType);
            designs.emplace_back(model::formatTemplate("%s %d", example, type), state);
        }
    }
    model::DesignState loud = exampleProject("diffusers-office.orx");
    loud.diffuser.size = 0;
    loud.diffuser.Vol = 250.0;
    designs.emplace_back("too loud", loud);
    model::DesignState noLength = exampleProject("diffusers-meeting-room.orx");
    noLength.spaceLength = 0.0;
    designs.emplace_back("no length", noLength);
    return designs;
}

// The figures the size selection and the verdict judge by are the figures the
// sheet's lines print, and its error line is the first error line printed.
TEST_F(DiffuserResults, KeyFiguresAreTheFiguresOfTheSheetsLines) {
    bool errorSeen = false;
    for (const auto& [name, state] : formulaDesigns()) {
        SCOPED_TRACE(name);
        const results::ResultSheet sheet =
            diffuserWindowContent(state, data_, model::NumberFormat(','))->sheet();
        const results::KeyFigures& f = sheet.figures;
        std::optional<double> vH1 = atLeastStill(figureOf(sheet, "vL"));
        if (const auto between = atLeastStill(figureOf(sheet, "vH1"))) {
            vH1 = std::max(vH1.value_or(*between), *between);
        }
        EXPECT_EQ(f.vH1, vH1);
        ASSERT_EQ(f.familyFigures.size(), 2u);
        EXPECT_EQ(f.familyFigures[0].name, "vfloor");
        EXPECT_EQ(f.familyFigures[0].value, atLeastStill(figureOf(sheet, "vLFloor")));
        EXPECT_EQ(f.familyFigures[1].name, "dtz");
        EXPECT_EQ(f.familyFigures[1].value, figureOf(sheet, "dtz"));
        EXPECT_EQ(f.dpt, figureOf(sheet, "dpt"));
        EXPECT_EQ(f.LwA, figureOf(sheet, "soundPower"));
        EXPECT_EQ(f.LpA, figureOf(sheet, "soundPressure"));
        EXPECT_EQ(f.NR.has_value(), f.LpA.has_value());
        const auto error =
            std::find_if(sheet.lines().begin(), sheet.lines().end(), [](const auto& line) {
                return line.status == results::LineStatus::error;
            });
        EXPECT_EQ(f.errorLine, error == sheet.lines().end() ? "" : error->text);
        errorSeen = errorSeen || error != sheet.lines().end();
    }
    EXPECT_TRUE(errorSeen);
}

// The printed results are the type line and every line of the sheet the
// report is given from the air flow on: the report computes none of them
// again.
TEST(DiffuserReport, ResultsAreTheSheetsLinesFromTheAirFlowOn) {
    const model::DesignState meeting = exampleProject("diffusers-meeting-room.orx");
    const engine::InMemoryProductData noData;
    results::ResultSheet sheet;
    for (const auto& [id, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"type", "Diffuser type : CQ-10 9"},
             {"permissibleVelocity",
              "\nPermissible mean air velocity in occupied zone : vH1 = 0.25 m/s"},
             {"dtz", "\nTemperature difference : dtz = -6.0 K"},
             {"Vol", "\nDiffuser air flow rate : Vol = 12.3 l/s   ( 44.3 m3/h )"},
             {"vL", "\nMean air velocity by the wall at the occupied zone level ( L=1.0m ) : "
                    "vL = 0.99 m/s"},
             {"soundPower", "\nLw63 = 1 dB\nLw2000 = 2 dB"}}) {
        sheet.add(id, text);
    }
    const auto window = diffuserWindowContent(meeting, noData, model::NumberFormat('.'));
    EXPECT_EQ(
        window->kit().report(sheet).resultsLines,
        (std::vector<std::string>{
            "Diffuser type : CQ-10 9", "Diffuser air flow rate : Vol = 12.3 l/s   ( 44.3 m3/h )",
            "Mean air velocity by the wall at the occupied zone level ( L=1.0m ) : vL = 0.99 "
            "m/s",
            "Lw63 = 1 dB", "Lw2000 = 2 dB"}));

    const engine::SqliteProductData data(ORX_BUILD_DATA_DIR);
    for (const auto& [name, state] : formulaDesigns()) {
        SCOPED_TRACE(name);
        const auto computed = diffuserWindowContent(state, data, model::NumberFormat('.'));
        const results::ResultSheet own = computed->sheet();
        std::vector<std::string> expected = own.texts("type");
        const auto flow = std::find_if(own.lines().begin(), own.lines().end(),
                                       [](const auto& line) { return line.id == "Vol"; });
        for (auto line = flow; line != own.lines().end(); ++line) {
            expected.push_back(line->text);
        }
        EXPECT_EQ(computed->kit().report(own).resultsLines, expected);
    }
}

// The Definitions page of the window of a diffuser type.
std::string definitionsOf(int type) {
    model::DesignState state;
    state.diffuser.type = type;
    const engine::InMemoryProductData noData;
    return diffuserWindowContent(state, noData, model::NumberFormat('.'))->definitions();
}

TEST(DiffuserDefinitions, TheVavWindowNamesThePressureDropBeforeTheSound) {
    const auto position = [](int type, const char* line) {
        return definitionsOf(type).find(line);
    };
    EXPECT_LT(position(kRx70, "dpt ["), position(kRx70, "Lw ["));
    EXPECT_GT(position(kRx30Cc, "dpt ["), position(kRx30Cc, "LpA ["));
    EXPECT_NE(position(kRx70, "Ld ["), std::string::npos);
    EXPECT_EQ(position(kRx10, "Ld ["), std::string::npos);
    const std::string cq10 = definitionsOf(kCq10);
    EXPECT_EQ(cq10.substr(cq10.rfind('\n') + 1),
              "nb [  ] :   Number of diffusers along broad side of the space");
}

} // namespace
} // namespace orx::diffusers
