#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "forms/CalculateCourse.h"
#include "model/ProjectFile.h"
#include "nozzles/NozzlePageRules.h"
#include "nozzles/NozzleWindowContent.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace orx::nozzles {
namespace {

bool finiteText(const std::string& text) {
    return text.find("nan") == std::string::npos && text.find("inf") == std::string::npos;
}

// The numbers of the nozzle block at the extremes a project file can hold,
// on every example arrangement: what Calculate lets through is computed,
// drawn and reported without a hang, a signed overflow (the sanitizer build
// stops on one) or a number that is not finite.
TEST(NozzleExtremeValues, NothingAFileCanHoldBreaksTheWindow) {
    const engine::SqliteProductData data(engine::dataFolder());
    const model::NumberFormat format('.');
    const NozzleFamily family;
    using Field = std::function<void(model::DesignState&, double)>;
    const std::pair<const char*, Field> fields[] = {
        {"type",
         [](model::DesignState& s, double v) {
             s.nozzle.type = static_cast<int>(v);
         }},
        {"size",
         [](model::DesignState& s, double v) {
             s.nozzle.size = static_cast<int>(v);
         }},
        {"supply",
         [](model::DesignState& s, double v) {
             s.nozzle.supply = static_cast<int>(v);
         }},
        {"nb",
         [](model::DesignState& s, double v) {
             s.nozzle.nb = static_cast<int>(v);
         }},
        {"ductVelocityChoice",
         [](model::DesignState& s, double v) {
             s.nozzle.ductVelocityChoice = static_cast<int>(v);
         }},
        {"ductDiameterIndex",
         [](model::DesignState& s, double v) {
             s.nozzle.ductDiameterIndex = static_cast<int>(v);
         }},
        {"Vol",
         [](model::DesignState& s, double v) {
             s.nozzle.Vol = v;
         }},
        {"jetAngle",
         [](model::DesignState& s, double v) {
             s.nozzle.jetAngle = v;
         }},
        {"installationAngle",
         [](model::DesignState& s, double v) {
             s.nozzle.installationAngle = v;
         }},
        {"H",
         [](model::DesignState& s, double v) {
             s.nozzle.H = v;
         }},
        {"X1",
         [](model::DesignState& s, double v) {
             s.nozzle.X1 = v;
         }},
    };
    int computed = 0;
    for (const char* project :
         {"nozzles-hall-walls.orx", "nozzles-hall-heating.orx", "nozzles-hall-duct.orx",
          "nozzles-hall-ceiling.orx", "nozzles-hall-ceiling-heating.orx"}) {
        model::DesignState example;
        ASSERT_FALSE(model::openProject(std::string(ORX_EXAMPLES_DIR "/") + project, example));
        for (const auto& [name, field] : fields) {
            for (const double value :
                 {-2147483648.0, -30.0, -1.0, 0.0, 1.0, 2.0, 45.0, 1e7, 2147483647.0}) {
                SCOPED_TRACE(std::string(project) + ": " + name + " = " + std::to_string(value));
                model::DesignState state = example;
                field(state, value);
                if (forms::calculateChecks(state, family)) {
                    continue;
                }
                ++computed;
                NozzleWindowContent window(state, data, format);
                const std::string text = window.results().text;
                EXPECT_FALSE(text.empty());
                EXPECT_TRUE(finiteText(text)) << text;
                EXPECT_FALSE(window.chart().items.empty());
                EXPECT_FALSE(window.report().texts.empty());
            }
        }
    }
    // Not every extreme is refused: the window is computed for many of them.
    EXPECT_GT(computed, 40);
}

} // namespace
} // namespace orx::nozzles
