#include "engine/RoomAcoustics.h"

#include "engine/AcousticsText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace orx::engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

Spectrum uniform(float level) {
    Spectrum s;
    s.fill(level);
    return s;
}

// ---- NR rating -------------------------------------------------------------

struct RatingCase {
    const char* what;
    Spectrum levels;
    std::optional<int> rating;
    friend void PrintTo(const RatingCase& c, std::ostream* out) { *out << c.what; }
};

class NoiseRatingCases : public ::testing::TestWithParam<RatingCase> {};

TEST_P(NoiseRatingCases, FindTheFirstCurveEveryBandIsStrictlyBelow) {
    EXPECT_EQ(noiseRating(GetParam().levels), GetParam().rating) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    , NoiseRatingCases,
    ::testing::Values(
        RatingCase{"far below every curve", uniform(-40.0f), 1},
        // 0 dB at 8 kHz lies above the 8 kHz limits of curves 1 to 7.
        RatingCase{"silence", uniform(0.0f), 8},
        // The 1000 Hz limit of curve N is exactly N.
        RatingCase{"on curve 30 at 1 kHz", {-40, -40, -40, -40, 30.0f, -40, -40, -40}, 31},
        RatingCase{"just below curve 30", {-40, -40, -40, -40, 29.99f, -40, -40, -40}, 30},
        // The 63 Hz limit of curve 1 is 35.4 + 0.79 = 36.19 (36.29 with 35.5).
        RatingCase{"63 Hz below curve 1", {36.0f, -40, -40, -40, -40, -40, -40, -40}, 1},
        RatingCase{"63 Hz above curve 1", {36.2f, -40, -40, -40, -40, -40, -40, -40}, 2},
        RatingCase{"the band nearest its curve decides", uniform(40.0f), 47},
        RatingCase{"non-finite level", {0, 0, kNaN, 0, 0, 0, 0, 0}, std::nullopt},
        RatingCase{"infinite level", uniform(std::numeric_limits<float>::infinity()), std::nullopt},
        RatingCase{"above NR 150", {-40, -40, -40, -40, 150.0f, -40, -40, -40}, std::nullopt},
        RatingCase{"just below NR 150", {-40, -40, -40, -40, 149.5f, -40, -40, -40}, 150}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// ---- Directivity -----------------------------------------------------------

struct DirectivityCase {
    DirectivityTable table;
    const char* name;
    double x;
    double q;
    friend void PrintTo(const DirectivityCase& c, std::ostream* out) {
        *out << c.name << " at " << c.x;
    }
};

class DirectivityCases : public ::testing::TestWithParam<DirectivityCase> {};

TEST_P(DirectivityCases, InterpolateOrStepOnTheBreakpoints) {
    EXPECT_NEAR(GetParam().table(GetParam().x), GetParam().q, 1e-12)
        << GetParam().name << " at " << GetParam().x;
}

INSTANTIATE_TEST_SUITE_P(
    , DirectivityCases,
    ::testing::Values(
        DirectivityCase{smerni_faktor_vogal, "corner", 0.0, 4.0},
        DirectivityCase{smerni_faktor_vogal, "corner", 10.0, 4.0},
        DirectivityCase{smerni_faktor_vogal, "corner", 15.0, 4.1},
        DirectivityCase{smerni_faktor_vogal, "corner", 150.0, 6.3},
        DirectivityCase{smerni_faktor_vogal, "corner", 2999.0, 7.9},
        DirectivityCase{smerni_faktor_vogal, "corner", 3000.0, 7.9},
        DirectivityCase{smerni_faktor_vogal, "corner", 1e6, 7.9},
        DirectivityCase{interpolated::smerni_faktor_strop, "nozzle ceiling", 5.0, 2.0},
        DirectivityCase{interpolated::smerni_faktor_strop, "nozzle ceiling", 10.0, 2.0},
        DirectivityCase{interpolated::smerni_faktor_strop, "nozzle ceiling", 25.0, 2.55},
        DirectivityCase{interpolated::smerni_faktor_strop, "nozzle ceiling", 1500.0, 7.55},
        DirectivityCase{interpolated::smerni_faktor_strop, "nozzle ceiling", 2500.0, 7.65},
        DirectivityCase{interpolated::smerni_faktor_strop, "nozzle ceiling", 3000.0, 7.7},
        DirectivityCase{stepped::smerni_faktor_strop, "stepped ceiling", 1.0, 2.0},
        DirectivityCase{stepped::smerni_faktor_strop, "stepped ceiling", 10.0, 2.0},
        DirectivityCase{stepped::smerni_faktor_strop, "stepped ceiling", 29.99, 2.0},
        DirectivityCase{stepped::smerni_faktor_strop, "stepped ceiling", 30.0, 2.1},
        DirectivityCase{stepped::smerni_faktor_strop, "stepped ceiling", 69.99, 2.3},
        DirectivityCase{stepped::smerni_faktor_strop, "stepped ceiling", 70.0, 2.4},
        DirectivityCase{stepped::smerni_faktor_strop, "stepped ceiling", 899.0, 3.7},
        DirectivityCase{stepped::smerni_faktor_strop, "stepped ceiling", 900.0, 3.8},
        DirectivityCase{stepped::smerni_faktor_strop, "stepped ceiling", 2999.99, 3.9},
        DirectivityCase{stepped::smerni_faktor_strop, "stepped ceiling", 3000.0, 4.0}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Directivity, NonFiniteArgumentGivesNoFactor) {
    for (const DirectivityTable table :
         {smerni_faktor_vogal, interpolated::smerni_faktor_strop, stepped::smerni_faktor_strop}) {
        EXPECT_TRUE(std::isnan(table(std::nan(""))));
        EXPECT_TRUE(std::isnan(table(std::numeric_limits<double>::infinity())));
    }
}

// ---- Sound power -----------------------------------------------------------

// A grille-like spectrum whose 8 kHz band falls below 0 after the correction.
const Spectrum kRawGrille = {50, 48, 44, 40, 36, 31, 25, -2};

TEST(SoundPower, PostProcessesRatesAndWeightsTheWorkedExample) {
    // Checked by an independent calculation of the same steps.
    const SoundPower result = soundPowerOfTerminal(kRawGrille, 1.2, 0.0);
    ASSERT_EQ(result.status, AcousticsStatus::ok);
    const Spectrum expected = {51.2f, 49.2f, 45.2f, 41.2f, 37.2f, 32.2f, 26.2f, 0.0f};
    EXPECT_EQ(result.Lw, expected);
    EXPECT_NEAR(result.LWA, 43.263374f, 1e-4);
    EXPECT_EQ(result.NR, 38);
    EXPECT_EQ(soundPowerLines(result, model::NumberFormat(',')),
              "\nLW63 = 51 dB   LW125 = 49 dB   LW250 = 45 dB   LW500 = 41 dB   LW1000 = 37 dB"
              "\nLW2000 = 32 dB   LW4000 = 26 dB   LW8000 = 0 dB   LWA = 43,3 dB(A)   NR = 38");
}

TEST(SoundPower, ClampedBandsCountOneInLwaButNothingInLpa) {
    // Once weighted, only 1 kHz (10 dB) is above 0 dB; the seven other bands
    // add 10^0 each to the LWA sum and nothing to the LpA sum.
    const Spectrum oneAudibleBand = {20, 10, 5, 3, 10, -5, -5, 0};
    EXPECT_NEAR(soundPowerLevelA(oneAudibleBand), 10.0 * std::log10(17.0), 1e-5);
    EXPECT_NEAR(soundPressureLevelA(oneAudibleBand), 10.0f, 1e-5);
    EXPECT_EQ(soundPressureLevelA(uniform(-3.0f)), 0.0f);

    const SoundPower clamped = soundPowerOfTerminal(uniform(-5.0f), -3.0, 0.0);
    EXPECT_EQ(clamped.Lw, uniform(0.0f));
    EXPECT_NEAR(clamped.LWA, 10.0 * std::log10(6.0 + std::pow(10.0, 0.12) + std::pow(10.0, 0.1)),
                1e-5);
}

TEST(SoundPower, IncrementRaisesEveryBandBeforeTheClamp) {
    const SoundPower plain = soundPowerOfTerminal(kRawGrille, 1.2, 0.0);
    const SoundPower raised = soundPowerOfTerminal(kRawGrille, 1.2, 3.0);
    for (int k = 0; k < 7; ++k) {
        EXPECT_NEAR(raised.Lw[k], plain.Lw[k] + 3.0f, 1e-5) << k;
    }
    // -2 + 1.2 + 3 = 2.2: above 0 only because the increment comes first.
    EXPECT_NEAR(raised.Lw[7], 2.2f, 1e-5);
}

TEST(SoundPower, NonFiniteRawLevelIsAnError) {
    EXPECT_EQ(soundPowerOfTerminal({0, 0, 0, kNaN, 0, 0, 0, 0}, 0.0, 0.0).status,
              AcousticsStatus::nonFiniteLevel);
    EXPECT_EQ(soundPowerOfTerminal(uniform(200.0f), 0.0, 0.0).status,
              AcousticsStatus::aboveRatingRange);
}

TEST(TerminalSoundPower, IsValidOnlyWhereTheLevelsCanBeRated) {
    struct Case {
        const char* name;
        Spectrum raw;
        int unrated;
        int status;
        AcousticsStatus power;
    };
    const Case cases[] = {
        {"rated", kRawGrille, 1, 0, AcousticsStatus::ok},
        {"not finite", {0, 0, 0, kNaN, 0, 0, 0, 0}, 1, 1, AcousticsStatus::nonFiniteLevel},
        {"above the curves, own code", uniform(200.0f), 2, 2, AcousticsStatus::aboveRatingRange},
    };
    for (const Case& c : cases) {
        const TerminalSoundPower result = terminalSoundPower(c.raw, 1.2, 3.0, c.unrated);
        EXPECT_EQ(result.status, c.status) << c.name;
        EXPECT_EQ(result.power.status, c.power) << c.name;
        EXPECT_EQ(result.power.Lw[0], soundPowerOfTerminal(c.raw, 1.2, 3.0).Lw[0]) << c.name;
    }
    // Nothing computed is not valid.
    EXPECT_EQ(TerminalSoundPower{}.status, 1);
    EXPECT_EQ(TerminalPressureDrop{}.status, 1);
    EXPECT_EQ(TerminalSound{}.status, 1);
}

// ---- Sound pressure in the room --------------------------------------------

// Two grilles on the supply wall and their partners on the opposite wall of
// an 8 x 6 x 3 m room, receiver at the supply wall at 1.8 m.
const Room kRoom{8.0, 6.0, 3.0, 0.8};
const RoomPoint kReceiver{0.0, 3.0, 1.8};
const std::vector<RoomPoint> kOppositeWalls = {
    {0.0, 1.8, 2.7}, {8.0, 1.8, 2.7}, {0.0, 3.9, 2.7}, {8.0, 3.9, 2.7}};

TEST(RoomSoundPressure, SumsTheWorkedExample) {
    const SoundPower power = soundPowerOfTerminal(kRawGrille, 1.2, 0.0);
    const SoundPressure result =
        roomSoundPressure(power.Lw, smerni_faktor_vogal, 0.05, kOppositeWalls, kReceiver, kRoom);
    ASSERT_EQ(result.status, AcousticsStatus::ok);
    const Spectrum expected = {50.742661f, 48.921860f, 45.134262f, 41.478661f,
                               37.752983f, 32.932892f, 27.012745f, 0.0f};
    for (int k = 0; k < kBandCount; ++k) {
        EXPECT_NEAR(result.Lp[k], expected[k], 1e-4) << k;
    }
    EXPECT_NEAR(result.LpA, 43.543594f, 1e-4);
    EXPECT_EQ(result.NR, 38);
    EXPECT_EQ(soundPressureLines(result, model::NumberFormat('.')),
              "\nLp63 = 51 dB   Lp125 = 49 dB   Lp250 = 45 dB   Lp500 = 41 dB   Lp1000 = 38 dB"
              "\nLp2000 = 33 dB   Lp4000 = 27 dB   Lp8000 = 0 dB   LpA = 43.5 dB(A)   NR = 38");
}

TEST(TerminalSound, IsThePressureOfAValidPowerAndNothingElse) {
    const TerminalSoundPower power = terminalSoundPower(kRawGrille, 1.2, 0.0);
    const TerminalSound sound =
        terminalSound(power, smerni_faktor_vogal, 0.05, kOppositeWalls, kReceiver, kRoom);
    EXPECT_EQ(sound.status, 0);
    EXPECT_EQ(sound.power.Lw, power.power.Lw);
    EXPECT_EQ(sound.pressure.Lp, roomSoundPressure(power.power.Lw, smerni_faktor_vogal, 0.05,
                                                   kOppositeWalls, kReceiver, kRoom)
                                     .Lp);

    const TerminalSoundPower outside{2, {}};
    const TerminalSound none =
        terminalSound(outside, smerni_faktor_vogal, 0.05, kOppositeWalls, kReceiver, kRoom);
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.pressure.LpA, 0.0f);
}

TEST(TerminalSound, AnUnratedPressureOfAValidPowerTakesTheFamilysStatus) {
    const TerminalSoundPower power = terminalSoundPower(kRawGrille, 1.2, 0.0);
    const Room noSpace{0, 6, 3, 1};
    for (const int unrated : {0, 1, 2}) {
        const TerminalSound sound = terminalSound(power, smerni_faktor_vogal, 0.05, kOppositeWalls,
                                                  kReceiver, noSpace, unrated);
        EXPECT_EQ(sound.status, unrated);
        EXPECT_EQ(sound.pressure.status, AcousticsStatus::spaceNotSet);
        EXPECT_EQ(sound.power.Lw, power.power.Lw);
    }
    EXPECT_EQ(
        terminalSound(power, smerni_faktor_vogal, 0.05, kOppositeWalls, kReceiver, kRoom, 2).status,
        0);
    const TerminalSoundPower outside{1, {}};
    EXPECT_EQ(
        terminalSound(outside, smerni_faktor_vogal, 0.05, kOppositeWalls, kReceiver, noSpace, 2)
            .status,
        1);
}

TEST(TerminalSoundPressure, IsValidOnlyWhereTheRoomSumGivesRatedLevels) {
    const Spectrum power = soundPowerOfTerminal(kRawGrille, 1.2, 0.0).Lw;
    const TerminalSoundPressure rated =
        terminalSoundPressure(power, smerni_faktor_vogal, 0.05, kOppositeWalls, kReceiver, kRoom);
    EXPECT_EQ(rated.status, 0);
    EXPECT_EQ(
        rated.pressure.Lp,
        roomSoundPressure(power, smerni_faktor_vogal, 0.05, kOppositeWalls, kReceiver, kRoom).Lp);

    const TerminalSoundPressure noSpace = terminalSoundPressure(
        power, smerni_faktor_vogal, 0.05, kOppositeWalls, kReceiver, Room{0, 6, 3, 1});
    EXPECT_EQ(noSpace.status, 1);
    EXPECT_EQ(noSpace.pressure.status, AcousticsStatus::spaceNotSet);

    const TerminalSoundPressure tooLoud = terminalSoundPressure(
        uniform(250.0f), smerni_faktor_vogal, 0.05, kOppositeWalls, kReceiver, kRoom);
    EXPECT_EQ(tooLoud.status, 1);
    EXPECT_EQ(tooLoud.pressure.status, AcousticsStatus::aboveRatingRange);
}

TEST(RoomSoundPressure, OppositePartnersAtTheSameDistanceDoubleTheEnergy) {
    const Spectrum power = uniform(40.0f);
    const RoomPoint receiver{4.0, 3.0, 1.8};
    const std::vector<RoomPoint> oneWall = {{0.0, 3.0, 2.7}};
    const std::vector<RoomPoint> bothWalls = {{0.0, 3.0, 2.7}, {8.0, 3.0, 2.7}};
    const SoundPressure one =
        roomSoundPressure(power, smerni_faktor_vogal, 0.1, oneWall, receiver, kRoom);
    const SoundPressure two =
        roomSoundPressure(power, smerni_faktor_vogal, 0.1, bothWalls, receiver, kRoom);
    for (int k = 0; k < kBandCount; ++k) {
        EXPECT_NEAR(two.Lp[k] - one.Lp[k], 10.0 * std::log10(2.0), 1e-4) << k;
    }
}

TEST(RoomSoundPressure, ContributionsOfZeroDecibelsOrLessAreLeftOut) {
    // 0 dB sound power far from the receiver in a dead room: every term < 0 dB.
    const std::vector<RoomPoint> far = {{0.0, 0.0, 3.0}};
    const SoundPressure quiet = roomSoundPressure(uniform(0.0f), stepped::smerni_faktor_strop, 0.1,
                                                  far, {8.0, 6.0, 0.0}, {8, 6, 3, 0.0});
    ASSERT_EQ(quiet.status, AcousticsStatus::ok);
    EXPECT_EQ(quiet.Lp, uniform(0.0f));
    // 0 dB bands weighted by +1.2 and +1.0 dB still reach the LpA sum.
    EXPECT_NEAR(quiet.LpA, 10.0 * std::log10(std::pow(10.0, 0.12) + std::pow(10.0, 0.1)), 1e-5);
}

TEST(RoomSoundPressure, TerminalAtTheReceiverStaysFinite) {
    const std::vector<RoomPoint> atReceiver = {kReceiver};
    const SoundPressure result =
        roomSoundPressure(uniform(30.0f), smerni_faktor_vogal, 0.05, atReceiver, kReceiver, kRoom);
    ASSERT_EQ(result.status, AcousticsStatus::ok);
    // Q / (4 pi r^2) at the 0.01 m bound: 30 + 10 log10(4.08 / 0.0012566) = 65.1 dB at 63 Hz.
    EXPECT_NEAR(result.Lp[0], 30.0 + 10.0 * std::log10(4.0817446 / (4 * 3.1415927 * 1e-4)), 1e-3);
}

TEST(RoomSoundPressure, RefusesASpaceWithoutDimensionsOrWithFaultyInputs) {
    const Spectrum power = uniform(40.0f);
    for (const Room& room : {Room{0, 6, 3, 1}, Room{8, 0, 3, 1}, Room{8, 6, 0, 1},
                             Room{8, 6, -3, 1}, Room{8, 6, std::nan(""), 1}}) {
        EXPECT_EQ(
            roomSoundPressure(power, smerni_faktor_vogal, 0.05, kOppositeWalls, kReceiver, room)
                .status,
            AcousticsStatus::spaceNotSet);
    }
    EXPECT_EQ(roomSoundPressure({kNaN, 0, 0, 0, 0, 0, 0, 0}, smerni_faktor_vogal, 0.05,
                                kOppositeWalls, kReceiver, kRoom)
                  .status,
              AcousticsStatus::nonFiniteLevel);
    EXPECT_EQ(roomSoundPressure(power, smerni_faktor_vogal, -1.0, kOppositeWalls, kReceiver, kRoom)
                  .status,
              AcousticsStatus::nonFiniteLevel);
    for (const double position : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        const std::vector<RoomPoint> misplaced = {{0.0, 1.8, 2.7}, {0.0, position, 2.7}};
        EXPECT_EQ(
            roomSoundPressure(power, smerni_faktor_vogal, 0.05, misplaced, kReceiver, kRoom).status,
            AcousticsStatus::nonFiniteLevel)
            << position;
    }
}

// ---- Presentation ----------------------------------------------------------

TEST(AcousticsText, ShowsHeadingIncrementAndReverberationOnlyWhenSet) {
    const model::NumberFormat comma(',');
    EXPECT_EQ(soundPressureHeading(1.8, comma), "\nSound pressure level in space at 1,8 m :");
    EXPECT_EQ(soundIncrementLine(2.5, comma),
              "\nSound increment from fans and duct components : inc = 2,5 dB");
    EXPECT_EQ(soundIncrementLine(0.0, comma), "");
    EXPECT_EQ(reverberationTimeLine(0.8, comma), "\nRoom reverberation time : rt = 0,8 s");
    EXPECT_EQ(reverberationTimeLine(0.0, comma), "");
}

} // namespace
} // namespace orx::engine
