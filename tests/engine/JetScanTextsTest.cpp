// The Results texts of the two families that follow their jets on the shared
// kernel (wall grilles, nozzles), over a few hundred designs generated across
// the ranges Calculate accepts, against a committed table of one hash per
// design. The table was recorded from the straightforward scans, so any
// rework of the scans that changes a single printed character fails here.
//
// Run with ORX_RECORD_JET_SCAN_TEXTS=FILE to write the table anew (only after
// a change that is meant to change the texts).

#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "forms/CalculateCourse.h"
#include "grilles/GrilleCatalogue.h"
#include "grilles/GrilleFamily.h"
#include "grilles/GrillePageRules.h"
#include "model/ProjectFile.h"
#include "nozzles/NozzleCatalogue.h"
#include "nozzles/NozzleFamily.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>

namespace orx {
namespace {

constexpr int kDesignsPerFamily = 400;

// A small generator of its own (splitmix64), so that the designs are the same
// on every platform and library.
class Dice {
public:
    explicit Dice(std::uint64_t seed)
        : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    double uniform(double low, double high) { return low + (high - low) * unit(); }
    // Evenly spread over the orders of magnitude between low and high.
    double spread(double low, double high) { return low * std::pow(high / low, unit()); }
    int index(int count) { return static_cast<int>(next() % static_cast<std::uint64_t>(count)); }
    bool chance(double p) { return unit() < p; }
    // A value as a user types it, to `decimals` places.
    static double typed(double value, int decimals) {
        const double scale = std::pow(10.0, decimals);
        return std::round(value * scale) / scale;
    }

private:
    std::uint64_t state_;
};

std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const unsigned char c : text) {
        hash = (hash ^ c) * 0x100000001b3ull;
    }
    return hash;
}

std::string hashOf(const results::PageText& page) {
    std::string all = page.text;
    for (const results::SideMessage& message : page.messages) {
        all +=
            message.kind == results::SideMessage::Kind::warning ? "\nwarning\n" : "\ninformation\n";
        all += message.text;
    }
    std::ostringstream out;
    out << std::hex << fnv1a(all);
    return out.str();
}

model::DesignState example(const char* name) {
    model::DesignState state;
    EXPECT_FALSE(model::openProject(std::string(ORX_EXAMPLES_DIR "/") + name, state)) << name;
    return state;
}

// The room and the air: a space of any size the boxes accept, the
// temperature difference anywhere within +-15 K (exactly 0 now and then),
// and supply velocities mostly from a slow 0.3 m/s to a long-throw 40 m/s,
// with a few far beyond.
void varyRoomAndAir(Dice& dice, model::DesignState& state) {
    state.spaceLength = Dice::typed(dice.spread(2.0, 1000.0), 2);
    state.spaceHeight =
        Dice::typed(dice.chance(0.8) ? dice.uniform(2.5, 8.0) : dice.uniform(8.0, 35.0), 2);
    state.occupiedZoneHeight =
        std::floor(10 * dice.uniform(0.0, std::min(2.0, state.spaceHeight - 0.3))) / 10;
    state.to = Dice::typed(dice.uniform(18.0, 26.0), 1);
    const double dt = dice.chance(0.1) ? 0.0 : Dice::typed(dice.uniform(-15.0, 15.0), 1);
    state.tz = state.to + model::kKelvinOffset + dt;
    state.vH1 = Dice::typed(dice.uniform(0.1, 0.5), 2);
}

double supplyVelocity(Dice& dice) {
    return dice.chance(0.03) ? dice.uniform(100.0, 400.0) : dice.spread(0.3, 40.0);
}

model::DesignState grilleDesign(int index) {
    static const model::DesignState base = example("grilles-classroom.orx");
    Dice dice(0x6772696c6c6573ull + static_cast<std::uint64_t>(index));
    model::DesignState state = base;
    varyRoomAndAir(dice, state);
    model::GrilleBlock& g = state.grille;
    g.type = dice.index(static_cast<int>(grilles::kGrilleModelCount));
    g.size =
        dice.index(static_cast<int>(grilles::sizes(grilles::grilleModel(g.type).sizeList).size()));
    g.supply = dice.index(2);
    const grilles::GrilleDimensions dims = grilles::grilleDimensions(g.type, g.size);
    const bool heating = state.tz - (state.to + model::kKelvinOffset) > 0;
    if (g.type == grilles::kGa30) {
        g.jetAngle = 0;
    } else if (g.type == grilles::kGa40) {
        g.jetAngle = heating ? -15 : 15;
    } else {
        g.jetAngle = Dice::typed(dice.uniform(0.0, 30.0), 0) * (heating ? -1 : 1);
    }
    const double highest = state.spaceHeight - 0.5 * dims.Hg - 0.1;
    g.H = Dice::typed(dice.uniform(std::min(0.3, highest), highest), 2);
    g.Vol = Dice::typed(supplyVelocity(dice) * dims.Aeff * 1000.0, 1);
    g.damper = dice.index(3);
    g.regulation = Dice::typed(dice.uniform(grilles::kLeastRegulation, 100.0), 0);
    g.nb = 1 + dice.index(4);
    g.X3 = 1.0;
    g.X4 = 1.0;
    g.db = 0.5;
    state.spaceWidth = g.nb * dims.B + g.X3 + (g.nb - 1) * g.db + g.X4;
    state.qSpace = g.Vol * g.nb * (g.supply == 1 ? 2 : 1);
    return state;
}

model::DesignState nozzleDesign(int index) {
    static const std::map<int, model::DesignState> bases = {
        {nozzles::kOneWall, example("nozzles-hall-walls.orx")},
        {nozzles::kOppositeWalls, example("nozzles-hall-opposite.orx")},
        {nozzles::kCeiling, example("nozzles-hall-ceiling.orx")},
        {nozzles::kOneDuct, example("nozzles-hall-duct.orx")},
        {nozzles::kOppositeDucts, example("nozzles-hall-duct.orx")},
    };
    Dice dice(0x6e6f7a7a6c6573ull + static_cast<std::uint64_t>(index));
    const int supply = dice.index(static_cast<int>(nozzles::kSupplyCount));
    model::DesignState state = bases.at(supply);
    varyRoomAndAir(dice, state);
    model::NozzleBlock& n = state.nozzle;
    n.supply = supply;
    n.type = dice.index(static_cast<int>(nozzles::kNozzleModelCount));
    n.size = dice.index(static_cast<int>(nozzles::nozzleModel(n.type).sizes.size()));
    const nozzles::NozzleDimensions dims = nozzles::nozzleDimensions(n.type, n.size);
    const bool heating = state.tz - (state.to + model::kKelvinOffset) > 0;
    const double L = state.spaceLength;
    const double Hs = state.spaceHeight;
    if (supply == nozzles::kOneWall || supply == nozzles::kOppositeWalls) {
        n.jetAngle =
            Dice::typed(heating ? dice.uniform(-30.0, 10.0) : dice.uniform(-10.0, 30.0), 0);
        // A wall nozzle is mounted at least 2 m high.
        const double highest = Hs - 0.5 * dims.d0 - 0.1;
        n.H = Dice::typed(dice.uniform(std::min(2.0, highest), highest), 2);
    } else {
        n.jetAngle = Dice::typed(dice.uniform(-30.0, 30.0), 0);
        n.ductDiameterIndex =
            static_cast<int>(nozzles::kDuctDiametersMm.size()) - 1 - dice.index(4);
        const double duct = nozzles::ductDiameter(n.ductDiameterIndex);
        const double highest = Hs - 0.5 * duct - 0.1;
        n.H = Dice::typed(
            supply == nozzles::kCeiling ? Hs : dice.uniform(std::min(2.0, highest), highest), 2);
        if (supply == nozzles::kOppositeDucts) {
            n.X1 = Dice::typed(0.5 + dice.uniform(0.1, 0.3) * (L - 1), 2);
            n.opposedDistance = Dice::typed(dice.uniform(0.2, 0.6) * L, 2);
            n.X2 = L - n.X1 - n.opposedDistance;
        } else {
            n.X1 = Dice::typed(0.5 + dice.uniform(0.0, 1.0) * (L - 1), 2);
            n.X2 = L - n.X1;
        }
        n.installationAngle = Dice::typed(dice.uniform(-30.0, 30.0), 0);
    }
    n.Vol = Dice::typed(supplyVelocity(dice) * dims.A0 * 1000.0, 1);
    n.nb = 1 + dice.index(6);
    n.X3 = 1.0;
    n.X4 = 1.0;
    n.db = 1.0;
    state.spaceWidth = (n.nb - 1) * n.db + n.X3 + n.X4;
    state.qSpace = n.Vol * n.nb * 2;
    return state;
}

// A family's generated designs and the family that computes them.
struct Family {
    const char* name;
    model::DesignState (*design)(int index);
    const results::FamilyDescriptor& descriptor;
};

TEST(JetScanTexts, ResultsTextsOfGeneratedDesignsAreTheRecordedOnes) {
    const engine::SqliteProductData data(engine::dataFolder());
    const model::NumberFormat format('.');
    const Family families[] = {
        {"grilles", grilleDesign, grilles::grilleFamily()},
        {"nozzles", nozzleDesign, nozzles::nozzleFamily()},
    };

    std::map<std::string, std::string> recorded;
    {
        std::ifstream table(ORX_SOURCE_DIR "/tests/engine/jet_scan_texts.csv");
        ASSERT_TRUE(table) << "tests/engine/jet_scan_texts.csv";
        std::string line;
        while (std::getline(table, line)) {
            if (line.empty() || line[0] == '#' || line.rfind("family,", 0) == 0) {
                continue;
            }
            const auto hashAt = line.rfind(',');
            recorded[line.substr(0, hashAt)] = line.substr(hashAt + 1);
        }
    }

    const char* recordTo = std::getenv("ORX_RECORD_JET_SCAN_TEXTS");
    std::ostringstream table;
    int accepted = 0;
    for (const Family& family : families) {
        for (int i = 0; i < kDesignsPerFamily; ++i) {
            const model::DesignState state = family.design(i);
            // The hash of the design's Results text, or "refused" where
            // Calculate stops the design.
            const bool refused = forms::calculateChecks(state, family.descriptor.rules).has_value();
            const auto text = [&] {
                return family.descriptor.resultWindow(state, data, format)->results();
            };
            const std::string hash = refused ? "refused" : hashOf(text());
            accepted += refused ? 0 : 1;
            const std::string key = std::string(family.name) + "," + std::to_string(i);
            table << key << ',' << hash << '\n';
            if (!recordTo) {
                EXPECT_EQ(recorded[key], hash) << key << "\n"
                                               << (refused ? std::string("refused") : text().text);
            }
        }
    }
    // Most generated designs must pass Calculate, or the table would check
    // little.
    EXPECT_GT(accepted, kDesignsPerFamily);
    if (recordTo) {
        std::ofstream out(recordTo);
        out << "# The hash (FNV-1a, 64 bits) of the Results text and side messages of each\n"
               "# design JetScanTextsTest.cpp generates; \"refused\" where Calculate stops it.\n"
               "family,index,hash\n"
            << table.str();
    }
}

} // namespace
} // namespace orx
