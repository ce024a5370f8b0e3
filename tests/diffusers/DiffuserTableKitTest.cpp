#include "diffusers/DiffuserTableKit.h"

#include "diffusers/DiffuserCatalogue.h"
#include "diffusers/DiffuserTableModel.h"
#include "engine/SqliteProductData.h"
#include "model/PhysicalConstants.h"
#include "tests/support/CommandRun.h"
#include "tests/support/ExampleProjects.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orx::diffusers {
namespace {

using orx::testing::exampleProject;
using orx::testing::fileContents;

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class DiffuserTableWindow : public ::testing::Test {
protected:
    void SetUp() override { office_ = exampleProject("diffusers-table-office.orx"); }

    std::string resultsOf(const model::DesignState& state, char separator = '.') {
        return diffuserTableWindowContent(state, data_, model::NumberFormat(separator))
            ->sheet()
            .text();
    }

    const engine::SqliteProductData data_{ORX_BUILD_DATA_DIR};
    model::DesignState office_;
};

// The examples print the Results text frozen beside them; their key numbers
// are checked by tests/diffusers/check_table_examples.py.
TEST_F(DiffuserTableWindow, ExamplesPrintTheirResultsText) {
    for (const std::string name : {"diffusers-table-office", "diffusers-table-meeting-room"}) {
        EXPECT_EQ(resultsOf(exampleProject(name + ".orx")) + "\n",
                  fileContents(ORX_EXAMPLES_DIR "/" + name + ".diffusers.txt"))
            << name;
    }
}

// Each size in an office laid out for it: its middle flow, four diffusers
// at a spacing that grows with the flow, the occupied zone 1.2 m below a
// 3.0 m ceiling. Every look-up gives a value, and every block is there.
TEST_F(DiffuserTableWindow, EverySizeGivesACompleteResultsTextForAnOffice) {
    for (const int type : {kRx20, kRx40, kRx50, kRx60}) {
        for (std::size_t size = 0; size < diffuserModel(type).sizes.size(); ++size) {
            model::DesignState state = office_;
            model::DiffuserBlock& d = state.diffuser;
            d.type = type;
            d.size = static_cast<int>(size);
            const auto flows = table::flowGrid(type, d.size);
            const double q = 0.5 * (flows.front() + flows.back());
            d.Vol = q / model::kCubicMetresPerHourPerLitrePerSecond;
            d.nl = 2;
            d.nb = 2;
            d.db = std::clamp(q / 100.0, 2.4, 5.0);
            d.dl = d.db;
            d.X1 = d.X2 = d.X3 = d.X4 = 0.5 * d.db;
            state.spaceLength = state.spaceWidth = 2 * d.db;
            const std::string text = resultsOf(state);
            const std::string designation = diffuserDesignation(type, d.size);
            EXPECT_FALSE(contains(text, "Error")) << designation << "\n" << text;
            for (const char* part :
                 {"vH1 ", "vL ", "L=db/2+H1", "L=X+H1", "dpt = ", "LwA = ", "LpA = "}) {
                EXPECT_TRUE(contains(text, part)) << designation << ": " << part << "\n" << text;
            }
        }
    }
}

TEST_F(DiffuserTableWindow, DesignsOutsideTheTablesPrintTheErrorLines) {
    model::DesignState state = office_;
    state.diffuser.Vol = 200.0; // 720 m3/h, beyond the 600 m3/h of the RX-50 600/24
    const std::string flow = "\n     Error : Air flow is outside the allowed range !";
    const std::string text = resultsOf(state);
    EXPECT_TRUE(
        contains(text, "\nAir velocity between the diffusers at the distance H1 : " + flow));
    EXPECT_TRUE(
        contains(text, "\nAir velocity by the wall at the distance L ( L=2.8m ) : " + flow));
    EXPECT_TRUE(contains(text, "\nPressure drop on the diffuser ( regulation=100% ) : " + flow));
    EXPECT_TRUE(contains(text, "\nSound power level of the diffuser ( regulation=100% ) :" + flow));
    EXPECT_FALSE(contains(text, "Sound pressure level in space"));
    // The quotients do not depend on the air flow.
    EXPECT_TRUE(contains(text, "L=dl/2+H1 ( L=2.8m ) : dtL/dtz = "));

    // Wall distances beyond the tables, and a ceiling too high above the
    // occupied zone.
    state = office_;
    state.diffuser.X1 = state.diffuser.X2 = 5.0;
    state.occupiedZoneHeight = 0.7; // H1 = 2.3 m
    const std::string far = resultsOf(state);
    EXPECT_TRUE(contains(far, "\nAir velocity between the diffusers at the distance H1 : \n     "
                              "Error : Distance H1 is outside the allowed range !"));
    EXPECT_TRUE(contains(far, "( L=7.3m ) : \n     Error : Distance L is outside the allowed "
                              "range !"));

    // The largest faces have no quotient for the first 0.2 m of the tables.
    state = office_;
    state.diffuser.type = kRx60;
    state.diffuser.size = 10; // 800K
    state.diffuser.Vol = 250.0;
    state.diffuser.X4 = 0.5;
    EXPECT_TRUE(contains(resultsOf(state), "L=X+H1 ( L=1.7m ) : \n     Error : There is no data "
                                           "in database !"));
}

TEST_F(DiffuserTableWindow, SlowJetsArePrintedAsBelowATenth) {
    model::DesignState state = office_;
    model::DiffuserBlock& d = state.diffuser;
    d.Vol =
        250.0 / model::kCubicMetresPerHourPerLitrePerSecond; // the least flow of the RX-50 600/24
    d.db = 5.5;
    d.X1 = d.X2 = 4.0;
    const std::string text = resultsOf(state);
    EXPECT_TRUE(contains(text, "\nAir velocity between the diffusers at the distance H1 : vH1 < "
                               "0.10 m/s\nAir velocity by the wall at the distance L ( L=5.2m ) : "
                               "vL < 0.10 m/s\n"))
        << text;
}

TEST_F(DiffuserTableWindow, DistancesTooLargeForSinglePrecisionReachNoLine) {
    model::DesignState state = office_;
    state.diffuser.X1 = state.diffuser.X2 = state.diffuser.X3 = state.diffuser.X4 = 1e300;
    const std::string text = resultsOf(state);
    EXPECT_TRUE(contains(text, "\nAir velocity by the wall at the distance L : \n     Error : "
                               "Distance L is outside the allowed range !"));
    EXPECT_TRUE(contains(text, "\nTemperature quotient at the distance L=X+H1 : \n     Error : "
                               "Distance L is outside the allowed range !"));
    EXPECT_FALSE(contains(text, "inf"));
}

TEST_F(DiffuserTableWindow, ASingleDiffuserHasNoLinesBetweenDiffusers) {
    model::DesignState state = office_;
    model::DiffuserBlock& d = state.diffuser;
    d.nl = d.nb = 1;
    d.X1 = d.X2 = 4.8;
    d.X3 = d.X4 = 3.6;
    const std::string text = resultsOf(state);
    EXPECT_FALSE(contains(text, "between the diffusers"));
    EXPECT_FALSE(contains(text, "/2+H1"));
    EXPECT_TRUE(contains(text, "L=X+H1 ( L=4.8m )"));
}

TEST_F(DiffuserTableWindow, NumbersTakeTheDecimalSeparator) {
    const std::string text = resultsOf(office_, ',');
    EXPECT_TRUE(contains(text, "vH1 = 0,"));
    EXPECT_TRUE(contains(text, "( L=2,8m )"));
    // The templates hold no full stop of their own.
    EXPECT_EQ(text.find('.'), std::string::npos) << text;
}

TEST_F(DiffuserTableWindow, AClosedRegulationIsNotAppliedAndSaysSo) {
    model::DesignState state = office_;
    state.diffuser.regulation = 50.0;
    const results::PageText page =
        diffuserTableWindowContent(state, data_, model::NumberFormat('.'))->sheet().page();
    EXPECT_EQ(page.text, resultsOf(office_));
    ASSERT_EQ(page.messages.size(), 1u);
    EXPECT_EQ(page.messages[0].text, "The pressure drop and the sound power of the RX-50 are "
                                     "those of the fully opened diffuser: the regulation is not "
                                     "applied !");
    EXPECT_TRUE(diffuserTableWindowContent(office_, data_, model::NumberFormat('.'))
                    ->sheet()
                    .messages.empty());
}

TEST_F(DiffuserTableWindow, DefinitionsEndWithTheNoteAndTheReportPrintsTheList) {
    const std::string definitions =
        diffuserTableWindowContent(office_, data_, model::NumberFormat('.'))->definitions();
    EXPECT_EQ(definitions.rfind("V [ m3/h ] :   Air flow at the diffuser\nH1 [ m ] :   ", 0), 0u);
    EXPECT_TRUE(contains(definitions,
                         "\nnb [  ] :   Number of diffusers along broad side of the space\n\n"
                         "Results for temperature quotient are valid for cooling, when supply "
                         "air temperature\nis below room air temperature."));

    const auto content = diffuserTableWindowContent(office_, data_, model::NumberFormat('.'));
    ASSERT_TRUE(content);
    EXPECT_FALSE(content->hasChart());
    EXPECT_TRUE(content->chart().items.empty());
    const std::vector<std::string> lines = content->report().lines();
    const auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has("dl,db [ m ] :   Distance between the diffusers"));
    EXPECT_TRUE(has("Calculation results for cooling :"));
    EXPECT_TRUE(has("Diffuser type : RX-50 600/24"));
    EXPECT_TRUE(has("RX-50 SWIRL DIFFUSER 600/24"));
    EXPECT_FALSE(has("dl [ m ] :   Distance along long side of the space"));
    EXPECT_FALSE(has("is below room air temperature."));
    for (const std::string& line : results::splitLines(resultsOf(office_))) {
        if (line.rfind("Permissible", 0) != 0 && line.rfind("Optimal", 0) != 0 &&
            line.rfind("Supply air", 0) != 0 && line.rfind("Temperature difference", 0) != 0) {
            EXPECT_TRUE(has(line)) << line;
        }
    }

    model::DesignState grille = office_;
    grille.diffuser.type = kRx30Cc;
    EXPECT_FALSE(diffuserTableWindowContent(grille, data_, model::NumberFormat('.')));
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

// The office, a single diffuser, a flow beyond the tables, a ceiling too
// high above the occupied zone and a space without a length.
std::vector<std::pair<const char*, model::DesignState>> tableDesigns(model::DesignState office) {
    std::vector<std::pair<const char*, model::DesignState>> designs{{"office", office}};
    model::DesignState single = office;
    single.diffuser.nl = single.diffuser.nb = 1;
    designs.emplace_back("single", single);
    model::DesignState beyond = office;
    beyond.diffuser.Vol = 200.0;
    designs.emplace_back("beyond the flows", beyond);
    model::DesignState high = office;
    high.occupiedZoneHeight = 0.7;
    designs.emplace_back("high ceiling", high);
    model::DesignState noLength = office;
    noLength.spaceLength = 0.0;
    designs.emplace_back("no length", noLength);
    return designs;
}

// The figures the size selection and the verdict judge by are the figures the
// sheet's lines print; the error line is the first error line printed, as
// the tables give it.
TEST_F(DiffuserTableWindow, KeyFiguresAreTheFiguresOfTheSheetsLines) {
    for (const auto& [name, state] : tableDesigns(office_)) {
        SCOPED_TRACE(name);
        const results::ResultSheet sheet =
            diffuserTableWindowContent(state, data_, model::NumberFormat(','))->sheet();
        const results::KeyFigures& f = sheet.figures;
        std::optional<double> vH1;
        for (const char* id : {"vH1", "vL"}) {
            if (const auto v = figureOf(sheet, id)) {
                vH1 = std::max(vH1.value_or(0.0), *v);
            }
        }
        EXPECT_EQ(f.vH1, vH1);
        ASSERT_EQ(f.familyFigures.size(), 2u);
        EXPECT_EQ(f.familyFigures[1].value, figureOf(sheet, "dtz"));
        EXPECT_EQ(f.dpt, figureOf(sheet, "dpt"));
        EXPECT_EQ(f.LwA, figureOf(sheet, "soundPower"));
        EXPECT_EQ(f.LpA, figureOf(sheet, "soundPressure"));
        const auto error =
            std::find_if(sheet.lines().begin(), sheet.lines().end(), [](const auto& line) {
                return line.status == results::LineStatus::error;
            });
        EXPECT_EQ(f.errorLine, error == sheet.lines().end()
                                   ? ""
                                   : error->text.substr(error->text.find_first_not_of(' ')));
    }
}

// The printed results are the type line and every line of the given sheet
// from the air flow on, and the elevation marks the velocities of its lines:
// the report looks nothing up again.
TEST_F(DiffuserTableWindow, TheReportPrintsTheSheetItIsGiven) {
    results::ResultSheet sheet;
    sheet.add("type", "Diffuser type : RX-50 600/24");
    sheet.add("dtz", "\nTemperature difference : dtz = -6.0 K");
    sheet.add("Vol", "\nDiffuser air flow rate : Vol = 12.3 l/s   ( 44.3 m3/h )");
    sheet.add("vH1", "\nAir velocity between the diffusers at the distance H1 : vH1 = 0.42 m/s",
              0.42);
    sheet.add("vL", "\nAir velocity by the wall at the distance L : ");
    sheet.addError("vL", "\n     Error : There is no data in database !");
    const auto window = diffuserTableWindowContent(office_, data_, model::NumberFormat('.'));
    const results::ReportContent content = window->kit().report(sheet);
    EXPECT_EQ(content.resultsLines,
              (std::vector<std::string>{
                  "Diffuser type : RX-50 600/24",
                  "Diffuser air flow rate : Vol = 12.3 l/s   ( 44.3 m3/h )",
                  "Air velocity between the diffusers at the distance H1 : vH1 = 0.42 m/s",
                  "Air velocity by the wall at the distance L : ",
                  "     Error : There is no data in database !"}));
    const std::vector<std::string> marks = content.chart.texts();
    EXPECT_NE(std::find(marks.begin(), marks.end(), "vH1 = 0.42 m/s"), marks.end());
    EXPECT_EQ(std::count_if(marks.begin(), marks.end(),
                            [](const std::string& mark) { return mark.starts_with("vL"); }),
              0);

    for (const auto& [name, state] : tableDesigns(office_)) {
        SCOPED_TRACE(name);
        const auto computed = diffuserTableWindowContent(state, data_, model::NumberFormat('.'));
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

// The flow grids of the program and the air flows the tables were written
// for must agree, and every table must hold the rows its look-up expects.
TEST_F(DiffuserTableWindow, BuiltTablesHoldTheGridsOfTheProgram) {
    for (const int type : {kRx20, kRx40, kRx50, kRx60}) {
        for (int size = 0; size < static_cast<int>(diffuserModel(type).sizes.size()); ++size) {
            const auto flows = table::flowGrid(type, size);
            const std::string name = diffuserDesignation(type, size);
            const auto titles =
                data_.columnNames(table::kVelocityDatabase, table::tableName(type, size, 1));
            ASSERT_EQ(titles.size(), flows.size()) << name;
            for (std::size_t i = 0; i < flows.size(); ++i) {
                char expected[32];
                std::snprintf(expected, sizeof expected, "q=%g m3/h", flows[i]);
                EXPECT_EQ(titles[i], expected) << name;
                EXPECT_EQ(data_.field(table::kPressureDropDatabase, table::tableName(type, size, 9),
                                      static_cast<int>(i), 1),
                          flows[i])
                    << name;
            }
            const auto rows = [&](const char* database, int group) {
                return data_.rowCount(database, table::tableName(type, size, group));
            };
            EXPECT_EQ(rows(table::kVelocityDatabase, 3), 16) << name;
            EXPECT_EQ(rows(table::kVelocityDatabase, 2), 31) << name;
            EXPECT_EQ(rows(table::kWallVelocityDatabase, 5), table::wallDistanceGrid(type).count)
                << name;
            EXPECT_EQ(rows(table::kWallVelocityDatabase, 7), type == kRx40 ? 13 : 9) << name;
            EXPECT_EQ(rows(table::kQuotientDatabase, 6), 23) << name;
            EXPECT_EQ(rows(table::kSoundDatabase, 10), static_cast<int>(flows.size())) << name;
        }
    }
}

} // namespace
} // namespace orx::diffusers
