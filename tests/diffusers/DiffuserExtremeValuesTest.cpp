#include "diffusers/DiffuserCatalogue.h"
#include "diffusers/DiffuserKit.h"
#include "engine/SqliteProductData.h"
#include "tests/support/ExampleProjects.h"
#include "tests/support/ExtremeValues.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace orx::diffusers {
namespace {

bool finiteDrawing(const results::Drawing& drawing) {
    for (const results::Item& item : drawing.items) {
        if (const auto* line = std::get_if<results::Polyline>(&item)) {
            for (const results::Point p : line->points) {
                if (!std::isfinite(p.x) || !std::isfinite(p.z)) {
                    return false;
                }
            }
        } else if (const auto* label = std::get_if<results::Label>(&item)) {
            if (!testing::finiteText(label->text)) {
                return false;
            }
        }
    }
    return true;
}

// The numbers of the diffuser block and the space at the extremes a project
// file can hold, for each formula-based model, without the page's checks:
// the engineering functions themselves keep every result finite, every loop
// bounded, and the sanitizer build free of overflows.
TEST(DiffuserExtremeValues, NothingAFileCanHoldBreaksTheWindow) {
    const engine::SqliteProductData data(ORX_BUILD_DATA_DIR);
    using model::DesignState;
    using model::DiffuserBlock;
    using testing::designNumber;
    const testing::DesignNumber fields[] = {
        designNumber("Vol", &DesignState::diffuser, &DiffuserBlock::Vol),
        designNumber("X1", &DesignState::diffuser, &DiffuserBlock::X1),
        designNumber("X2", &DesignState::diffuser, &DiffuserBlock::X2),
        designNumber("dl", &DesignState::diffuser, &DiffuserBlock::dl),
        designNumber("db", &DesignState::diffuser, &DiffuserBlock::db),
        designNumber("nl", &DesignState::diffuser, &DiffuserBlock::nl),
        designNumber("regulation", &DesignState::diffuser, &DiffuserBlock::regulation),
        designNumber("register", &DesignState::diffuser, &DiffuserBlock::registerType),
        designNumber("size", &DesignState::diffuser, &DiffuserBlock::size),
        designNumber("spaceLength", &DesignState::spaceLength),
        designNumber("spaceHeight", &DesignState::spaceHeight),
        designNumber("occupiedZoneHeight", &DesignState::occupiedZoneHeight),
        designNumber("tz", &DesignState::tz),
    };
    const double values[] = {0.0, -1.0, 0.07, static_cast<double>(INT_MAX)};
    const model::DesignState office = testing::exampleProject("diffusers-office.orx");
    for (const int type : {kCq10, kRx10, kRx20Cc, kRx30, kRx30Cc, kRx70}) {
        for (const testing::DesignNumber& field : fields) {
            for (const double value : values) {
                model::DesignState state = office;
                state.diffuser.type = type;
                state.diffuser.size = 0;
                field.set(state, value);
                const auto window = diffuserWindowContent(state, data, model::NumberFormat('.'));
                const std::string where =
                    std::to_string(type) + " " + field.name + " = " + std::to_string(value);
                EXPECT_TRUE(testing::finiteText(window->sheet().text())) << where;
                EXPECT_TRUE(finiteDrawing(window->kit().chart(results::kChartImage))) << where;
            }
        }
    }
}

} // namespace
} // namespace orx::diffusers
