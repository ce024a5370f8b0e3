#include "diffusers/DiffuserCatalogue.h"
#include "diffusers/DiffuserKit.h"
#include "engine/SqliteProductData.h"
#include "tests/support/ExampleProjects.h"

#include <climits>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace orx::diffusers {
namespace {

bool finiteText(const std::string& text) {
    return text.find("nan") == std::string::npos && text.find("inf") == std::string::npos;
}

bool finiteDrawing(const results::Drawing& drawing) {
    for (const results::Item& item : drawing.items) {
        if (const auto* line = std::get_if<results::Polyline>(&item)) {
            for (const results::Point p : line->points) {
                if (!std::isfinite(p.x) || !std::isfinite(p.z)) {
                    return false;
                }
            }
        } else if (const auto* label = std::get_if<results::Label>(&item)) {
            if (!finiteText(label->text)) {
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
    using Field = std::function<void(model::DesignState&, double)>;
    const std::pair<const char*, Field> fields[] = {
        {"Vol",
         [](model::DesignState& s, double v) {
             s.diffuser.Vol = v;
         }},
        {"X1",
         [](model::DesignState& s, double v) {
             s.diffuser.X1 = v;
         }},
        {"X2",
         [](model::DesignState& s, double v) {
             s.diffuser.X2 = v;
         }},
        {"dl",
         [](model::DesignState& s, double v) {
             s.diffuser.dl = v;
         }},
        {"db",
         [](model::DesignState& s, double v) {
             s.diffuser.db = v;
         }},
        {"nl",
         [](model::DesignState& s, double v) {
             s.diffuser.nl = static_cast<int>(v);
         }},
        {"regulation",
         [](model::DesignState& s, double v) {
             s.diffuser.regulation = v;
         }},
        {"register",
         [](model::DesignState& s, double v) {
             s.diffuser.registerType = static_cast<int>(v);
         }},
        {"size",
         [](model::DesignState& s, double v) {
             s.diffuser.size = static_cast<int>(v);
         }},
        {"spaceLength",
         [](model::DesignState& s, double v) {
             s.spaceLength = v;
         }},
        {"spaceHeight",
         [](model::DesignState& s, double v) {
             s.spaceHeight = v;
         }},
        {"occupiedZoneHeight",
         [](model::DesignState& s, double v) {
             s.occupiedZoneHeight = v;
         }},
        {"tz",
         [](model::DesignState& s, double v) {
             s.tz = v;
         }},
    };
    const double values[] = {0.0, -1.0, 0.07, static_cast<double>(INT_MAX)};
    const model::DesignState office = testing::exampleProject("diffusers-office.orx");
    for (const int type : {kCq10, kRx10, kRx20Cc, kRx30, kRx30Cc, kRx70}) {
        for (const auto& [name, set] : fields) {
            for (const double value : values) {
                model::DesignState state = office;
                state.diffuser.type = type;
                state.diffuser.size = 0;
                set(state, value);
                const auto window = diffuserWindowContent(state, data, model::NumberFormat('.'));
                const std::string where =
                    std::to_string(type) + " " + name + " = " + std::to_string(value);
                EXPECT_TRUE(finiteText(window->sheet().text())) << where;
                EXPECT_TRUE(finiteDrawing(window->kit().chart(results::kChartImage))) << where;
            }
        }
    }
}

} // namespace
} // namespace orx::diffusers
