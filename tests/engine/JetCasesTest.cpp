#include "engine/JetCases.h"

#include <gtest/gtest.h>
#include <limits>

namespace orx::engine {
namespace {

enum class Case { none, alongCeiling, toFloor };
using Velocities = CaseVelocities<Case>;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

TEST(CaseVelocities, KeepFiniteVelocitiesAndRefuseOthersWithTheirCase) {
    struct Row {
        const char* name;
        ZoneVelocities v;
        int code;
        float vH1;
        float vH2;
    };
    const Row rows[] = {
        {"finite", {0.25f, 0.125f}, 0, 0.25f, 0.125f},
        {"no vH1", {kNaN, 0.125f}, 1, 0.0f, 0.0f},
        {"no vH2", {0.25f, kInfinity}, 1, 0.0f, 0.0f},
    };
    for (const Row& row : rows) {
        const Velocities result = Velocities::of(row.v, Case::toFloor);
        EXPECT_EQ(result.code, row.code) << row.name;
        EXPECT_EQ(result.vH1, row.vH1) << row.name;
        EXPECT_EQ(result.vH2, row.vH2) << row.name;
        EXPECT_EQ(result.jetCase, Case::toFloor) << row.name;
    }
}

TEST(CaseVelocities, FinishedKeepsAFailureAndNotComputableHasNoCase) {
    const Velocities failed{1, 0.0f, 0.0f, Case::alongCeiling};
    EXPECT_EQ(failed.finished().code, 1);
    EXPECT_EQ(failed.finished().jetCase, Case::alongCeiling);
    const Velocities none = Velocities::notComputable();
    EXPECT_EQ(none.code, 1);
    EXPECT_EQ(none.jetCase, Case::none);
    EXPECT_EQ(Velocities{}.code, 0);
}

} // namespace
} // namespace orx::engine
