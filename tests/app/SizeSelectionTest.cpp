#include "app/SizeSelection.h"

#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "grilles/GrilleCatalogue.h"
#include "grilles/GrilleKit.h"
#include "grilles/GrillePageRules.h"
#include "grilles/GrillePlacementRules.h"
#include "tests/support/ExampleProjects.h"
#include "tests/support/RecordingFormView.h"
#include "tests/support/ScriptedPrompter.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orx::app {
namespace {

using forms::TerminalPageKind;

const FamilyDescriptor& grilleFamily() {
    return familyOf(TerminalPageKind::grilles);
}

std::vector<std::string> designations(const SizeSelection& selection, bool passing) {
    std::vector<std::string> names;
    for (const SizeEvaluation& size : selection.sizes) {
        if (size.passes() == passing) {
            names.push_back(size.choice.designation);
        }
    }
    return names;
}

const SizeEvaluation& sizeNamed(const SizeSelection& selection, const std::string& designation) {
    const auto found = std::find_if(selection.sizes.begin(), selection.sizes.end(),
                                    [&designation](const SizeEvaluation& size) {
                                        return size.choice.designation == designation;
                                    });
    EXPECT_NE(found, selection.sizes.end()) << designation;
    return *found;
}

class GrilleSizeSelection : public ::testing::Test {
protected:
    // The classroom with four GA-10 825 x 125 grilles on its 7 m wall and a
    // permissible vH1 of 0.20 m/s: along the 125 mm high sizes only the
    // middle ones pass. The short ones blow
    // too fast into the occupied zone (and the shortest too loud); from
    // 1025 mm on the grilles blow so slowly that the sound tables give no
    // level; the taller sizes do not fit below the ceiling.
    model::DesignState fourGrilles() {
        model::DesignState state = testing::exampleProject("grilles-classroom.orx");
        state.vH1 = 0.2;
        model::GrilleBlock& g = state.grille;
        g.nb = 4;
        g.X3 = 0.6;
        g.X4 = 0.6;
        g.db = (state.spaceWidth - 1.2 - 4 * 0.825) / 3;
        grilles::updateGrilleFlow(state);
        return state;
    }

    SizeSelection select(const model::DesignState& state, bool allModels = false,
                         SecondKey key = SecondKey::soundPressure) {
        return selectSizes(grilleFamily(), state, data_, format_, allModels, key);
    }

    // The design with one of the sizes, as the selection makes it.
    model::DesignState withSize(const model::DesignState& design, const SizeEvaluation& size) {
        model::DesignState state = design;
        testing::RecordingFormView view;
        testing::ScriptedPrompter prompter;
        forms::PageContext context{state, view, prompter, format_};
        grilleFamily().rules.chooseSize(context, size.choice);
        grilleFamily().rules.followChosenSize(context, design);
        return state;
    }

    engine::SqliteProductData data_{engine::dataFolder()};
    model::NumberFormat format_;
};

TEST_F(GrilleSizeSelection, OnlyTheMiddleSizesMeetTheCriteria) {
    const model::DesignState design = fourGrilles();
    const SizeSelection selection = select(design);
    EXPECT_EQ(selection.sizes.size(), grilles::sizes(grilles::SizeList::A).size());
    EXPECT_EQ(designations(selection, true),
              (std::vector<std::string>{"GA-10 625  x  125", "GA-10 825  x  125"}));
    EXPECT_EQ(selection.passingCount, 2);

    const SizeEvaluation& shortest = sizeNamed(selection, "GA-10 225  x  75");
    EXPECT_TRUE(shortest.velocityExceeded);
    EXPECT_TRUE(shortest.soundExceeded);
    EXPECT_EQ(failureReason(shortest, format_),
              "vH1 = 0.79 m/s is above the permissible 0.20 m/s; LpA = 44.5 dB(A) is above the "
              "permissible 35.0 dB(A)");

    const SizeEvaluation& slow = sizeNamed(selection, "GA-10 1025  x  125");
    EXPECT_FALSE(slow.velocityExceeded);
    EXPECT_TRUE(slow.soundExceeded);
    EXPECT_FALSE(slow.figures.LpA);
    EXPECT_EQ(failureReason(slow, format_), "the results give no LpA for this size");

    // A size that fails a Calculate check shows its message and no figures.
    const SizeEvaluation& tall = sizeNamed(selection, "GA-10 325  x  225");
    EXPECT_EQ(tall.checkFailure, std::string(grilles::kCeilingDistanceMessage));
    EXPECT_EQ(failureReason(tall, format_), grilles::kCeilingDistanceMessage);
    EXPECT_FALSE(tall.figures.vH1);
    EXPECT_FALSE(tall.passes());

    // Failing sizes follow the passing ones in the catalogue's order.
    EXPECT_EQ(selection.sizes[2].choice.designation, "GA-10 225  x  75");
    EXPECT_EQ(selection.sizes.back().choice.designation, "GA-10 1225  x  525");
}

TEST_F(GrilleSizeSelection, FiguresAreThoseOfTheResultWindow) {
    const model::DesignState design = fourGrilles();
    const SizeSelection selection = select(design);
    for (const char* designation : {"GA-10 625  x  125", "GA-10 225  x  75"}) {
        SCOPED_TRACE(designation);
        const SizeEvaluation& size = sizeNamed(selection, designation);
        const model::DesignState state = withSize(design, size);
        const std::string text =
            grilles::grilleWindowContent(state, data_, format_)->results().text;
        const results::KeyFigures& f = size.figures;
        ASSERT_TRUE(f.vH1 && f.dpt && f.LwA && f.LpA && f.NR);
        ASSERT_EQ(f.familyFigures.size(), 2u);
        for (const std::string& line :
             {model::formatTemplate("Grille type : %s", designation),
              model::formatTemplate("vH1 = %1.2f m/s", *f.vH1),
              model::formatTemplate("vH2 = %1.2f m/s", *f.familyFigures[0].value),
              model::formatTemplate("Temperature difference : %1.1f K", *f.familyFigures[1].value),
              model::formatTemplate(*f.dpt < 25 ? "dpt = %1.1f Pa" : "dpt = %1.0f Pa", *f.dpt),
              model::formatTemplate("LWA = %1.1f dB(A)", *f.LwA),
              model::formatTemplate("LpA = %1.1f dB(A)   NR = %d", *f.LpA, *f.NR)}) {
            EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
        }
    }
}

TEST_F(GrilleSizeSelection, TheGrillesKeepTheirCentresOnTheWall) {
    const model::DesignState design = fourGrilles();
    const SizeSelection selection = select(design);
    const model::DesignState state = withSize(design, sizeNamed(selection, "GA-10 625  x  125"));
    const model::GrilleBlock& before = design.grille;
    const model::GrilleBlock& after = state.grille;
    EXPECT_DOUBLE_EQ(after.X3 + 0.625 / 2, before.X3 + 0.825 / 2);
    EXPECT_DOUBLE_EQ(after.X4 + 0.625 / 2, before.X4 + 0.825 / 2);
    EXPECT_DOUBLE_EQ(after.db - 0.2, before.db);
    EXPECT_EQ(after.nb, before.nb);
    EXPECT_EQ(after.Vol, before.Vol);
    EXPECT_TRUE(grilles::Grille_PlacementCheck(state));
}

TEST_F(GrilleSizeSelection, AllModelsListEveryModelsSizes) {
    const model::DesignState design = fourGrilles();
    const SizeSelection selection = select(design, true);
    std::size_t count = 0;
    for (const grilles::GrilleModel& model : grilles::grilleModels()) {
        count += grilles::sizes(model.sizeList).size();
    }
    EXPECT_EQ(selection.sizes.size(), count);
    // The passing sizes come smallest first; the same face area of two
    // models goes by the second key.
    for (const SecondKey key : {SecondKey::soundPressure, SecondKey::pressureDrop}) {
        const SizeSelection ranked = select(design, true, key);
        ASSERT_GT(ranked.passingCount, 1);
        for (int i = 1; i < ranked.passingCount; ++i) {
            const SizeEvaluation& a = ranked.sizes[static_cast<std::size_t>(i - 1)];
            const SizeEvaluation& b = ranked.sizes[static_cast<std::size_t>(i)];
            ASSERT_LE(a.choice.faceArea, b.choice.faceArea);
            if (a.choice.faceArea == b.choice.faceArea) {
                const auto value = [key](const SizeEvaluation& s) {
                    return key == SecondKey::soundPressure ? *s.figures.LpA : *s.figures.dpt;
                };
                EXPECT_LE(value(a), value(b)) << a.choice.designation << b.choice.designation;
            }
        }
    }
}

// Evaluated sizes in a given order, for the ranking alone.
SizeEvaluation evaluated(const char* name, double area, double LpA, double dpt, bool passes) {
    SizeEvaluation size;
    size.choice.designation = name;
    size.choice.faceArea = area;
    size.figures.LpA = LpA;
    size.figures.dpt = dpt;
    size.velocityExceeded = !passes;
    return size;
}

TEST(SizeRanking, SmallestFirstThenTheChosenKeyFailingSizesLast) {
    SizeSelection selection;
    selection.sizes = {
        evaluated("too fast", 0.01, 20, 1, false),     evaluated("large", 0.2, 20, 1, true),
        evaluated("quiet", 0.1, 25, 9, true),          evaluated("low drop", 0.1, 30, 5, true),
        evaluated("also too fast", 0.3, 20, 1, false),
    };
    for (std::size_t i = 0; i < selection.sizes.size(); ++i) {
        selection.sizes[i].listOrder = static_cast<int>(i);
    }
    const auto order = [&selection] {
        std::vector<std::string> names;
        for (const SizeEvaluation& size : selection.sizes) {
            names.push_back(size.choice.designation);
        }
        return names;
    };
    rankSizes(selection, SecondKey::soundPressure);
    EXPECT_EQ(order(), (std::vector<std::string>{"quiet", "low drop", "large", "too fast",
                                                 "also too fast"}));
    rankSizes(selection, SecondKey::pressureDrop);
    EXPECT_EQ(order(), (std::vector<std::string>{"low drop", "quiet", "large", "too fast",
                                                 "also too fast"}));
    EXPECT_EQ(secondKeyNamed("dpt"), SecondKey::pressureDrop);
    EXPECT_EQ(secondKeyNamed("lpa"), SecondKey::soundPressure);
    EXPECT_FALSE(secondKeyNamed("LpA"));
}

TEST(SizeSelectionTable, AThrowJudgedFamilyShowsAndMarksItsThrowInPlaceOfVH1) {
    SizeSelection selection;
    SizeEvaluation shortThrow = evaluated("RX-80 400", 0.1, 20, 5, true);
    shortThrow.figures.throwCriterion = results::ThrowCriterion{2.4, 2.7};
    SizeEvaluation longThrow = evaluated("RX-80 250", 0.05, 30, 9, false);
    longThrow.figures.throwCriterion = results::ThrowCriterion{3.1, 2.7};
    SizeEvaluation refused = evaluated("RX-80 125", 0.01, 0, 0, false);
    refused.checkFailure = "Maximum air flow rate exceeded !";
    refused.figures = {};
    selection.sizes = {shortThrow, longThrow, refused};
    selection.passingCount = 1;
    const model::NumberFormat format(',');

    const SelectionTable table = selectionTable(selection, format);
    EXPECT_EQ(table.headers,
              (std::vector<std::string>{"Rank", "Size", "h1 [m]", "dpt [Pa]", "LwA [dB(A)]",
                                        "LpA [dB(A)]", "NR", "Criteria", "Reason"}));
    EXPECT_EQ(table.rows[0][2].text, "2,4");
    EXPECT_FALSE(table.rows[0][2].failing);
    EXPECT_EQ(table.rows[1][2].text, "3,1");
    EXPECT_TRUE(table.rows[1][2].failing);
    EXPECT_EQ(table.rows[1].back().text, "h1 = 3,1 m reaches the occupied zone 2,7 m away");
    EXPECT_FALSE(table.rows[2][2].failing);
    EXPECT_EQ(criteriaSummary(selection, 0.2, 35.0, format),
              "1 of 3 sizes meet the design criteria: h1 ends above the occupied zone, "
              "LpA ≤ 35,0 dB(A).");

    // A velocity-judged selection keeps its vH1 column and says its limit;
    // a velocity too slow to be told from still air reads as the Results
    // texts give it, and keeps its value.
    selection.sizes = {evaluated("GA-10 425  x  125", 0.05, 30, 9, true)};
    selection.sizes[0].figures.vH1 = 0.18;
    selection.sizes[0].figures.familyFigures = {{"vH2", "m/s", 2, 0.07}, {"dtz", "K", 1, -0.04}};
    selection.familyColumns = selection.sizes[0].figures.familyFigures;
    const SelectionTable velocities = selectionTable(selection, format);
    EXPECT_EQ(velocities.headers[2], "vH1 [m/s]");
    EXPECT_EQ(velocities.rows[0][2].text, "0,18");
    EXPECT_EQ(velocities.rows[0][3].text, "< 0,10");
    EXPECT_EQ(velocities.rows[0][3].value, 0.07);
    EXPECT_EQ(velocities.rows[0][4].text, "-0,0");
    EXPECT_EQ(criteriaSummary(selection, 0.2, 35.0, format),
              "1 of 1 sizes meet the design criteria: vH1 ≤ 0,20 m/s, LpA ≤ 35,0 dB(A).");
}

TEST(SizeSelectionFamilies, OnlyAFamilyThatListsItsSizesOffersTheSelection) {
    EXPECT_TRUE(offersSizeSelection(grilleFamily()));
    // A family that keeps the default of its rules lists no sizes.
    struct Unsized final : forms::TerminalFamily {
        forms::TerminalPageKind page() const override { return TerminalPageKind::grilles; }
        std::optional<std::string> calculateChecks(const model::DesignState&) const override {
            return std::nullopt;
        }
    } unsized;
    const FamilyDescriptor withoutSizes{TerminalPageKind::grilles, "grilles", unsized,
                                        grilleFamily().resultWindow};
    EXPECT_FALSE(offersSizeSelection(withoutSizes));
}

} // namespace
} // namespace orx::app
