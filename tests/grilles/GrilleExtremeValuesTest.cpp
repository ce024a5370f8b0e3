#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "forms/CalculateCourse.h"
#include "grilles/GrilleKit.h"
#include "grilles/GrillePageRules.h"
#include "grilles/GrillePlacement.h"
#include "grilles/GrillePlacementRules.h"
#include "model/ProjectFile.h"
#include "placement/PlacementFrame.h"
#include "tests/support/ExtremeValues.h"

#include <gtest/gtest.h>
#include <string>

namespace orx::grilles {
namespace {

// Every whole number of the grille block at the extremes a project file can
// hold, on the classroom example: what Calculate lets through is computed,
// drawn and reported, and whatever it refuses still shows its placement, all
// without a signed overflow (the sanitizer build stops on one), a hang or a
// number that is not finite.
TEST(GrilleExtremeValues, NoCountOrIndexAFileCanHoldBreaksTheWindowOrThePlacement) {
    model::DesignState example;
    ASSERT_FALSE(model::openProject(ORX_EXAMPLES_DIR "/grilles-classroom.orx", example));
    const engine::SqliteProductData data(engine::dataFolder());
    const model::NumberFormat format('.');
    const GrillePageRules family;
    using orx::testing::designNumber;
    const auto grille = &model::DesignState::grille;
    const std::vector<orx::testing::DesignNumber> numbers = {
        designNumber("type", grille, &model::GrilleBlock::type),
        designNumber("size", grille, &model::GrilleBlock::size),
        designNumber("supply", grille, &model::GrilleBlock::supply),
        designNumber("nb", grille, &model::GrilleBlock::nb),
        designNumber("damper", grille, &model::GrilleBlock::damper),
        designNumber("ductVelocityChoice", grille, &model::GrilleBlock::ductVelocityChoice),
    };
    orx::testing::forEachExtreme(
        example, numbers, {-2147483648.0, -1.0, 2.0, 1e7, 2147483647.0},
        [&](const orx::testing::DesignNumber& number, double value, model::DesignState& state) {
            const results::Drawing wall = grilleWallDrawing(
                grilleRow(state), placement::kViewImageWidth, placement::kViewImageHeight, format);
            EXPECT_LE(wall.items.size(), 10000u);
            // "Show placement" asks the placement check first.
            if (std::string(number.name) == "nb") {
                EXPECT_EQ(Grille_PlacementCheck(state), value == example.grille.nb);
            }
            if (forms::calculateChecks(state, family)) {
                return;
            }
            const auto window = grilleWindowContent(state, data, format);
            EXPECT_FALSE(window->results().text.empty());
            EXPECT_FALSE(window->chart().items.empty());
            EXPECT_FALSE(window->report().texts.empty());
        });
}

} // namespace
} // namespace orx::grilles
