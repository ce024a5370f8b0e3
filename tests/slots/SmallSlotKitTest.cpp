#include "slots/SmallSlotKit.h"

#include "engine/SqliteProductData.h"
#include "model/PhysicalConstants.h"
#include "slots/SlotCatalogue.h"
#include "slots/SlotKit.h"
#include "slots/SmallSlotChart.h"
#include "tests/support/ExampleProjects.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace orx::slots {
namespace {

std::string fileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A design of each supply mode: the classroom's ceiling diffusers in two
// rows 5 m apart for the ceiling modes, the shop's wall diffusers for the
// wall modes, cooled or heated as the mode requires.
model::DesignState scenario(int supply) {
    const bool wall = supply == kCoolingWall || supply == kHeatingWall;
    model::DesignState state = orx::testing::exampleProject(wall ? "slots-small-shop-heating.orx"
                                                                 : "slots-small-classroom.orx");
    if (!wall) {
        state.slot.nl = 2;
        state.slot.dl = 5.0;
        state.slot.X1 = state.slot.X2 = 2.0;
    }
    state.slot.supply = supply;
    state.tz = isHeatingMode(kSl10, supply) ? 303.0 : 289.0;
    if (supply == kTwoThirdsOneThird) {
        state.slot.nl = 1;
        state.slot.X1 = 4.0;
        state.slot.X2 = 5.0;
        state.slot.dl = 0.0;
    }
    if (supply == kCoolingWall) {
        state.slot.H = 2.2; // 0.8 m below the ceiling: a free jet
        state.slot.wallJetAngle = 10.0;
    }
    return state;
}

struct ModeCase {
    int supply;
    SmallSlotChartKind chart;
    std::vector<std::string> lines; // the beginnings of the jet lines, in order
};

// Every mode draws its chart and prints its own jet lines, for each model.
TEST(SmallSlotKit, EachModeDrawsItsChartAndPrintsItsLines) {
    const engine::SqliteProductData data(ORX_BUILD_DATA_DIR);
    const std::string between = "Mean air velocity between the diffusers at the distance H1";
    const std::string throws[] = {"Vertical throw of the diffuser : h1 = ",
                                  "Maximum throw of the diffuser : h1max = "};
    const std::vector<ModeCase> cases{
        {kOneSided,
         SmallSlotChartKind::ceilingCooling,
         {between, "Temperature quotient at the distance L=dl/2+H1"}},
        {kTwoSided,
         SmallSlotChartKind::ceilingCooling,
         {between, "Mean air velocity by the wall at the occupied zone level",
          "Mean air velocity by the wall at the floor level",
          "Temperature quotient at the distance L=dl/2+H1",
          "Temperature quotient at the distance L=X1+H1",
          "Temperature quotient at the distance "
          "L=X1+H"}},
        {kAlternateSided,
         SmallSlotChartKind::ceilingCooling,
         {between, "Mean air velocity by the wall at the occupied zone level"}},
        {kTwoThirdsOneThird,
         SmallSlotChartKind::asymmetric,
         {"Mean air velocity by the left wall at the occupied zone level",
          "Mean air velocity by the left wall at the floor level",
          "Mean air velocity by the right wall at the occupied zone level",
          "Mean air velocity by the right wall at the floor level",
          "Temperature quotient at the distance L=X1+H1",
          "Temperature quotient at the distance L=X1+H",
          "Temperature quotient at the distance L=X2+H1",
          "Temperature quotient at the distance L=X2+H"}},
        {kCoolingWall,
         SmallSlotChartKind::wallJet,
         {"Mean air velocity at the distance H1 ( H1=0.4m )",
          "Temperature quotient at the distance L ( L="}},
        {kHeatingVertical, SmallSlotChartKind::vertical, {throws[0], throws[1]}},
        {kHeatingTwoSided, SmallSlotChartKind::twoSided, {throws[0], throws[1]}},
        {kHeatingAlternateSided, SmallSlotChartKind::inclined, {throws[0], throws[1]}},
        {kHeatingWall, SmallSlotChartKind::wallHeating, {throws[0], throws[1]}},
    };
    for (const int type : {kSl10, kSl20, kSl30}) {
        for (const ModeCase& c : cases) {
            if (type == kSl30 && needsEvenSlots(kSl20, c.supply)) {
                continue; // SL-30 has one slot: no two-sided supply
            }
            model::DesignState state = scenario(c.supply);
            state.slot.type = type;
            state.slot.slotCount = type == kSl30 ? 0 : state.slot.slotCount;
            const SmallSlotKit kit(state, data, model::NumberFormat('.'));
            const SmallSlotInputs in = kit.inputs();
            EXPECT_EQ(smallSlotChartKind(in), c.chart) << type << " " << c.supply;
            EXPECT_FALSE(smallSlotJetPaths(in, data, 0.1).empty()) << type << " " << c.supply;
            const std::string text = kit.sheet().text();
            std::size_t at = text.find("Diffuser air flow per meter");
            for (const std::string& line : c.lines) {
                const std::size_t found = text.find("\n" + line, at);
                EXPECT_NE(found, std::string::npos)
                    << type << " " << c.supply << ": " << line << "\n"
                    << text;
                at = found == std::string::npos ? at : found;
            }
            EXPECT_EQ(text.find("nan"), std::string::npos) << text;
        }
    }
}

// The Coanda wall jet clings to the ceiling and falls down the opposite
// wall; a heating design in a cooling mode draws nothing.
TEST(SmallSlotKit, WallJetNearTheCeilingClingsToIt) {
    const engine::SqliteProductData data(ORX_BUILD_DATA_DIR);
    model::DesignState state = scenario(kCoolingWall);
    state.slot.H = 2.8;
    SmallSlotKit kit(state, data, model::NumberFormat('.'));
    EXPECT_EQ(smallSlotChartKind(kit.inputs()), SmallSlotChartKind::wallCoanda);
    EXPECT_FALSE(kit.showsAngle());
    const std::string text = kit.sheet().text();
    EXPECT_NE(text.find("\nMean air velocity by the wall at the occupied zone level ( L=9.2m ) : "
                        "vL = "),
              std::string::npos)
        << text;
    state.tz = 303.0;
    EXPECT_TRUE(kit.chart(results::kChartImage).items.empty());
}

// The example projects print the Results text frozen beside them; its
// numbers were checked by tests/slots/check_small_examples.py.
TEST(SmallSlotKit, ExamplesPrintTheirFrozenText) {
    const engine::SqliteProductData data(ORX_BUILD_DATA_DIR);
    for (const std::string name : {"slots-small-classroom", "slots-small-shop-heating"}) {
        const model::DesignState state = orx::testing::exampleProject(name + ".orx");
        const SmallSlotKit kit(state, data, model::NumberFormat('.'));
        EXPECT_EQ(kit.sheet().text() + "\n",
                  fileText(std::string(ORX_EXAMPLES_DIR "/") + name + ".slots.txt"))
            << name;
    }
}

// The printed results are the sheet's lines, taken by id: the type line,
// the air flow in both units, then every line after the air flow per metre.
// The key figures are the figures of the lines that print them: the wall
// velocities of the cooled classroom, the throw of the heated shop.
TEST(SmallSlotKit, ReportAndKeyFiguresAreTheSheetsLines) {
    const engine::SqliteProductData data(ORX_BUILD_DATA_DIR);
    const model::NumberFormat format(',');
    for (const char* project : {"slots-small-classroom.orx", "slots-small-shop-heating.orx"}) {
        SCOPED_TRACE(project);
        const model::DesignState state = orx::testing::exampleProject(project);
        SmallSlotKit kit(state, data, format);
        const results::ResultSheet sheet = kit.sheet();
        const results::ReportContent report = kit.report(sheet);

        std::vector<std::string> printed{
            sheet.line("type")->text,
            format.localize(model::formatTemplate(
                "Diffuser air flow rate : Vol = %1.1f l/sm   ( %1.1f m3/hm )", state.slot.Vol,
                state.slot.Vol * model::kCubicMetresPerHourPerLitrePerSecond))};
        const std::vector<std::string> after = sheet.textsAfter("Vol");
        printed.insert(printed.end(), after.begin(), after.end());
        EXPECT_EQ(report.resultsLines, printed);
        ASSERT_FALSE(after.empty());
        EXPECT_EQ(after.back(), sheet.texts("soundPressure").back());

        const results::KeyFigures& f = sheet.figures;
        ASSERT_TRUE(f.dpt && f.LwA && f.LpA && f.NR);
        EXPECT_EQ(f.dpt, sheet.line("dpt")->figure);
        EXPECT_NE(sheet.texts("soundPower")
                      .back()
                      .find(format.localize(model::formatTemplate("LwA = %1.1f dB(A)", *f.LwA))),
                  std::string::npos);
        EXPECT_TRUE(sheet.texts("soundPressure")
                        .back()
                        .ends_with(format.localize(
                            model::formatTemplate("LpA = %1.1f dB(A)   NR = %d", *f.LpA, *f.NR))));
        EXPECT_EQ(f.errorLine, "");
        const results::ResultLine* throwLine = sheet.line(kThrowLine);
        if (f.throwCriterion) {
            ASSERT_TRUE(throwLine && f.throwCriterion->h1);
            EXPECT_EQ(f.throwCriterion->h1, throwLine->figure);
            EXPECT_TRUE(throwLine->text.ends_with(
                format.localize(model::formatTemplate(" = %1.1f m", *f.throwCriterion->h1))));
            EXPECT_FALSE(f.vH1);
        } else {
            EXPECT_FALSE(throwLine);
            const results::ResultLine* occupied = sheet.line(kOccupiedZoneVelocityLine);
            const results::ResultLine* floor = sheet.line(kFloorVelocityLine);
            ASSERT_TRUE(occupied && floor && f.vH1);
            EXPECT_EQ(f.vH1, occupied->figure);
            EXPECT_EQ(f.familyFigures.at(0).value, floor->figure);
            EXPECT_TRUE(occupied->text.ends_with(
                format.localize(model::formatTemplate(" = %1.2f m/s", *f.vH1))));
        }
    }
}

TEST(SmallSlotKit, ReportCarriesTheSupplyAndTheResults) {
    const engine::SqliteProductData data(ORX_BUILD_DATA_DIR);
    const model::DesignState state = orx::testing::exampleProject("slots-small-shop-heating.orx");
    const auto content = slotWindowContent(state, data, model::NumberFormat(','));
    const std::vector<std::string> lines = content->report().lines();
    const auto has = [&lines](const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    };
    EXPECT_TRUE(has("Calculation results for heating :"));
    EXPECT_TRUE(has("Supply : Heating - Wall"));
    EXPECT_TRUE(has("Diffuser air flow rate : Vol = 40,0 l/sm   ( 144,0 m3/hm )"));
    EXPECT_TRUE(has("dl,db [ m ] :   Distance between the diffusers"));
    EXPECT_FALSE(has("Diffuser air flow per meter : Vol = 40,0 l/sm"));
}

} // namespace
} // namespace orx::slots
