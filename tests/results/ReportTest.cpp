#include "results/Report.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace orx::results {
namespace {

model::DesignState classroom() {
    model::DesignState state;
    model::resetToDefaults(state);
    state.project = "Primary school";
    state.customer = "Town of Elm";
    state.spaceLength = 8.0;
    state.spaceWidth = 6.0;
    state.spaceHeight = 3.0;
    model::updateSpaceDerivedValues(state);
    state.to = 22.0;
    state.tz = model::kelvinFromCelsius(16.0);
    state.vH1 = 0.2;
    state.qFloor = 5.0;
    state.qSpace = 240.0;
    state.n = 12.0;
    return state;
}

ReportContent content() {
    ReportContent content;
    content.placementHeading = "Placement of grilles :";
    content.placementLines = {"X3 = 0.50 m"};
    content.definitions = {"Vol [ l/s ] :   Air flow rate at the supply grille"};
    content.terminalHeading = "Grille :";
    content.terminalLines = {"Supply : One wall"};
    content.resultsHeading = "Calculation results for cooling :";
    content.resultsLines = {"Grille type : GA-10", "Pressure drop : dpt = 12.0 Pa"};
    return content;
}

const ReportText& textOf(const ReportPage& page, const std::string& text) {
    const auto found = std::find_if(page.texts.begin(), page.texts.end(),
                                    [&](const ReportText& t) { return t.text == text; });
    if (found == page.texts.end()) {
        throw std::runtime_error("no text \"" + text + "\" on the page");
    }
    return *found;
}

TEST(ReportLayout, PlacesTheFixedBlocksAtTheirFractionsOfThePage) {
    const ReportPage page = layoutReport(classroom(), model::NumberFormat('.'), content());
    struct Expected {
        const char* text;
        double x;
        double y;
        double font;
    };
    const Expected expected[] = {
        {"Air distribution design", 0.09, 0.02, 0.039},
        {"Project data :", 0.09, 0.07, 0.02},
        {"Name of the project : Primary school", 0.09, 0.09, 0.015},
        {"Customer : Town of Elm", 0.09, 0.101, 0.015},
        {"Reference : ", 0.09, 0.112, 0.015},
        {"Designed by : ", 0.09, 0.123, 0.015},
        {"Information : ", 0.09, 0.134, 0.015},
        {"Air diffusion :", 0.09, 0.16, 0.02},
        {"Placement of grilles :", 0.09, 0.47, 0.02},
        {"Definitions :", 0.61, 0.47, 0.02},
        {"Calculation results for cooling :", 0.43, 0.73, 0.02},
        {"Grille :", 0.09, 0.9, 0.02},
        {"Supply : One wall", 0.09, 0.92, 0.015},
    };
    for (const Expected& e : expected) {
        const ReportText& text = textOf(page, e.text);
        EXPECT_DOUBLE_EQ(text.x, e.x) << e.text;
        EXPECT_NEAR(text.y, e.y, 1e-12) << e.text;
        EXPECT_DOUBLE_EQ(text.fontHeight, e.font) << e.text;
    }
    EXPECT_DOUBLE_EQ(page.logo.left, 0.76);
    EXPECT_DOUBLE_EQ(page.logo.right, 0.96);
    EXPECT_DOUBLE_EQ(page.logo.top, 0.02);
    EXPECT_DOUBLE_EQ(page.chartArea.left, 0.09);
    EXPECT_DOUBLE_EQ(page.chartArea.top, 0.2);
    EXPECT_LT(page.chartArea.bottom, 0.47);
}

TEST(ReportLayout, SharedBlocksCarryTheDesignState) {
    const auto lines = layoutReport(classroom(), model::NumberFormat(','), content()).lines();
    for (const char* expected : {"Space :",
                                 "height = 3,0 m",
                                 "length = 8,0 m",
                                 "width = 6,0 m",
                                 "floor = 48,0 m2",
                                 "volume = 144,0 m3",
                                 "Placement :",
                                 "X3 = 0.50 m",
                                 "Design criteria :",
                                 "Optimal operative temperature : 22,0 °C",
                                 "Supply air temperature : 16,0 °C",
                                 "Temperature difference : -6,0 K",
                                 "Permissible mean air velocity in",
                                 "   occupied zone : 0,20 m/s",
                                 "Required supply air flow rate : 5,0 l/s m2 floor",
                                 "Required supply air flow rate in space : 240 l/s",
                                 "Air change coefficient : 12,0 1/h",
                                 "Sound pressure level : 35 dB(A)",
                                 "Sound increment : 0 dB",
                                 "Reverberation time : 1,0 s",
                                 "Occupied zone : 1,8 m",
                                 "Grille type : GA-10"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
    }
}

TEST(ReportLayout, AUsersTextIsNeverATemplate) {
    model::DesignState state = classroom();
    state.project = "100% %s %d";
    const auto lines = layoutReport(state, model::NumberFormat('.'), content()).lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Name of the project : 100% %s %d"),
              lines.end());
}

TEST(SplitLines, DropsTheLineFeeds) {
    EXPECT_EQ(splitLines("a\nb\n\nc"), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(splitLines("one"), (std::vector<std::string>{"one"}));
}

} // namespace
} // namespace orx::results
