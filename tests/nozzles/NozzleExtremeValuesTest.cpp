#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "forms/CalculateCourse.h"
#include "model/ProjectFile.h"
#include "nozzles/NozzleKit.h"
#include "nozzles/NozzlePageRules.h"
#include "tests/support/ExtremeValues.h"

#include <gtest/gtest.h>
#include <string>

namespace orx::nozzles {
namespace {

// The numbers of the nozzle block at the extremes a project file can hold,
// on every example arrangement: what Calculate lets through is computed,
// drawn and reported without a hang, a signed overflow (the sanitizer build
// stops on one) or a number that is not finite.
TEST(NozzleExtremeValues, NothingAFileCanHoldBreaksTheWindow) {
    const engine::SqliteProductData data(engine::dataFolder());
    const model::NumberFormat format('.');
    const NozzlePageRules family;
    using orx::testing::designNumber;
    const auto nozzle = &model::DesignState::nozzle;
    const std::vector<orx::testing::DesignNumber> numbers = {
        designNumber("type", nozzle, &model::NozzleBlock::type),
        designNumber("size", nozzle, &model::NozzleBlock::size),
        designNumber("supply", nozzle, &model::NozzleBlock::supply),
        designNumber("nb", nozzle, &model::NozzleBlock::nb),
        designNumber("ductVelocityChoice", nozzle, &model::NozzleBlock::ductVelocityChoice),
        designNumber("ductDiameterIndex", nozzle, &model::NozzleBlock::ductDiameterIndex),
        designNumber("Vol", nozzle, &model::NozzleBlock::Vol),
        designNumber("jetAngle", nozzle, &model::NozzleBlock::jetAngle),
        designNumber("installationAngle", nozzle, &model::NozzleBlock::installationAngle),
        designNumber("H", nozzle, &model::NozzleBlock::H),
        designNumber("X1", nozzle, &model::NozzleBlock::X1),
    };
    int computed = 0;
    for (const char* project :
         {"nozzles-hall-walls.orx", "nozzles-hall-heating.orx", "nozzles-hall-duct.orx",
          "nozzles-hall-ceiling.orx", "nozzles-hall-ceiling-heating.orx"}) {
        SCOPED_TRACE(project);
        model::DesignState example;
        ASSERT_FALSE(model::openProject(std::string(ORX_EXAMPLES_DIR "/") + project, example));
        orx::testing::forEachExtreme(
            example, numbers, {-2147483648.0, -30.0, -1.0, 0.0, 1.0, 2.0, 45.0, 1e7, 2147483647.0},
            [&](const orx::testing::DesignNumber&, double, model::DesignState& state) {
                if (forms::calculateChecks(state, family)) {
                    return;
                }
                ++computed;
                const auto window = nozzleWindowContent(state, data, format);
                const std::string text = window->results().text;
                EXPECT_FALSE(text.empty());
                EXPECT_TRUE(orx::testing::finiteText(text)) << text;
                EXPECT_FALSE(window->chart().items.empty());
                EXPECT_FALSE(window->report().texts.empty());
            });
    }
    // Not every extreme is refused: the window is computed for many of them.
    EXPECT_GT(computed, 40);
}

} // namespace
} // namespace orx::nozzles
