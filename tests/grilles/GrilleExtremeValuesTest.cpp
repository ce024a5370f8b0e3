#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "forms/CalculateCourse.h"
#include "grilles/GrillePageRules.h"
#include "grilles/GrillePlacementRules.h"
#include "grilles/GrilleWall.h"
#include "grilles/GrilleWindowContent.h"
#include "model/ProjectFile.h"
#include "placement/PlacementFrame.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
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
    const GrilleFamily family;
    using Field = std::function<int&(model::DesignState&)>;
    const std::pair<const char*, Field> fields[] = {
        {"type",
         [](model::DesignState& s) -> int& {
             return s.grille.type;
         }},
        {"size",
         [](model::DesignState& s) -> int& {
             return s.grille.size;
         }},
        {"supply",
         [](model::DesignState& s) -> int& {
             return s.grille.supply;
         }},
        {"nb",
         [](model::DesignState& s) -> int& {
             return s.grille.nb;
         }},
        {"damper",
         [](model::DesignState& s) -> int& {
             return s.grille.damper;
         }},
        {"ductVelocityChoice",
         [](model::DesignState& s) -> int& {
             return s.grille.ductVelocityChoice;
         }},
    };
    for (const auto& [name, field] : fields) {
        for (const int value :
             {std::numeric_limits<int>::min(), -1, 2, 10000000, std::numeric_limits<int>::max()}) {
            SCOPED_TRACE(std::string(name) + " = " + std::to_string(value));
            model::DesignState state = example;
            field(state) = value;
            const results::Drawing wall = grilleWallDrawing(
                grilleRow(state), placement::kViewImageWidth, placement::kViewImageHeight, format);
            EXPECT_LE(wall.items.size(), 10000u);
            // "Show placement" asks the placement check first.
            if (std::string(name) == "nb") {
                EXPECT_EQ(Grille_PlacementCheck(state), value == example.grille.nb);
            }
            if (forms::calculateChecks(state, family)) {
                continue;
            }
            GrilleWindowContent window(state, data, format);
            EXPECT_FALSE(window.results().text.empty());
            EXPECT_FALSE(window.chart().items.empty());
            EXPECT_FALSE(window.report().texts.empty());
        }
    }
}

} // namespace
} // namespace orx::grilles
