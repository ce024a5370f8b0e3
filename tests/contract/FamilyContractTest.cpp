// The contract every terminal family keeps, over the family list: each
// example project (found by its golden, examples/NAME.PAGE.txt) gives its
// golden Results text, chart and report; the key figures are figures the
// Results print; the report prints the Results lines as the sheet holds
// them; the key symbols are defined; the size selection obeys the design
// criteria; and extreme designs give a message or finite figures, never a
// crash. ORX_REWRITE_GOLDENS=1 writes the goldens anew after a deliberate
// change of wording or drawing.

#include "app/Families.h"
#include "app/SizeSelection.h"
#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "forms/CalculateCourse.h"
#include "model/ProductIdentity.h"
#include "model/ProjectFile.h"
#include "results/CriteriaVerdict.h"
#include "results/ResultsLines.h"
#include "tests/support/ExtremeValues.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TextDumps.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace orx {
namespace {

namespace fs = std::filesystem;

struct Example {
    std::string name; // "grilles-classroom"
    std::string page; // "grilles"
};

void PrintTo(const Example& example, std::ostream* out) {
    *out << example.name << " --page " << example.page;
}

std::vector<Example> examples() {
    std::vector<Example> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(ORX_EXAMPLES_DIR)) {
        const std::string file = entry.path().filename().string();
        if (!file.ends_with(".txt")) {
            continue;
        }
        const std::string stem = file.substr(0, file.size() - 4);
        const std::size_t dot = stem.rfind('.');
        if (dot == std::string::npos || !app::familyNamed(stem.substr(dot + 1))) {
            continue;
        }
        found.push_back({stem.substr(0, dot), stem.substr(dot + 1)});
    }
    std::sort(found.begin(), found.end(),
              [](const Example& a, const Example& b) { return a.name < b.name; });
    return found;
}

bool rewriting() {
    const char* rewrite = std::getenv("ORX_REWRITE_GOLDENS");
    return rewrite && std::string(rewrite) == "1";
}

void writeText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

// A dump held against its golden with a numeric tolerance; in rewrite mode
// the golden is written.
void expectDumpAsGolden(const std::vector<std::string>& dump, const fs::path& golden) {
    if (rewriting()) {
        writeText(golden, joined(dump));
        return;
    }
    const std::vector<std::string> expected = linesOf(testing::fileContents(golden));
    ASSERT_FALSE(expected.empty()) << golden << " is missing: run with ORX_REWRITE_GOLDENS=1";
    ASSERT_EQ(dump.size(), expected.size()) << golden;
    for (std::size_t i = 0; i < dump.size(); ++i) {
        EXPECT_TRUE(testing::sameDumpLine(expected[i], dump[i], 2e-3))
            << golden << " line " << i + 1 << "\nexpected: " << expected[i]
            << "\nactual:   " << dump[i];
    }
}

const engine::ProductData& productData() {
    static const engine::SqliteProductData data(engine::dataFolder());
    return data;
}

// The label a Results line names its figure by: the text before " : " (the
// last one where a line has two), or the whole line.
std::string labelOf(const std::string& line) {
    const std::size_t colon = line.rfind(" : ");
    return colon == std::string::npos ? line : line.substr(0, colon);
}

class FamilyContract : public ::testing::TestWithParam<Example> {
protected:
    void SetUp() override {
        family_ = app::familyNamed(GetParam().page);
        ASSERT_TRUE(family_);
        state_.productIdLine = model::kProductIdLine;
        const std::string path = std::string(ORX_EXAMPLES_DIR "/") + GetParam().name + ".orx";
        ASSERT_FALSE(model::openProject(path, state_)) << path;
        ASSERT_FALSE(forms::calculateChecks(state_, family_->rules));
        content_ = family_->resultWindow(state_, productData(), format_);
    }

    fs::path golden(const std::string& kind) const {
        return fs::path(ORX_SOURCE_DIR "/tests/contract/goldens") /
               (GetParam().name + "." + GetParam().page + "." + kind + ".txt");
    }

    const app::FamilyDescriptor* family_ = nullptr;
    model::DesignState state_;
    model::NumberFormat format_{'.'};
    std::unique_ptr<results::ResultWindowContent> content_;
};

TEST_P(FamilyContract, ResultsTextIsItsGolden) {
    const fs::path golden =
        fs::path(ORX_EXAMPLES_DIR) / (GetParam().name + "." + GetParam().page + ".txt");
    const std::string text = content_->sheet().text() + "\n";
    if (rewriting()) {
        writeText(golden, text);
        return;
    }
    EXPECT_EQ(text, testing::fileContents(golden));
}

TEST_P(FamilyContract, ChartAndReportAreTheirGoldens) {
    if (content_->hasChart()) {
        expectDumpAsGolden(testing::drawingDump(content_->chart()), golden("chart"));
    } else {
        EXPECT_TRUE(content_->chart().items.empty());
    }
    expectDumpAsGolden(testing::reportDump(content_->report()), golden("report"));
}

TEST_P(FamilyContract, KeyFiguresAreFiguresTheResultsPrint) {
    const results::ResultSheet sheet = content_->sheet();
    const auto printed = [&sheet](double value) {
        return std::any_of(sheet.lines().begin(), sheet.lines().end(),
                           [value](const results::ResultLine& line) {
                               return line.figure && std::abs(*line.figure - value) < 1e-6;
                           });
    };
    const results::KeyFigures& figures = sheet.figures;
    if (figures.vH1) {
        // A jet come to rest is printed as still air, below 0.10 m/s.
        EXPECT_TRUE(printed(*figures.vH1) || *figures.vH1 < results::kLowestReportedVelocity)
            << *figures.vH1;
    }
    if (figures.throwCriterion && figures.throwCriterion->h1) {
        EXPECT_TRUE(printed(*figures.throwCriterion->h1)) << *figures.throwCriterion->h1;
    }
    for (const std::optional<double>& figure : {figures.dpt, figures.LwA, figures.LpA}) {
        if (figure) {
            EXPECT_TRUE(printed(*figure)) << *figure;
        }
    }
    EXPECT_TRUE(figures.vH1 || figures.throwCriterion) << "the velocity criterion has a figure";
    EXPECT_TRUE(figures.LpA || !figures.errorLine.empty()) << "the sound criterion has a figure";
    // The verdict reads the same figures.
    const std::vector<results::CriterionVerdict> verdict = content_->criteriaVerdict(sheet);
    ASSERT_EQ(verdict.size(), 2u);
    EXPECT_EQ(verdict[0].met, results::meetsVelocityCriterion(figures, state_.vH1));
    EXPECT_EQ(verdict[1].met, results::meetsSoundCriterion(figures, state_.LpA));
}

TEST_P(FamilyContract, ReportPrintsTheResultsLinesAsTheSheetHoldsThem) {
    const results::ResultSheet sheet = content_->sheet();
    std::set<std::string> sheetLines;
    std::set<std::string> sheetLabels;
    for (const results::ResultLine& line : sheet.lines()) {
        sheetLines.insert(line.text);
        sheetLabels.insert(labelOf(line.text));
    }
    const std::vector<std::string> page = content_->report().lines();
    std::size_t fromSheet = 0;
    for (const std::string& line : page) {
        if (sheetLines.count(line)) {
            ++fromSheet;
        } else if (line.find(" = ") != std::string::npos) {
            // A figure the page prints under a label of the Results must be
            // the Results line itself, so that the page cannot drift from it.
            EXPECT_FALSE(sheetLabels.count(labelOf(line)) &&
                         labelOf(line).find(" = ") == std::string::npos)
                << "the report prints \"" << line << "\" where the Results say otherwise";
        }
    }
    EXPECT_GT(fromSheet, 3u) << "the report prints the Results lines";
}

// The symbols of the figures the design is judged by, where a computed
// line prints them (the permissible velocity is a criterion, not a result).
TEST_P(FamilyContract, KeySymbolsPrintedAreDefined) {
    const std::string definitions = content_->definitions();
    const results::ResultSheet sheet = content_->sheet();
    for (const results::ResultLine& line : sheet.lines()) {
        if (line.id == "permissibleVelocity") {
            continue;
        }
        for (const char* symbol : {"vH1", "vL", "dpt", "LpA"}) {
            if (line.text.find(std::string(" ") + symbol + " ") != std::string::npos) {
                EXPECT_NE(definitions.find(std::string(symbol) + " ["), std::string::npos)
                    << symbol << " in \"" << line.text << "\"";
            }
        }
    }
}

TEST_P(FamilyContract, SizeSelectionRanksThePassingSizesFirstAndObeysTheCriteria) {
    const app::SizeSelection selection = app::selectSizes(*family_, state_, productData(), format_,
                                                          false, app::SecondKey::soundPressure);
    ASSERT_FALSE(selection.sizes.empty());
    bool failingSeen = false;
    int passing = 0;
    for (const app::SizeEvaluation& size : selection.sizes) {
        SCOPED_TRACE(size.choice.designation);
        if (!size.passes()) {
            failingSeen = true;
            continue;
        }
        ++passing;
        EXPECT_FALSE(failingSeen) << "a passing size after a failing one";
        EXPECT_TRUE(results::meetsVelocityCriterion(size.figures, state_.vH1));
        EXPECT_TRUE(results::meetsSoundCriterion(size.figures, state_.LpA));
        EXPECT_TRUE(size.figures.errorLine.empty());
    }
    EXPECT_EQ(passing, selection.passingCount);
}

// Whether text prints a number that is not one: "nan" or "inf" standing as
// a word, not inside one ("information").
bool printsNonFinite(const std::string& text) {
    for (const char* word : {"nan", "inf"}) {
        for (std::size_t at = text.find(word); at != std::string::npos;
             at = text.find(word, at + 1)) {
            const bool starts = at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]));
            const std::size_t end = at + 3;
            const bool ends =
                end == text.size() || !std::isalpha(static_cast<unsigned char>(text[end]));
            if (starts && ends) {
                return true;
            }
        }
    }
    return false;
}

std::string exampleName(const ::testing::TestParamInfo<Example>& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Examples, FamilyContract, ::testing::ValuesIn(examples()), exampleName);

// Extreme values of the room and the criteria in each family's examples: a
// design the checks accept prints finite figures in every text, the report
// and the key figures, and none crashes.
TEST(FamilyContractExtremes, ADesignTheChecksAcceptPrintsFiniteFigures) {
    using model::DesignState;
    using testing::designNumber;
    const std::vector<testing::DesignNumber> numbers{
        designNumber("spaceLength", &DesignState::spaceLength),
        designNumber("spaceWidth", &DesignState::spaceWidth),
        designNumber("spaceHeight", &DesignState::spaceHeight),
        designNumber("occupiedZoneHeight", &DesignState::occupiedZoneHeight),
        designNumber("tz", &DesignState::tz),
        designNumber("to", &DesignState::to),
        designNumber("vH1", &DesignState::vH1),
        designNumber("soundIncrement", &DesignState::soundIncrement),
        designNumber("reverberationTime", &DesignState::reverberationTime),
    };
    const model::NumberFormat format('.');
    for (const Example& example : examples()) {
        SCOPED_TRACE(example.name);
        const app::FamilyDescriptor& family = *app::familyNamed(example.page);
        model::DesignState design;
        ASSERT_FALSE(model::openProject(ORX_EXAMPLES_DIR "/" + example.name + ".orx", design));
        testing::forEachExtreme(
            design, numbers, {-1e9, -1.0, 0.0, 1e-9, 0.5, 1e9},
            [&](const testing::DesignNumber&, double, model::DesignState& state) {
                if (forms::calculateChecks(state, family.rules)) {
                    return;
                }
                const auto content = family.resultWindow(state, productData(), format);
                const results::ResultSheet sheet = content->sheet();
                EXPECT_FALSE(printsNonFinite(sheet.text())) << sheet.text();
                for (const std::string& line : content->report().lines()) {
                    EXPECT_FALSE(printsNonFinite(line)) << line;
                }
                for (const std::optional<double>& figure :
                     {sheet.figures.vH1, sheet.figures.dpt, sheet.figures.LwA, sheet.figures.LpA}) {
                    EXPECT_TRUE(!figure || std::isfinite(*figure));
                }
            });
    }
}

} // namespace
} // namespace orx
