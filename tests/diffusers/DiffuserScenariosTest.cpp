#include "diffusers/DiffuserJetModel.h"
#include "diffusers/DiffuserSound.h"
#include "engine/SqliteProductData.h"
#include "model/DesignState.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace orx::diffusers {
namespace {

// One scenario per formula-based model through every operation of its
// window, with the values the independent implementation
// tests/diffusers/check_jets.py computes; that script checks the same file.
using Row = std::map<std::string, std::string>;

std::vector<Row> scenarios() {
    std::ifstream file(ORX_SOURCE_DIR "/tests/diffusers/jet_scenarios.csv");
    std::vector<Row> rows;
    std::vector<std::string> columns;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::vector<std::string> fields;
        std::stringstream stream(line);
        std::string field;
        while (std::getline(stream, field, ',')) {
            fields.push_back(field);
        }
        if (line.back() == ',') {
            fields.emplace_back();
        }
        if (columns.empty()) {
            columns = fields;
            continue;
        }
        Row row;
        for (std::size_t i = 0; i < columns.size() && i < fields.size(); ++i) {
            row[columns[i]] = fields[i];
        }
        rows.push_back(row);
    }
    return rows;
}

class DiffuserScenario : public ::testing::TestWithParam<Row> {
protected:
    double number(const std::string& column) const { return std::stod(GetParam().at(column)); }
    int integer(const std::string& column) const { return std::stoi(GetParam().at(column)); }

    model::DesignState state() const {
        model::DesignState s;
        s.spaceLength = number("L");
        s.spaceWidth = number("W");
        s.spaceHeight = number("H");
        s.occupiedZoneHeight = number("h");
        s.to = number("to");
        s.tz = number("tz");
        s.reverberationTime = number("rt");
        s.soundIncrement = number("inc");
        model::DiffuserBlock& d = s.diffuser;
        d.type = integer("type");
        const auto sizes = diffuserSizeItems(d.type);
        d.size = static_cast<int>(std::find(sizes.begin(), sizes.end(), GetParam().at("size")) -
                                  sizes.begin());
        d.Vol = number("Vol");
        d.nl = integer("nl");
        d.nb = integer("nb");
        d.X1 = number("X1");
        d.X2 = number("X2");
        d.X3 = number("X3");
        d.X4 = number("X4");
        d.dl = number("dl");
        d.db = number("db");
        d.plenumEntry = integer("entry");
        d.registerType = integer("register");
        d.plenumInsulation = integer("insulation");
        d.regulation = number("regulation");
        return s;
    }

    void expect(const std::string& column, std::optional<float> actual) const {
        const std::string& expected = GetParam().at(column);
        if (expected.empty()) {
            EXPECT_FALSE(actual.has_value()) << column << " = " << actual.value_or(0.0f);
            return;
        }
        ASSERT_TRUE(actual.has_value()) << column;
        const double value = std::stod(expected);
        EXPECT_NEAR(*actual, value, 1e-5 * std::max(1.0, std::abs(value))) << column;
    }

    static std::optional<float> of(const DiffuserValue& v) {
        return v.valid() ? std::optional<float>(v.value) : std::nullopt;
    }
};

TEST_P(DiffuserScenario, EveryOperationGivesTheIndependentValues) {
    const model::DesignState s = state();
    const DiffuserJetInputs in = DiffuserJetInputs::of(s);
    const NearerWall wall = nearerWall(in);
    const double between = 0.5 * in.dl + in.H1;
    if (diffuserModel(in.type).family == DiffuserJetFamily::regression) {
        const RegressionOperations& op = regressionOperations(in.type);
        expect("vH1", in.nl > 1 ? of(op.vH1(in, between, in.dl)) : std::nullopt);
        expect("vL_zone", of(op.vL(in, wall.X + in.H1, wall.X)));
        expect("vL_floor", of(op.vL(in, wall.X + in.H, wall.X)));
        expect("t_between", in.nl > 1 ? of(op.dtH1(in, between, in.dl)) : std::nullopt);
        expect("t_zone", of(op.dtL(in, wall.X + in.H1, wall.X)));
        expect("t_floor", of(op.dtL(in, wall.X + in.H, wall.X)));
        const DiffuserValue Ld = op.Ld(in);
        expect("Ld", Ld.valid() && Ld.value >= kLeastReportedSeparation ? of(Ld) : std::nullopt);
        expect("u0", std::nullopt);
    } else {
        const WallJetOperations& op = wallJetOperations(in.type);
        expect("u0", static_cast<float>(effectiveVelocity(in)));
        expect("vH1", in.nl > 1 ? of(op.vH1(in)) : std::nullopt);
        expect("vL_zone", of(op.vL(in, wall.X, in.H1)));
        expect("vL_floor", of(op.vL(in, wall.X, in.H)));
        expect("t_between", in.nl > 1 ? of(op.tq(in, between)) : std::nullopt);
        expect("t_zone", of(op.tq(in, wall.X + in.H1)));
        expect("t_floor", of(op.tq(in, wall.X + in.H)));
        expect("Ld", std::nullopt);
    }
    expect("dpt", of(diffuserPressureDrop(DiffuserOperatingPoint::of(s))));

    const engine::SqliteProductData data(ORX_BUILD_DATA_DIR);
    const DiffuserSoundPressure sound = Diffuser_Lp(data, s, diffuserReceiver(s));
    ASSERT_EQ(sound.status, 0);
    expect("LwA", sound.power.power.LWA);
    expect("NR_Lw", static_cast<float>(sound.power.power.NR));
    expect("LpA", sound.pressure.LpA);
    expect("NR_Lp", static_cast<float>(sound.pressure.NR));
}

INSTANTIATE_TEST_SUITE_P(Scenarios, DiffuserScenario, ::testing::ValuesIn(scenarios()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             std::string name = info.param.at("name");
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

} // namespace
} // namespace orx::diffusers
