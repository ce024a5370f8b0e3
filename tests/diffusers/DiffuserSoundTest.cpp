#include "diffusers/DiffuserSound.h"

#include "engine/InMemoryProductData.h"
#include "model/DesignState.h"
#include "model/PhysicalConstants.h"

#include <cmath>
#include <gtest/gtest.h>

namespace orx::diffusers {
namespace {

using engine::InMemoryProductData;

DiffuserOperatingPoint point(int type, std::size_t size, double Vol, double regulation) {
    DiffuserOperatingPoint p;
    p.type = type;
    p.size = size;
    p.Vol = Vol;
    p.q = Vol * model::kCubicMetresPerHourPerLitrePerSecond;
    p.regulation = regulation;
    return p;
}

TEST(DiffuserPressureDrop, RegressionModelsFollowTheirFormulas) {
    // RX-20 CC 400, top entry, 300 m3/h fully open.
    DiffuserOperatingPoint p =
        point(kRx20Cc, 0, 300 / model::kCubicMetresPerHourPerLitrePerSecond, 100.0);
    EXPECT_NEAR(rx20cc::Diffuser_dpt(p).value, 41.64, 0.01);
    p.entry = kSideEntry;
    EXPECT_NEAR(rx20cc::Diffuser_dpt(p).value,
                (0.0028584469 * std::exp(-8.6109819) + 0.00047378999) * 90000, 1e-4);
    // RX-30 CC 300 side entry at 50 %: c exp(-a r^b) q^2.
    p = point(kRx30Cc, 0, 50, 50.0);
    p.entry = kSideEntry;
    EXPECT_NEAR(rx30cc::Diffuser_dpt(p).value,
                0.0083256760 * std::exp(-0.95900410 * std::pow(50.0, 0.17293145)) * 180 * 180,
                1e-3);
    // RX-70 250 at 80 %: c exp(-a (0.25 r)^b) q^2.
    p = point(kRx70, 2, 100, 80.0);
    EXPECT_NEAR(rx70::Diffuser_dpt(p).value,
                5.1579e-5 * std::exp(11.384112 * std::pow(20.0, -0.61937505)) * 360 * 360, 1e-2);
}

TEST(DiffuserPressureDrop, RegistersInterpolateTheirCurvesInTheRegulation) {
    DiffuserOperatingPoint p = point(kRx10, 3, 0, 50.0);
    p.u0 = 5.0;
    p.registerType = kRegisterJ2;
    const auto J = [](double A, double k, double B) {
        return std::max(0.0, A * std::exp(k * 5.0) - B);
    };
    const double d25 = J(30.25887, 0.19388675, 38.79245);
    const double d50 = J(23.95594, 0.16278638, 30.65505);
    const double d100 = J(20.37099, 0.15074771, 26.83952);
    struct Case {
        double r;
        double dpt;
    };
    for (const Case c : {Case{25, d25}, Case{40, d25 + (d50 - d25) * 15 * 0.04}, Case{50, d50},
                         Case{75, d50 + (d100 - d50) * 25 * 0.02}, Case{100, d100}}) {
        p.regulation = c.r;
        EXPECT_NEAR(rx10::Diffuser_dpt(p).value, c.dpt, 1e-4) << c.r;
    }
    // Below 25 % there is no curve, nor for a register the model has none for.
    p.regulation = 20.0;
    EXPECT_FALSE(rx10::Diffuser_dpt(p).valid());
    p.regulation = 100.0;
    p.registerType = kRegisterJ1;
    EXPECT_FALSE(rx10::Diffuser_dpt(p).valid());
    // CQ-10: E1 the E set, F1 and J1 the J set, E2 and J2 none.
    p.type = kCq10;
    p.registerType = kRegisterF1;
    EXPECT_NEAR(cq10::Diffuser_dpt(p).value, d100, 1e-4);
    p.registerType = kRegisterE1;
    EXPECT_NEAR(cq10::Diffuser_dpt(p).value, 21.87751 * std::exp(0.17584489 * 5) - 27.79012, 1e-4);
    p.registerType = kRegisterE2;
    EXPECT_FALSE(cq10::Diffuser_dpt(p).valid());
    // A curve below 0 counts as 0.
    p.registerType = kRegisterJ1;
    p.u0 = 1.0;
    EXPECT_EQ(cq10::Diffuser_dpt(p).value, 0.0f);
}

TEST(DiffuserPressureDrop, Rx30StartsAtTheLeastFlowOfItsSize) {
    DiffuserOperatingPoint p = point(kRx30, 4, 99.9, 100.0); // 625 = 600: from 100 l/s
    EXPECT_FALSE(rx30::Diffuser_dpt(p).valid());
    p.Vol = 150;
    const double d100 = 59.54331 * std::exp(0.0030770118 * 150) - 73.30503;
    EXPECT_NEAR(rx30::Diffuser_dpt(p).value, d100, 1e-3);
    // Both regulation factors meet at 50 %: 3.2 - 50 x 1.8 x 0.02 = 1.4.
    p.regulation = 50.0;
    EXPECT_NEAR(rx30::Diffuser_dpt(p).value, 1.4 * d100, 1e-3);
    p.regulation = 25.0;
    EXPECT_NEAR(rx30::Diffuser_dpt(p).value, (3.2 - 25 * 1.8 * 0.02) * d100, 1e-3);
}

// The CQ-10 table on its velocity grid 1, 2, 3, 4, 5, 6, 8, 10 m/s: every
// band rises 10 dB a row.
InMemoryProductData cq10Table() {
    InMemoryProductData data;
    std::vector<std::vector<InMemoryProductData::Cell>> rows;
    for (int row = 0; row < 8; ++row) {
        const double step = 10.0 * row;
        rows.push_back({-5.0 + step, 10.0 + step, 20.0 + step, 20.0 + step, 20.0 + step,
                        20.0 + step, 10.0 + step, 0.0 + step});
    }
    data.addTable(kCq10SoundDatabase, "CQ10_rel",
                  {"63", "125", "250", "500", "1k", "2k", "4k", "8k"}, rows);
    return data;
}

TEST(DiffuserSoundPower, VelocityTablesInterpolateAndEndAtTheirLastRow) {
    const InMemoryProductData data = cq10Table();
    DiffuserOperatingPoint p = point(kCq10, 0, 0, 100.0);
    struct Case {
        double u0;
        std::optional<float> band1;
    };
    for (const Case c : {Case{0.5, 10.0f}, Case{1.0, 10.0f}, Case{1.5, 15.0f}, Case{2.0, 20.0f},
                         Case{9.0, 75.0f}, Case{10.0, 80.0f}, Case{10.01, std::nullopt}}) {
        p.u0 = c.u0;
        const auto raw = diffuserRawSoundPower(data, p);
        ASSERT_EQ(raw.has_value(), c.band1.has_value()) << c.u0;
        if (raw) {
            EXPECT_FLOAT_EQ((*raw)[1], *c.band1) << c.u0;
        }
        EXPECT_EQ(diffuserSoundPower(data, p).status, c.band1 ? 0 : 1) << c.u0;
    }
}

TEST(DiffuserSoundPower, ANegativeBandIsShownAsZeroAndStillCountsInLwA) {
    const InMemoryProductData data = cq10Table();
    DiffuserOperatingPoint p = point(kCq10, 0, 0, 100.0);
    p.u0 = 1.0; // 63 Hz band at -5 dB, 8 kHz at 0 dB
    const DiffuserSoundPower power = diffuserSoundPower(data, p);
    ASSERT_EQ(power.status, 0);
    EXPECT_EQ(power.power.Lw[0], 0.0f);
    // Every band adds at least 10^0 = 1, the raised 63 Hz band included.
    double sum = 0.0;
    const std::array<double, 8> raised{0, 10, 20, 20, 20, 20, 10, 0};
    for (int k = 0; k < 8; ++k) {
        sum += std::pow(10.0, 0.1 * std::max(0.0, raised[k] + engine::kAWeighting[k]));
    }
    EXPECT_NEAR(power.power.LWA, 10 * std::log10(sum), 1e-4);
    // The increment is added to every band before the clamp.
    p.soundIncrement = 3.0;
    EXPECT_FLOAT_EQ(diffuserSoundPower(data, p).power.Lw[0], 0.0f);
    EXPECT_FLOAT_EQ(diffuserSoundPower(data, p).power.Lw[1], 13.0f);
}

TEST(DiffuserSoundPower, CcTablesAreNamedByEntryInsulationAndSize) {
    EXPECT_EQ(ccSoundTable(kRx20Cc, 0, kTopEntry, false), "RX20V_400");
    EXPECT_EQ(ccSoundTable(kRx20Cc, 1, kSideEntry, true), "RX20SI19_600");
    EXPECT_EQ(ccSoundTable(kRx30Cc, 0, kTopEntry, true), "RX30VI19_300");
    EXPECT_EQ(ccSoundTable(kRx30Cc, 3, kSideEntry, false), "RX30S_600");
}

TEST(DiffuserSoundPower, CcLevelsAreCubicInFlowAndQuadraticInRegulation) {
    InMemoryProductData data;
    std::vector<std::string> columns;
    for (int k = 0; k < 12; ++k) {
        columns.push_back(std::string("f").append(std::to_string(k)));
    }
    std::vector<std::vector<InMemoryProductData::Cell>> rows;
    for (int band = 0; band < 8; ++band) {
        // P3 = 1e-6, P2 = 1e-4 r, P1 = 0.01 r^2, P0 = band + 10
        rows.push_back({0.0, 0.0, 1e-6, 0.0, 1e-4, 0.0, 0.01, 0.0, 0.0, 0.0, 0.0,
                        static_cast<double>(band) + 10.0});
    }
    data.addTable(kRx30CcSoundDatabase, "RX30VI19_400", columns, rows);
    DiffuserOperatingPoint p = point(kRx30Cc, 1, 50, 60.0);
    p.insulation = true;
    const auto raw = diffuserRawSoundPower(data, p);
    ASSERT_TRUE(raw);
    const double q = 180.0;
    for (int band = 0; band < 8; ++band) {
        EXPECT_NEAR((*raw)[band],
                    1e-6 * q * q * q + 1e-4 * 60 * q * q + 0.01 * 3600 * q + band + 10 - 3, 1e-3);
    }
}

TEST(DiffuserSoundPower, Rx70SharesItsLwAAmongTheBands) {
    const InMemoryProductData none;
    const DiffuserOperatingPoint p = point(kRx70, 0, 60, 100.0);
    const auto raw = diffuserRawSoundPower(none, p);
    ASSERT_TRUE(raw);
    const double k = 0.021054668 * std::exp(-0.042460173 * 100) + 0.00286503;
    const double LwA = -78.184082 * std::exp(-k * 216) + 78.262535;
    // 500 Hz: 28.8 % of the A-weighted power, + 3.2 dB of A-weighting.
    EXPECT_NEAR((*raw)[3], LwA + 10 * std::log10(0.288) + 3.2, 1e-3);
    // The band shares add up to the whole.
    double sum = 0.0;
    for (int band = 0; band < 8; ++band) {
        sum += std::pow(10.0, 0.1 * ((*raw)[band] + engine::kAWeighting[band]));
    }
    EXPECT_NEAR(10 * std::log10(sum), LwA, 1e-3);
}

TEST(DiffuserSoundPower, PlenumAttenuationByInsulationEntryAndSize) {
    DiffuserOperatingPoint p = point(kRx30Cc, 2, 80, 100.0);
    p.insulation = true;
    p.entry = kSideEntry;
    EXPECT_EQ((*Diffuser_Attenuation(p))[0], 13.0f); // insulated, S, 500
    p.insulation = false;
    p.entry = kTopEntry;
    EXPECT_EQ((*Diffuser_Attenuation(p))[0], 22.0f); // bare, V, 500
    p = point(kRx20Cc, 1, 80, 100.0);
    EXPECT_EQ((*Diffuser_Attenuation(p))[1], 7.0f); // bare, V, 600
    p = point(kRx70, 2, 80, 100.0);
    EXPECT_EQ((*Diffuser_Attenuation(p))[4], 19.0f);
    EXPECT_FALSE(Diffuser_Attenuation(point(kCq10, 0, 50, 100.0)));
}

TEST(DiffuserSoundPressure, EveryDiffuserOfTheGridSoundsAtTheMiddleOfTheSpace) {
    InMemoryProductData data = cq10Table();
    model::DesignState s;
    s.spaceLength = 6.0;
    s.spaceWidth = 4.0;
    s.spaceHeight = 3.0;
    s.occupiedZoneHeight = 1.5;
    s.reverberationTime = 0.0; // free field only
    s.diffuser.type = kCq10;
    s.diffuser.size = 0;
    s.diffuser.Vol = 1.0 / 96.153846 * 1000; // u0 = 1 m/s
    s.diffuser.registerType = kRegisterJ1;
    s.diffuser.nl = 2;
    s.diffuser.nb = 1;
    s.diffuser.X1 = 1.0;
    s.diffuser.X2 = 1.0;
    s.diffuser.dl = 4.0;
    s.diffuser.X3 = 2.0;
    s.diffuser.X4 = 2.0;
    const auto positions = diffuserPositions(s);
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(positions[1].x, 5.0);
    EXPECT_EQ(positions[1].z, 3.0);
    const DiffuserSoundPressure sound = Diffuser_Lp(data, s, diffuserReceiver(s));
    ASSERT_EQ(sound.status, 0);
    // 1 kHz, Lw 20 dB: f sqrt(Aeff) = 102 gives Q = 2.6; two sources at
    // sqrt(4 + 2.25) m.
    const double r2 = 4.0 + 1.5 * 1.5;
    const double single = 20.0 + 10 * std::log10(2.6 / (4 * 3.1415927 * r2));
    EXPECT_NEAR(sound.pressure.Lp[4], single + 10 * std::log10(2.0), 1e-4);
    EXPECT_EQ(directivityArea(kRx20Cc, 0), 0.018);
    EXPECT_EQ(directivityArea(kRx20Cc, 1), 0.0295);
    EXPECT_FLOAT_EQ(directivityArea(kRx30Cc, 1), 0.0193f);
}

} // namespace
} // namespace orx::diffusers
