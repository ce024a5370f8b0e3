#include "results/ui/ResultWindow.h"
#include "tests/support/ScriptedPrompter.h"

#include <QLabel>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace orx::results::ui {
namespace {

// A window without a chart whose design meets one criterion and exceeds the
// other.
class JudgedFamily : public results::ResultWindowContent {
public:
    bool hasChart() const override { return false; }
    results::Drawing chart() override { return {}; }
    results::PageText results() override { return {"Grille type : GA-10", {}}; }
    std::string definitions() override { return {}; }
    results::ReportPage report() override { return {}; }
    std::vector<results::CriterionVerdict> criteriaVerdict() override {
        return {{"Mean air velocity in occupied zone : vH1 = 0.40 m/s   ( permissible 0.20 m/s "
                 ")   exceeded !",
                 false},
                {"Sound pressure level in space : LpA = 30.0 dB(A)   ( permissible 35.0 dB(A) "
                 ")   met",
                 true}};
    }
};

TEST(ResultWindowVerdict, TheCriteriaStandUnderTheResultsTextWhichStaysAsItIs) {
    testing::ScriptedPrompter prompter;
    ResultWindow window({QStringLiteral("TForm9"), QStringLiteral("Grilles"), {}, false},
                        std::make_unique<JudgedFamily>(), prompter, nullptr);
    window.show();
    EXPECT_EQ(window.findChild<QLabel*>("Label1")->text(), "Grille type : GA-10");
    auto* verdict = window.findChild<QLabel*>("CriteriaVerdict");
    ASSERT_TRUE(verdict);
    EXPECT_TRUE(verdict->isVisible());
    EXPECT_GT(verdict->mapTo(&window, QPoint()).y(),
              window.findChild<QLabel*>("Label1")->mapTo(&window, QPoint()).y());
    // The exceeded criterion is marked in red, the met one is not.
    EXPECT_EQ(verdict->text(),
              "<div style=\"white-space:pre\"><span style=\"color:#c00000\">Mean air velocity in "
              "occupied zone : vH1 = 0.40 m/s   ( permissible 0.20 m/s )   exceeded !</span><br>"
              "Sound pressure level in space : LpA = 30.0 dB(A)   ( permissible 35.0 dB(A) )   "
              "met</div>");
    EXPECT_TRUE(prompter.texts().empty());
}

} // namespace
} // namespace orx::results::ui
