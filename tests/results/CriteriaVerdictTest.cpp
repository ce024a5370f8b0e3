#include "results/CriteriaVerdict.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace orx::results {
namespace {

KeyFigures figures(std::optional<double> vH1, std::optional<double> LpA) {
    KeyFigures f;
    f.vH1 = vH1;
    f.LpA = LpA;
    return f;
}

TEST(CriteriaVerdict, EachCriterionIsMetOrExceededWithBothNumbers) {
    const model::NumberFormat format('.');
    // A figure is held against its criterion as it is printed: 0.2049 reads
    // 0.20 and meets 0.20, 35.06 reads 35.1 and exceeds 35.0.
    auto lines = criteriaVerdictLines(figures(0.2049, 35.06), 0.2, 35.0, format);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text,
              "Mean air velocity in occupied zone : vH1 = 0.20 m/s   ( permissible 0.20 m/s )   "
              "met");
    EXPECT_TRUE(lines[0].met);
    EXPECT_EQ(lines[1].text, "Sound pressure level in space : LpA = 35.1 dB(A)   ( permissible "
                             "35.0 dB(A) )   exceeded !");
    EXPECT_FALSE(lines[1].met);
    EXPECT_TRUE(meetsSoundCriterion(figures(0.1, 35.04), 35.0));
    EXPECT_FALSE(meetsVelocityCriterion(figures(0.2051, 30.0), 0.2));

    // A figure the results leave out, or one that is no number, cannot be
    // checked and does not meet its criterion.
    lines = criteriaVerdictLines(figures(std::nullopt, std::numeric_limits<double>::quiet_NaN()),
                                 0.25, 40.0, model::NumberFormat(','));
    EXPECT_EQ(lines[0].text, "Mean air velocity in occupied zone : vH1 not given   ( permissible "
                             "0,25 m/s )   cannot be checked !");
    EXPECT_EQ(lines[1].text, "Sound pressure level in space : LpA not given   ( permissible "
                             "40,0 dB(A) )   cannot be checked !");
    EXPECT_FALSE(lines[0].met || lines[1].met);
    EXPECT_FALSE(meetsVelocityCriterion(figures(std::nullopt, 30.0), 0.25));
    EXPECT_FALSE(meetsSoundCriterion(figures(0.1, std::nullopt), 40.0));
}

TEST(CriteriaVerdict, AThrowEndingBeforeTheOccupiedZoneMeetsTheVelocityCriterion) {
    const model::NumberFormat format('.');
    KeyFigures f = figures(std::nullopt, 30.0);
    f.throwCriterion = ThrowCriterion{2.5, 2.7};
    EXPECT_TRUE(meetsVelocityCriterion(f, 0.2));
    EXPECT_EQ(criteriaVerdictLines(f, 0.2, 35.0, format)[0].text,
              "Throw to the permissible velocity : h1 = 2.5 m   ( distance to the occupied zone "
              "2.7 m )   met");
    f.throwCriterion->h1 = 2.74;
    EXPECT_TRUE(meetsVelocityCriterion(f, 0.2));
    f.throwCriterion->h1 = 2.8;
    EXPECT_FALSE(meetsVelocityCriterion(f, 0.2));
    EXPECT_FALSE(criteriaVerdictLines(f, 0.2, 35.0, format)[0].met);
    f.throwCriterion->h1.reset();
    EXPECT_FALSE(meetsVelocityCriterion(f, 0.2));
}

} // namespace
} // namespace orx::results
