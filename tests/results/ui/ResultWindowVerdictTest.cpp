#include "engine/InMemoryProductData.h"
#include "results/ui/ResultWindow.h"
#include "tests/support/ScriptedPrompter.h"

#include <QLabel>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace orx::results::ui {
namespace {

// A window without a chart whose design exceeds the permissible velocity
// (0.20 m/s) and meets the permissible sound level (35 dB(A)).
class JudgedKit : public results::FamilyKit {
public:
    using FamilyKit::FamilyKit;

    results::WindowIdentity identity() const override {
        return {"TForm9", "Grilles", "Air diffusion", false};
    }
    results::ResultSheet sheet() const override {
        results::ResultSheet sheet;
        sheet.add("type", "Grille type : GA-10");
        sheet.figures.vH1 = 0.4;
        sheet.figures.LpA = 30.0;
        return sheet;
    }
    std::string definitions() const override { return {}; }
    results::ReportContent report(const results::ResultSheet&) override { return {}; }
};

TEST(ResultWindowVerdict, TheCriteriaStandUnderTheResultsTextWhichStaysAsItIs) {
    testing::ScriptedPrompter prompter;
    model::DesignState state;
    state.vH1 = 0.2;
    state.LpA = 35.0;
    const engine::InMemoryProductData data;
    ResultWindow window(std::make_unique<results::ResultWindowContent>(
                            std::make_unique<JudgedKit>(state, data, model::NumberFormat('.'))),
                        prompter, nullptr);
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
