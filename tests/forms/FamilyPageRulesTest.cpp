#include "forms/FamilyPageRules.h"

#include "forms/BoxInput.h"
#include "tests/support/PageFixture.h"

#include <gtest/gtest.h>
#include <limits>

namespace orx::forms {
namespace {

using testing::PageFixture;

constexpr model::FieldId kModelList{"ModelList"};
constexpr model::FieldId kSizeList{"SizeList"};
constexpr model::FieldId kBox{"Box"};

TEST(TerminalFlowFailure, RefusesAFlowOutsideNothingToTheFlowOfTheSpace) {
    constexpr std::string_view kMessage = "one terminal";
    EXPECT_EQ(terminalFlowFailure(2, 50.0, 100.0, kMessage), std::nullopt);
    EXPECT_EQ(terminalFlowFailure(1, 100.0, 100.0, kMessage), std::nullopt);
    EXPECT_EQ(terminalFlowFailure(1, 100.1, 100.0, kMessage), "one terminal");
    EXPECT_EQ(terminalFlowFailure(1, 0.0, 100.0, kMessage), "one terminal");
    EXPECT_EQ(terminalFlowFailure(1, std::numeric_limits<double>::quiet_NaN(), 100.0, kMessage),
              "one terminal");
    // No terminals placed yet: the placement checks speak first.
    EXPECT_EQ(terminalFlowFailure(0, 0.0, 100.0, kMessage), std::nullopt);
}

TEST(RegulationSliderPosition, StandsAtHundredLessTheRegulationWithinTheSlider) {
    EXPECT_EQ(regulationSliderPosition(100.0, 75), 0);
    EXPECT_EQ(regulationSliderPosition(64.6, 75), 35);
    EXPECT_EQ(regulationSliderPosition(64.4, 75), 36);
    EXPECT_EQ(regulationSliderPosition(10.0, 75), 75);
    EXPECT_EQ(regulationSliderPosition(150.0, 100), 0);
    EXPECT_EQ(regulationSliderPosition(std::numeric_limits<double>::quiet_NaN(), 100), 0);
}

TEST(StoreChoice, StoresTheIndexInItsFieldAndNothingElse) {
    PageFixture f;
    constexpr auto chooseEntry =
        storeChoice<&model::DesignState::diffuser, &model::DiffuserBlock::plenumEntry>;
    const model::DiffuserBlock before = f.state.diffuser;
    chooseEntry(f.context, 1);
    EXPECT_EQ(f.state.diffuser.plenumEntry, 1);
    EXPECT_EQ(f.state.diffuser.registerType, before.registerType);
    EXPECT_TRUE(f.view.texts.empty());
}

TEST(FirstMissingBox, IsTheFirstBoxStillZeroOrTheOtherOne) {
    const model::FieldId a{"A"};
    const model::FieldId b{"B"};
    const model::FieldId otherwise{"H"};
    EXPECT_EQ(firstMissingBox({{1.0, a}, {0.0, b}}, otherwise).name, "B");
    EXPECT_EQ(firstMissingBox({{0.0, a}, {0.0, b}}, otherwise).name, "A");
    EXPECT_EQ(firstMissingBox({{1.0, a}, {2.0, b}}, otherwise).name, "H");
}

TEST(BoxRange, RefusesAValueOutsideItsLimitsWithTheirMessages) {
    const BoxRange range{0.0, "below", 3.0, "above"};
    EXPECT_EQ(rangeFailure(0.0, range), std::nullopt);
    EXPECT_EQ(rangeFailure(3.0, range), std::nullopt);
    EXPECT_EQ(rangeFailure(-0.1, range), "below");
    EXPECT_EQ(rangeFailure(3.1, range), "above");
    EXPECT_EQ(rangeFailure(1e9, {0.0, "below"}), std::nullopt);
}

TEST(StoreWithin, RefusesAValueOutsideItsRangeAfterStoringIt) {
    PageFixture f;
    double target = 0.0;
    const auto rule = [&f, &target] {
        return storeWithin(f.context, kBox, "empty", target, {0.0, "below", 3.0, "above"});
    };
    f.view.type(kBox, "3.5");
    EXPECT_FALSE(rule());
    EXPECT_EQ(target, 3.5);
    EXPECT_EQ(f.prompter.texts().back(), "above");
    EXPECT_EQ(f.view.focus, "Box");
    f.view.type(kBox, "3");
    EXPECT_TRUE(rule());
    EXPECT_EQ(target, 3.0);
    f.view.type(kBox, "-1");
    EXPECT_FALSE(rule());
    EXPECT_EQ(f.prompter.texts().back(), "below");
    f.view.type(kBox, "");
    EXPECT_FALSE(rule());
    EXPECT_EQ(f.prompter.texts().back(), "empty");
    EXPECT_EQ(target, -1.0);
}

// A catalogue of three models with 1, 2 and 3 sizes, held in the grille
// block; the third model passes over its second size.
int storedModel(const model::DesignState& state) {
    return state.grille.type;
}

int sizeCount(int model) {
    return model + 1;
}

std::optional<SizeChoice> choice(const model::DesignState&, int model, int size) {
    if (model == 2 && size == 1) {
        return std::nullopt;
    }
    return SizeChoice{model, size, std::to_string(model) + "/" + std::to_string(size),
                      double(size)};
}

void chooseModel(PageContext& context, int model) {
    context.state.grille.type = model;
    context.state.grille.size = 0;
    context.view.setText(kModelList, "chosen");
}

void chooseSize(PageContext& context, int size) {
    context.state.grille.size = size;
}

void followSize(PageContext& context, const model::DesignState& before) {
    context.state.grille.X3 = before.grille.size;
}

std::optional<std::string> noFailure(const model::DesignState&) {
    return std::nullopt;
}

std::vector<NamedBox> noBoxes(const model::DesignState&) {
    return {};
}

std::vector<model::StoredIndex> noIndices(const model::DesignState&) {
    return {};
}

void noRule(PageContext&) {}

constexpr SizeCatalogue kSizes({kModelList, kSizeList}, 3, storedModel, sizeCount, choice,
                               chooseModel, chooseSize, followSize);

FamilyPageRules rules() {
    return FamilyPageRules(TerminalPageKind::nozzles, noRule, noFailure, noFailure, noBoxes,
                           noIndices, kSizes);
}

std::vector<std::string> designations(const std::vector<SizeChoice>& choices) {
    std::vector<std::string> names;
    for (const SizeChoice& c : choices) {
        names.push_back(c.designation);
    }
    return names;
}

TEST(FamilyPageRules, ListTheSizesOfTheShownModelOrOfEveryModel) {
    model::DesignState state;
    state.grille.type = 2;
    EXPECT_EQ(designations(rules().sizeChoices(state, false)),
              (std::vector<std::string>{"2/0", "2/2"}));
    EXPECT_EQ(designations(rules().sizeChoices(state, true)),
              (std::vector<std::string>{"0/0", "1/0", "1/1", "2/0", "2/2"}));
    // A stored model outside the catalogue shows the first.
    state.grille.type = 7;
    EXPECT_EQ(designations(rules().sizeChoices(state, false)), (std::vector<std::string>{"0/0"}));
    EXPECT_EQ(rules().sizeLists().size.name, "SizeList");
    EXPECT_EQ(rules().page(), TerminalPageKind::nozzles);
}

TEST(FamilyPageRules, ChooseTheModelOnlyWhereItDiffers) {
    PageFixture f;
    f.state.grille.type = 1;
    rules().chooseSize(f.context, {1, 1, "1/1", 1.0});
    EXPECT_EQ(f.state.grille.size, 1);
    EXPECT_EQ(f.view.text(kModelList), "");
    const model::DesignState before = f.state;
    rules().chooseSize(f.context, {2, 2, "2/2", 2.0});
    EXPECT_EQ(f.state.grille.type, 2);
    EXPECT_EQ(f.state.grille.size, 2);
    EXPECT_EQ(f.view.text(kModelList), "chosen");
    rules().followChosenSize(f.context, before);
    EXPECT_EQ(f.state.grille.X3, 1.0);
}

TEST(FamilyPageRules, RulesLeftOutDoNothing) {
    PageFixture f;
    const model::DesignState before = f.state;
    rules().supplyTemperatureChanged(f.context);
    rules().correctAfterFailedCheck(f.context, "any message");
    EXPECT_EQ(f.state.grille.X3, before.grille.X3);
    EXPECT_TRUE(f.view.texts.empty());
}

} // namespace
} // namespace orx::forms
