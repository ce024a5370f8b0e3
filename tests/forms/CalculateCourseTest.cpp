#include "forms/CalculateCourse.h"

#include "tests/support/PageFixture.h"

#include <gtest/gtest.h>

namespace orx::forms {
namespace {

using testing::PageFixture;

// A state every shared check and the space dimensions accept.
void makeCalculable(model::DesignState& state) {
    state.to = 22.0;
    state.tz = model::kelvinFromCelsius(16.0);
    state.vH1 = 0.2;
    state.LpA = 35.0;
    state.spaceLength = 10.0;
    state.spaceWidth = 6.0;
    state.spaceHeight = 3.0;
}

struct CheckCase {
    const char* name;
    void (*spoil)(model::DesignState&);
    const char* message;
};

class SharedChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(SharedChecks, ReportOnlyTheFirstFailure) {
    const CheckCase& c = GetParam();
    model::DesignState state;
    makeCalculable(state);
    c.spoil(state);
    auto failure = sharedRowChecks(state);
    if (!failure) {
        failure = spaceDimensionChecks(state);
    }
    ASSERT_TRUE(failure);
    EXPECT_EQ(*failure, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    CalculateCourse, SharedChecks,
    ::testing::Values(
        CheckCase{"operativeTemperature",
                  [](model::DesignState& s) {
                      s.to = 0;
                      s.vH1 = 0; // a later failure is not reported
                  },
                  "Determine optimal operative temperature !"},
        CheckCase{"supplyTemperature", [](model::DesignState& s) { s.tz = 0; },
                  "Determine supply air temperature !"},
        CheckCase{"coolingLimit",
                  [](model::DesignState& s) { s.tz = model::kelvinFromCelsius(6.9); },
                  "Maximum temperature difference for cooling is -15°C !"},
        CheckCase{"heatingLimit",
                  [](model::DesignState& s) { s.tz = model::kelvinFromCelsius(37.1); },
                  "Maximum temperature difference for heating is +15°C !"},
        CheckCase{"velocityMissing", [](model::DesignState& s) { s.vH1 = 0; },
                  "Determine permissible mean air velocity in the occupied zone !"},
        CheckCase{"velocityTooLow", [](model::DesignState& s) { s.vH1 = 0.09; },
                  "Minimum value for permissible mean air velocity in the occupied zone is "
                  "0.10m/s !"},
        CheckCase{"soundLevel", [](model::DesignState& s) { s.LpA = 0; },
                  "Determine permissible sound pressure level in the occupied zone !"},
        CheckCase{"length", [](model::DesignState& s) { s.spaceLength = 0; },
                  "Determine space length !"},
        CheckCase{"width", [](model::DesignState& s) { s.spaceWidth = 0; },
                  "Determine space width !"},
        CheckCase{"height", [](model::DesignState& s) { s.spaceHeight = 0; },
                  "Determine space height !"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SharedChecks, TheTemperatureLimitsAreInclusive) {
    model::DesignState state;
    makeCalculable(state);
    state.tz = model::kelvinFromCelsius(7.0);
    EXPECT_FALSE(sharedRowChecks(state));
    state.tz = model::kelvinFromCelsius(37.0);
    EXPECT_FALSE(sharedRowChecks(state));
}

class FamilyWithOneCheck : public TerminalFamily {
public:
    explicit FamilyWithOneCheck(std::optional<std::string> failure)
        : failure_(std::move(failure)) {}
    TerminalPageKind page() const override { return TerminalPageKind::diffusers; }
    // Like every family's list, its own check and then the shared rows'.
    std::optional<std::string> calculateChecks(const model::DesignState& state) const override {
        ++calls;
        return failure_ ? failure_ : sharedRowChecks(state);
    }
    mutable int calls = 0;

private:
    std::optional<std::string> failure_;
};

const TerminalPage& diffusers() {
    return terminalPage(TerminalPageKind::diffusers);
}

TEST(CalculateCourse, TheFamilysChecksComeFirstThenTheRoom) {
    PageFixture f;
    makeCalculable(f.state);
    FamilyWithOneCheck failing("Inconsistency in placement !");
    f.state.spaceLength = 0;
    EXPECT_FALSE(runCalculateChecks(f.context, failing));
    EXPECT_EQ(f.prompter.texts(), std::vector<std::string>{"Inconsistency in placement !"});
    EXPECT_EQ(f.prompter.messages[0].caption, "Information");

    FamilyWithOneCheck passing(std::nullopt);
    f.prompter.messages.clear();
    EXPECT_FALSE(runCalculateChecks(f.context, passing));
    EXPECT_EQ(f.prompter.texts(), std::vector<std::string>{"Determine space length !"});

    f.prompter.messages.clear();
    f.state.spaceLength = 10.0;
    EXPECT_TRUE(runCalculateChecks(f.context, passing));
    EXPECT_TRUE(f.prompter.messages.empty());
}

TEST(CalculateCourse, AMessageIsShownAsWritten) {
    PageFixture f(',');
    makeCalculable(f.state);
    f.state.vH1 = 0.05;
    const FamilyWithOneCheck passing(std::nullopt);
    EXPECT_FALSE(runCalculateChecks(f.context, passing));
    EXPECT_EQ(f.prompter.texts(),
              std::vector<std::string>{"Minimum value for permissible mean air velocity in the "
                                       "occupied zone is 0.10m/s !"});
}

// After the message the focus goes to the box that it names: on the page's
// own rows, or on the Space Definition.
struct NamedBoxCase {
    const char* name;
    void (*spoil)(model::DesignState&);
    const char* box;
};

class NamedBoxes : public ::testing::TestWithParam<NamedBoxCase> {};

TEST_P(NamedBoxes, GetTheFocusAfterTheirMessage) {
    const NamedBoxCase& c = GetParam();
    PageFixture f;
    makeCalculable(f.state);
    f.state.occupiedZoneHeight = 1.8;
    c.spoil(f.state);
    const SpaceBoxes space{model::FieldId{"Length"}, model::FieldId{"Width"},
                           model::FieldId{"Height"}, model::FieldId{"Zone"}};
    const std::vector<NamedBox> boxes = sharedNamedBoxes(diffusers(), space);
    const FamilyWithOneCheck passing(std::nullopt);
    EXPECT_FALSE(runCalculateChecks(f.context, passing, boxes));
    ASSERT_EQ(f.prompter.messages.size(), 1u);
    EXPECT_EQ(f.view.focusCalls, std::vector<std::string>{c.box}) << f.prompter.messages[0].text;
}

INSTANTIATE_TEST_SUITE_P(
    CalculateCourse, NamedBoxes,
    ::testing::Values(
        NamedBoxCase{"operativeTemperature", [](model::DesignState& s) { s.to = 0; }, "Edit15"},
        NamedBoxCase{"supplyTemperature", [](model::DesignState& s) { s.tz = 0; }, "Edit16"},
        NamedBoxCase{"coolingLimit",
                     [](model::DesignState& s) { s.tz = model::kelvinFromCelsius(6.9); }, "Edit16"},
        NamedBoxCase{"heatingLimit",
                     [](model::DesignState& s) { s.tz = model::kelvinFromCelsius(37.1); },
                     "Edit16"},
        NamedBoxCase{"velocityMissing", [](model::DesignState& s) { s.vH1 = 0; }, "Edit17"},
        NamedBoxCase{"velocityTooLow", [](model::DesignState& s) { s.vH1 = 0.09; }, "Edit17"},
        NamedBoxCase{"soundLevel", [](model::DesignState& s) { s.LpA = 0; }, "Edit21"},
        NamedBoxCase{"length", [](model::DesignState& s) { s.spaceLength = 0; }, "Length"},
        NamedBoxCase{"shortLength", [](model::DesignState& s) { s.spaceLength = 1.5; }, "Length"},
        NamedBoxCase{"longLength", [](model::DesignState& s) { s.spaceLength = 1000.5; }, "Length"},
        NamedBoxCase{"width", [](model::DesignState& s) { s.spaceWidth = 0; }, "Width"},
        NamedBoxCase{"narrowWidth", [](model::DesignState& s) { s.spaceWidth = 1.5; }, "Width"},
        NamedBoxCase{"wideWidth", [](model::DesignState& s) { s.spaceWidth = 1000.5; }, "Width"},
        NamedBoxCase{"height", [](model::DesignState& s) { s.spaceHeight = 0; }, "Height"},
        NamedBoxCase{"lowHeight", [](model::DesignState& s) { s.spaceHeight = 1.5; }, "Height"},
        NamedBoxCase{"tallHeight", [](model::DesignState& s) { s.spaceHeight = 35.5; }, "Height"},
        NamedBoxCase{"occupiedZone", [](model::DesignState& s) { s.occupiedZoneHeight = 2.9; },
                     "Zone"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CalculateCourse, AMessageThatNamesNoBoxLeavesTheFocusAlone) {
    PageFixture f;
    makeCalculable(f.state);
    const std::vector<NamedBox> boxes{{"Determine placement !", model::FieldId{"Edit190"}}};
    FamilyWithOneCheck failing("Inconsistency in placement !");
    EXPECT_FALSE(runCalculateChecks(f.context, failing, boxes));
    f.state.vH1 = 0.05;
    const FamilyWithOneCheck passing(std::nullopt);
    EXPECT_FALSE(runCalculateChecks(f.context, passing, boxes));
    EXPECT_EQ(f.prompter.messages.size(), 2u);
    EXPECT_TRUE(f.view.focusCalls.empty());

    FamilyWithOneCheck placement("Determine placement !");
    EXPECT_FALSE(runCalculateChecks(f.context, placement, boxes));
    EXPECT_EQ(f.view.focusCalls, std::vector<std::string>{"Edit190"});
}

} // namespace
} // namespace orx::forms
