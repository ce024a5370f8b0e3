#include "app/pages/TerminalRowRules.h"

#include "app/pages/MainWindowControls.h"
#include "forms/TerminalPages.h"
#include "grilles/GrilleControls.h"
#include "grilles/GrillePageRules.h"
#include "tests/support/PageFixture.h"

#include <gtest/gtest.h>

namespace orx::app::pages {

using forms::PageContext;
using forms::SharedRow;
using forms::TerminalFamily;
using forms::TerminalPage;
using forms::terminalPage;
using forms::TerminalPageKind;
using forms::terminalPages;
namespace {

using model::FlowField;
using testing::PageFixture;

const TerminalPage& grilles() {
    return terminalPage(TerminalPageKind::grilles);
}
const TerminalPage& nozzles() {
    return terminalPage(TerminalPageKind::nozzles);
}

model::FieldId row(const TerminalPage& page, SharedRow which) {
    return page.row(which);
}

// A family that counts how often the shared rows call it.
class CountingFamily : public TerminalFamily {
public:
    TerminalPageKind page() const override { return TerminalPageKind::grilles; }
    void flowChanged(PageContext& context) const override {
        ++flowCalls;
        seenQSpace = context.state.qSpace;
    }
    void supplyTemperatureChanged(PageContext&) const override { ++temperatureCalls; }
    std::optional<std::string> calculateChecks(const model::DesignState&) const override {
        return {};
    }

    // The family as the one family that has landed.
    forms::TerminalFamilies asList() const { return {&self_, 1}; }

    mutable int flowCalls = 0;
    mutable int temperatureCalls = 0;
    mutable double seenQSpace = 0.0;

private:
    const TerminalFamily* self_ = this;
};

struct RoomFixture : PageFixture {
    explicit RoomFixture(char separator = '.')
        : PageFixture(separator) {
        state.spaceLength = 10.0;
        state.spaceWidth = 6.0;
        state.spaceHeight = 3.0;
    }
};

TEST(ShowingATerminalPage, FillsTheRowsWithTheirDecimals) {
    PageFixture f(',');
    f.state.tz = model::kelvinFromCelsius(16.0);
    f.state.qFloor = 12.25;
    f.state.flowDigits = {2, 1, 1};
    f.state.flowLatch = 1;

    showTerminalPage(f.context, grilles(), {});

    EXPECT_EQ(f.view.text(row(grilles(), SharedRow::operativeTemperature)), "22,0");
    EXPECT_EQ(f.view.text(row(grilles(), SharedRow::supplyTemperature)), "16,0");
    EXPECT_EQ(f.view.text(row(grilles(), SharedRow::permissibleVelocity)), "0,20");
    EXPECT_EQ(f.view.text(row(grilles(), SharedRow::flowPerFloorArea)), "12,25");
    EXPECT_EQ(f.view.text(row(grilles(), SharedRow::flowInSpace)), ""); // 0 is not shown
    EXPECT_EQ(f.view.text(row(grilles(), SharedRow::permissibleSoundLevel)), "35");
    EXPECT_EQ(f.state.flowLatch, 0);
}

TEST(ShowingATerminalPage, TheLargestCriteriaFlowReplacesATypedOne) {
    RoomFixture f;
    f.state.qComfort = 1.8;
    f.state.qHealth = 2.5;
    f.state.qThermal = 2.5; // not strictly larger: health stays
    f.state.qFloor = 5.0;
    f.view.type(row(nozzles(), SharedRow::flowPerFloorArea), "5");

    showTerminalPage(f.context, nozzles(), {});

    EXPECT_EQ(f.state.qFloor, 2.5);
    EXPECT_EQ(f.view.text(row(nozzles(), SharedRow::flowPerFloorArea)), "2.50");
    EXPECT_EQ(f.view.text(row(nozzles(), SharedRow::flowInSpace)), "150.0");
    EXPECT_EQ(f.view.text(row(nozzles(), SharedRow::airChange)), "3.0");
}

TEST(ShowingATerminalPage, ACriteriaFlowInARoomNotGivenLeavesTheDerivedRowsEmpty) {
    PageFixture f;
    f.state.qHealth = 2.5;
    showTerminalPage(f.context, grilles(), {});
    EXPECT_EQ(f.view.text(row(grilles(), SharedRow::flowPerFloorArea)), "2.50");
    EXPECT_EQ(f.view.text(row(grilles(), SharedRow::flowInSpace)), "");
    EXPECT_EQ(f.state.qSpace, 0.0);
    EXPECT_EQ(f.state.n, 0.0);
}

// The criteria dialog raised the required flow: the rows show it on the
// next terminal page, and every family's flow per terminal follows at once,
// whichever page is shown, so Calculate and Save use what the rows show.
TEST(ShowingATerminalPage, ACriteriaFlowThatChangesTheRowsCarriesTheFlowPerTerminal) {
    RoomFixture f;
    f.state.qFloor = 4.2;
    f.state.qSpace = 252.0;
    f.state.n = 5.04;
    f.state.grille.nb = 2;
    f.state.grille.Vol = 126.0;
    f.state.qComfort = 7.25;
    const grilles::GrillePageRules grilleRules;
    const CountingFamily counting;
    const std::array<const TerminalFamily*, 2> families{&grilleRules, &counting};

    showTerminalPage(f.context, terminalPage(TerminalPageKind::diffusers), families);

    EXPECT_DOUBLE_EQ(f.state.qSpace, 435.0);
    EXPECT_DOUBLE_EQ(f.state.grille.Vol, 217.5);
    EXPECT_EQ(f.view.text(grilles::kVolBox), "217.5");
    EXPECT_EQ(counting.flowCalls, 1);
    // Shown again with nothing changed, nothing is recomputed.
    showTerminalPage(f.context, grilles(), families);
    EXPECT_EQ(counting.flowCalls, 1);
    EXPECT_DOUBLE_EQ(f.state.grille.Vol, 217.5);
}

TEST(LeavingAFlowRow, PerFloorAreaGivesTheOtherTwoAndLatchesThem) {
    RoomFixture f;
    CountingFamily family;
    f.view.type(row(grilles(), SharedRow::flowPerFloorArea), "5");

    EXPECT_TRUE(leaveFlowRow(f.context, grilles(), FlowField::perFloorArea, family.asList()));

    EXPECT_EQ(f.view.text(row(grilles(), SharedRow::flowInSpace)), "300.0");
    EXPECT_EQ(f.view.text(row(grilles(), SharedRow::airChange)), "6.0");
    EXPECT_EQ(f.state.flowLatch, 1);
    EXPECT_EQ(family.flowCalls, 1);
    EXPECT_EQ(family.seenQSpace, 300.0);
    EXPECT_EQ(f.state.flowDigits, (std::array<int, 3>{1, 1, 1}));
    for (const TerminalPage& page : terminalPages()) {
        EXPECT_TRUE(f.view.isEmphasised(page.row(SharedRow::flowPerFloorArea)));
        EXPECT_FALSE(f.view.isEmphasised(page.row(SharedRow::flowInSpace)));
        EXPECT_FALSE(f.view.isEmphasised(page.row(SharedRow::airChange)));
    }

    // Tabbing through the derived rows changes nothing.
    f.view.type(row(grilles(), SharedRow::flowInSpace), "300.0");
    f.view.type(row(grilles(), SharedRow::airChange), "6.0");
    EXPECT_TRUE(leaveFlowRow(f.context, grilles(), FlowField::inSpace, family.asList()));
    EXPECT_TRUE(leaveFlowRow(f.context, grilles(), FlowField::airChange, family.asList()));
    EXPECT_EQ(family.flowCalls, 1);
    EXPECT_EQ(f.state.qFloor, 5.0);
    EXPECT_TRUE(f.prompter.messages.empty());

    // Back on the page, the typed row shows as many decimals as typed.
    f.view.texts.clear();
    showTerminalPage(f.context, grilles(), {});
    EXPECT_EQ(f.view.text(row(grilles(), SharedRow::flowPerFloorArea)), "5.0");
    EXPECT_EQ(f.state.flowLatch, 0);
}

TEST(LeavingAFlowRow, TheTypedDecimalsAreKeptForTheNextVisit) {
    RoomFixture f(',');
    f.view.type(row(grilles(), SharedRow::flowPerFloorArea), "12,25");
    leaveFlowRow(f.context, grilles(), FlowField::perFloorArea, {});
    f.view.texts.clear();
    showTerminalPage(f.context, grilles(), {});
    EXPECT_EQ(f.view.text(row(grilles(), SharedRow::flowPerFloorArea)), "12,25");
    EXPECT_EQ(f.view.text(row(grilles(), SharedRow::flowInSpace)), "735,0");
}

TEST(LeavingAFlowRow, AirChangeGivesTheFlowsBack) {
    RoomFixture f;
    f.view.type(row(grilles(), SharedRow::airChange), "6.0");
    EXPECT_TRUE(leaveFlowRow(f.context, grilles(), FlowField::airChange, {}));
    EXPECT_DOUBLE_EQ(f.state.qSpace, 300.0);
    EXPECT_DOUBLE_EQ(f.state.qFloor, 5.0);
    EXPECT_EQ(f.view.text(row(grilles(), SharedRow::flowPerFloorArea)), "5.0");
    EXPECT_EQ(f.state.flowDigits, (std::array<int, 3>{1, 1, 1}));
    EXPECT_TRUE(f.view.isEmphasised(row(nozzles(), SharedRow::airChange)));
}

TEST(LeavingAFlowRow, PerFloorAreaIsEvaluatedEvenWhenLatched) {
    RoomFixture f;
    f.state.flowLatch = 1;
    f.view.type(row(grilles(), SharedRow::flowPerFloorArea), "4");
    leaveFlowRow(f.context, grilles(), FlowField::perFloorArea, {});
    EXPECT_DOUBLE_EQ(f.state.qSpace, 240.0);
}

TEST(LeavingAFlowRow, ARoomNotGivenLeavesTheDerivedRowsEmptyAndStoresZero) {
    PageFixture f;
    f.state.qSpace = 99.0;
    f.view.type(row(grilles(), SharedRow::flowPerFloorArea), "5");
    f.view.type(row(grilles(), SharedRow::flowInSpace), "99.0");
    EXPECT_TRUE(leaveFlowRow(f.context, grilles(), FlowField::perFloorArea, {}));
    EXPECT_EQ(f.state.qFloor, 5.0);
    EXPECT_EQ(f.state.qSpace, 0.0);
    EXPECT_EQ(f.state.n, 0.0);
    EXPECT_EQ(f.view.text(row(grilles(), SharedRow::flowInSpace)), "");
    EXPECT_EQ(f.view.text(row(grilles(), SharedRow::airChange)), "");
}

TEST(LeavingAFlowRow, EmptyRowsOpenTheLatchAndOnlyTheAirChangeAsksForAValue) {
    RoomFixture f;
    f.state.flowLatch = 1;
    EXPECT_TRUE(leaveFlowRow(f.context, grilles(), FlowField::perFloorArea, {}));
    EXPECT_EQ(f.state.flowLatch, 0);
    EXPECT_TRUE(leaveFlowRow(f.context, grilles(), FlowField::inSpace, {}));
    EXPECT_TRUE(f.prompter.messages.empty());
    EXPECT_FALSE(leaveFlowRow(f.context, grilles(), FlowField::airChange, {}));
    EXPECT_EQ(f.prompter.texts(),
              std::vector<std::string>{"Determine required air change coefficient !"});
    EXPECT_EQ(f.view.focus, "Edit12");
}

struct RequiredRowCase {
    const char* name;
    SharedRow row;
    const char* message;
};

class LeavingAnEmptyRequiredRow : public ::testing::TestWithParam<RequiredRowCase> {};

TEST_P(LeavingAnEmptyRequiredRow, AsksForItAndKeepsTheStoredValue) {
    const RequiredRowCase& c = GetParam();
    PageFixture f;
    const model::DesignState before = f.state;
    bool accepted = true;
    switch (c.row) {
    case SharedRow::operativeTemperature:
        accepted = leaveOperativeTemperature(f.context, nozzles());
        break;
    case SharedRow::supplyTemperature:
        accepted = leaveSupplyTemperature(f.context, nozzles(), grilles::GrillePageRules());
        break;
    default:
        accepted = leavePermissibleVelocity(f.context, nozzles());
        break;
    }
    EXPECT_FALSE(accepted);
    EXPECT_EQ(f.prompter.texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(f.view.focus, nozzles().row(c.row).name);
    EXPECT_EQ(f.state.to, before.to);
    EXPECT_EQ(f.state.tz, before.tz);
    EXPECT_EQ(f.state.vH1, before.vH1);
}

INSTANTIATE_TEST_SUITE_P(
    TerminalRows, LeavingAnEmptyRequiredRow,
    ::testing::Values(RequiredRowCase{"operativeTemperature", SharedRow::operativeTemperature,
                                      "Determine optimal operative temperature !"},
                      RequiredRowCase{"supplyTemperature", SharedRow::supplyTemperature,
                                      "Determine supply air temperature !"},
                      RequiredRowCase{
                          "permissibleVelocity", SharedRow::permissibleVelocity,
                          "Determine permissible mean air velocity in the occupied zone !"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LeavingTheSupplyTemperature, StoresKelvinAndTellsTheFamily) {
    PageFixture f;
    CountingFamily family;
    f.view.type(row(grilles(), SharedRow::supplyTemperature), "16");
    EXPECT_TRUE(leaveSupplyTemperature(f.context, grilles(), family));
    EXPECT_EQ(f.state.tz, 289.0);
    EXPECT_EQ(family.temperatureCalls, 1);
}

TEST(LeavingTheSoundLevel, StoresAGivenValueAndIgnoresAnEmptyBox) {
    PageFixture f;
    EXPECT_TRUE(leavePermissibleSoundLevel(f.context, grilles()));
    EXPECT_EQ(f.state.LpA, 35.0);
    f.view.type(row(grilles(), SharedRow::permissibleSoundLevel), "40");
    EXPECT_TRUE(leavePermissibleSoundLevel(f.context, grilles()));
    EXPECT_EQ(f.state.LpA, 40.0);
    EXPECT_TRUE(f.prompter.messages.empty());
}

TEST(LeavingAcousticEnvironment, AsksForTheSoundLevelExceptOnTheSlotDiffusersPage) {
    PageFixture f;
    EXPECT_FALSE(leaveAcousticEnvironmentButton(f.context, grilles()));
    EXPECT_EQ(f.prompter.texts(),
              std::vector<std::string>{
                  "Determine permissible sound pressure level in the occupied zone !"});
    EXPECT_EQ(f.view.focus, "Edit13");
    EXPECT_TRUE(
        leaveAcousticEnvironmentButton(f.context, terminalPage(TerminalPageKind::slotDiffusers)));
    f.view.type(row(grilles(), SharedRow::permissibleSoundLevel), "35");
    EXPECT_TRUE(leaveAcousticEnvironmentButton(f.context, grilles()));
    EXPECT_EQ(f.prompter.messages.size(), 1u);
}

TEST(AcousticEnvironmentResult, ShowsThePermissibleLevelWithoutDecimals) {
    PageFixture f;
    f.state.LpA = 32.6;
    showAcousticEnvironmentResult(f.context, grilles());
    EXPECT_EQ(f.view.text(row(grilles(), SharedRow::permissibleSoundLevel)), "33");
}

TEST(FlowInCubicMetres, WithTheFloorRowFilledOnlyAsksToClearIt) {
    PageFixture f;
    f.view.type(row(grilles(), SharedRow::flowPerFloorArea), "5");
    EXPECT_FALSE(mayOpenFlowInCubicMetresDialog(f.context, grilles()));
    ASSERT_EQ(f.prompter.messages.size(), 1u);
    EXPECT_EQ(f.prompter.messages[0].caption, "Air flow rate in m3/h");
    EXPECT_EQ(f.prompter.messages[0].text,
              "Clear 'Required supply air flow rate' field and click on 'Air flow rate in m3/h' "
              "button again.");
    f.view.type(row(grilles(), SharedRow::flowPerFloorArea), "");
    EXPECT_TRUE(mayOpenFlowInCubicMetresDialog(f.context, grilles()));
}

TEST(FlowInCubicMetres, TheDialogConvertsToLitresPerSecondAndTheRowShowsThreeDecimals) {
    PageFixture f;
    testing::RecordingFormView dialog;
    PageContext dialogContext{f.state, dialog, f.prompter, f.context.format};

    EXPECT_FALSE(acceptFlowInCubicMetres(dialogContext));
    EXPECT_EQ(f.prompter.texts(), std::vector<std::string>{"Determine air flow rate !"});
    EXPECT_EQ(dialog.focus, "Edit1");
    EXPECT_EQ(f.state.qSpace, 0.0);

    dialog.type(kFlowDialogBox, "1080");
    EXPECT_TRUE(acceptFlowInCubicMetres(dialogContext));
    EXPECT_DOUBLE_EQ(f.state.qSpace, 300.0);

    showFlowFromCubicMetresDialog(f.context, grilles());
    EXPECT_EQ(f.view.text(row(grilles(), SharedRow::flowInSpace)), "300.000");
    EXPECT_EQ(f.view.focus, "Edit11");
}

} // namespace
} // namespace orx::app::pages
