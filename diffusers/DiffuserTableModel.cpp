#include "diffusers/DiffuserTableModel.h"

#include "diffusers/DiffuserCatalogue.h"
#include "engine/CatalogueTable.h"
#include "engine/Interpolation.h"
#include "engine/ProductData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace orx::diffusers::table {

namespace {

// Air flow grids per size in list order, m3/h.
using Flows = std::span<const double>;

constexpr std::array<double, 6> kRx20_400{100, 150, 200, 250, 300, 350};
constexpr std::array<double, 5> kRx20_500{150, 200, 300, 400, 500};
constexpr std::array<double, 6> kRx20_600{200, 300, 400, 500, 600, 700};
constexpr std::array<double, 6> kRx20_600D{300, 400, 500, 600, 700, 800};
constexpr std::array<Flows, 6> kRx20Flows{kRx20_400, kRx20_500,  kRx20_600,
                                          kRx20_600, kRx20_600D, kRx20_600D};

constexpr std::array<double, 5> kRx40_100{30, 50, 70, 90, 110};
constexpr std::array<double, 5> kRx40_125{50, 75, 100, 125, 150};
constexpr std::array<double, 5> kRx40_160{75, 100, 150, 200, 250};
constexpr std::array<double, 5> kRx40_180{100, 150, 200, 250, 300};
constexpr std::array<double, 5> kRx40_200{100, 150, 200, 300, 400};
constexpr std::array<double, 5> kRx40_250{150, 250, 350, 450, 550};
constexpr std::array<double, 5> kRx40_315{250, 400, 550, 700, 850};
constexpr std::array<double, 5> kRx40_355{300, 450, 600, 800, 1000};
constexpr std::array<double, 5> kRx40_400{400, 600, 800, 1000, 1200};
constexpr std::array<Flows, 9> kRx40Flows{kRx40_100, kRx40_125, kRx40_160, kRx40_180, kRx40_200,
                                          kRx40_250, kRx40_315, kRx40_355, kRx40_400};

constexpr std::array<double, 5> kRx50_300_8{50, 70, 100, 150, 200};
constexpr std::array<double, 5> kRx50_400_16{100, 150, 200, 250, 300};
constexpr std::array<double, 5> kRx50_500_16{150, 200, 250, 300, 400};
constexpr std::array<double, 5> kRx50_600_16{150, 200, 300, 400, 500};
constexpr std::array<double, 5> kRx50_500_24{200, 250, 300, 400, 500};
constexpr std::array<double, 5> kRx50_600_24{250, 300, 400, 500, 600};
constexpr std::array<double, 5> kRx50_600_48{400, 500, 600, 800, 1000};
constexpr std::array<double, 6> kRx50_625_54{400, 500, 600, 800, 1000, 1200};
constexpr std::array<double, 5> kRx50_800_72{600, 800, 1000, 1300, 1600};
constexpr std::array<Flows, 12> kRx50Flows{kRx50_300_8,  kRx50_400_16, kRx50_500_16, kRx50_600_16,
                                           kRx50_600_16, kRx50_500_24, kRx50_600_24, kRx50_600_24,
                                           kRx50_600_48, kRx50_625_54, kRx50_800_72, kRx50_800_72};

// The square (K) and round (R) faces of a size share its grid.
constexpr std::array<double, 5> kRx60_310{80, 120, 160, 200, 250};
constexpr std::array<double, 5> kRx60_400{150, 200, 250, 300, 400};
constexpr std::array<double, 5> kRx60_500{200, 300, 400, 500, 600};
constexpr std::array<double, 5> kRx60_600{300, 400, 500, 600, 800};
constexpr std::array<double, 5> kRx60_800{500, 700, 900, 1100, 1400};
constexpr std::array<Flows, 12> kRx60Flows{kRx60_310, kRx60_310, kRx60_400, kRx60_400,
                                           kRx60_500, kRx60_500, kRx60_600, kRx60_600,
                                           kRx60_600, kRx60_600, kRx60_800, kRx60_800};

// Grids of the look-ups.
constexpr UniformGrid kSpacingRows{1.0, 0.3, 16};    // groups 1, 3: d = 1.0 .. 5.5 m
constexpr UniformGrid kVelocityRows{0.10, 0.02, 31}; // group 2: u = 0.10 .. 0.70 m/s
constexpr UniformGrid kHeightColumns{0.8, 0.2, 8};   // group 2: H1 = 0.8 .. 2.2 m
constexpr UniformGrid kSpacingColumns{1.0, 0.5, 10}; // group 7: d = 1.0 .. 5.5 m
constexpr UniformGrid kQuotientRows{1.6, 0.2, 23};   // group 6: L = 1.6 .. 6.0 m

constexpr double kLeastVelocity = 0.1;        // m/s; below it a velocity is reported as such
constexpr double kVelocityBetweenLimit = 0.7; // m/s; u from here on is refused
constexpr double kLowestH1 = 0.79999;         // m; the first H1 interval starts here
constexpr double kGridTolerance = 1e-9;

// Where x lies on a grid: the interval [index, index + 1] and the fraction
// of the way through it, 0 .. 1. The last interval includes its end.
struct GridPosition {
    int index = 0;
    double fraction = 0.0;
};

GridPosition onUniformGrid(double x, const UniformGrid& grid) {
    // Callers pass a finite x within the grid; the clamp keeps a value a
    // rounding outside it from indexing past the rows.
    const double steps =
        std::clamp((x - grid.first) / grid.step, 0.0, static_cast<double>(grid.count - 1));
    const int index =
        std::clamp(static_cast<int>(std::floor(steps + kGridTolerance)), 0, grid.count - 2);
    return {index, std::clamp(steps - index, 0.0, 1.0)};
}

GridPosition onGrid(double x, Flows grid) {
    const auto upper = std::upper_bound(grid.begin(), grid.end(), x);
    const int index = std::clamp(static_cast<int>(upper - grid.begin()) - 1, 0,
                                 static_cast<int>(grid.size()) - 2);
    const auto i = static_cast<std::size_t>(index);
    return {index, std::clamp((x - grid[i]) / (grid[i + 1] - grid[i]), 0.0, 1.0)};
}

// One table of one database, read field by field; a field without a value
// makes the whole look-up come out empty.
class Table {
public:
    Table(const engine::ProductData& data, const char* database, std::string name)
        : data_(data)
        , database_(database)
        , name_(std::move(name)) {}

    std::optional<double> field(int row, int column) const {
        return data_.field(database_, name_, row, column);
    }

    // The row interpolated between two columns; a value on a grid point
    // reads that one column only.
    std::optional<double> acrossColumns(int row, GridPosition column) const {
        if (column.fraction <= kGridTolerance) {
            return field(row, column.index);
        }
        if (column.fraction >= 1.0 - kGridTolerance) {
            return field(row, column.index + 1);
        }
        return between(field(row, column.index), field(row, column.index + 1), column.fraction);
    }

    // The same down one column, between two rows.
    std::optional<double> acrossRows(GridPosition row, int column) const {
        if (row.fraction <= kGridTolerance) {
            return field(row.index, column);
        }
        if (row.fraction >= 1.0 - kGridTolerance) {
            return field(row.index + 1, column);
        }
        return between(field(row.index, column), field(row.index + 1, column), row.fraction);
    }

    // Two rows, each across its columns, then between the rows.
    std::optional<double> bilinear(GridPosition row, GridPosition column) const {
        return between(acrossColumns(row.index, column), acrossColumns(row.index + 1, column),
                       row.fraction);
    }

    // Two rows, two columns each, always both.
    std::optional<double> fourFields(GridPosition row, GridPosition column) const {
        return between(between(field(row.index, column.index), field(row.index, column.index + 1),
                               column.fraction),
                       between(field(row.index + 1, column.index),
                               field(row.index + 1, column.index + 1), column.fraction),
                       row.fraction);
    }

    static std::optional<double> between(std::optional<double> a, std::optional<double> b,
                                         double fraction) {
        if (!a || !b) {
            return std::nullopt;
        }
        return engine::interpolateLinear(fraction, 0.0, *a, 1.0, *b);
    }

private:
    const engine::ProductData& data_;
    const char* database_;
    std::string name_;
};

// A value that cannot be printed is no data either.
std::optional<double> finite(std::optional<double> value) {
    if (value && !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

// The spacing of the rows the jets meet between: db, or dl when there is one
// row along the broad side.
double spacing(const DiffuserJetInputs& in) {
    return in.nb == 1 ? in.dl : in.db;
}

TableValue failed(int status, double L = 0.0) {
    return {status, 0.0f, static_cast<float>(L)};
}

TableValue found(double value, double L = 0.0) {
    return {0, static_cast<float>(value), static_cast<float>(L)};
}

// The temperature quotient at L, 1.6 .. 6.0 m.
TableValue quotientAt(const engine::ProductData& data, const DiffuserJetInputs& in, double L) {
    if (!(L >= kQuotientRows.first * (1.0 - kGridTolerance)) ||
        !(L <= kQuotientRows.last() * (1.0 + kGridTolerance))) {
        return failed(quotientStatus::distance, L);
    }
    const Table table(data, kQuotientDatabase,
                      tableName(in.type, static_cast<int>(in.size), kTemperatureQuotient));
    const GridPosition row = onUniformGrid(L, kQuotientRows);
    const auto quotient = finite(
        Table::between(table.field(row.index, 0), table.field(row.index + 1, 0), row.fraction));
    if (!quotient) {
        return failed(quotientStatus::noData, L);
    }
    return found(*quotient, L);
}

} // namespace

bool isTableModel(int type) {
    return model::isCatalogueIndex(type, kDiffuserModelCount) &&
           diffuserModel(type).family == DiffuserJetFamily::table;
}

std::string tableName(int type, int size, int group) {
    std::string code(diffuserModel(type).code);
    code.erase(std::remove(code.begin(), code.end(), '-'), code.end());
    std::string item(diffuserSize(type, size).item);
    std::replace(item.begin(), item.end(), '/', '_');
    const bool letterLast = type == kRx60;
    return code + item + (letterLast ? "" : "_") + std::to_string(group);
}

bool withinFlowGrid(double q, Flows flows) {
    return flows.size() >= 2 && q >= flows.front() * (1.0 - kGridTolerance) &&
           q <= flows.back() * (1.0 + kGridTolerance);
}

std::optional<double> fieldAtFlow(const engine::ProductData& data, const char* database,
                                  const std::string& table, Flows flows, double q, int column) {
    return finite(Table(data, database, table).acrossRows(onGrid(q, flows), column));
}

Flows flowGrid(int type, int size) {
    switch (type) {
    case kRx40:
        return engine::catalogueEntry(kRx40Flows, size);
    case kRx50:
        return engine::catalogueEntry(kRx50Flows, size);
    case kRx60:
        return engine::catalogueEntry(kRx60Flows, size);
    default:
        return engine::catalogueEntry(kRx20Flows, size);
    }
}

UniformGrid wallDistanceGrid(int type) {
    return type == kRx50 ? UniformGrid{0.5, 0.5, 12} : UniformGrid{1.6, 0.2, 23};
}

double wallVelocityLimit(int type) {
    return type == kRx40 ? 0.7 : 0.5;
}

TableValue Diffuser_vH1(const engine::ProductData& data, const DiffuserJetInputs& in) {
    const int size = static_cast<int>(in.size);
    const Flows flows = flowGrid(in.type, size);
    if (!withinFlowGrid(in.q, flows)) {
        return failed(vH1Status::flow);
    }
    // Wider spacings than the last row are read as the last row.
    const double d = std::min(spacing(in), kSpacingRows.last());
    if (!(d >= kSpacingRows.first * (1.0 - kGridTolerance))) {
        return failed(vH1Status::spacing);
    }
    if (!(in.H1 >= kLowestH1) || !(in.H1 <= kHeightColumns.last() * (1.0 + kGridTolerance))) {
        return failed(vH1Status::height);
    }
    // Close spacing in both directions has tables of its own.
    const int group =
        in.dl > 4.0 || in.nl == 1 || in.nb == 1 ? kWideSpacingVelocity : kCloseSpacingVelocity;
    const Table halfSpacing(data, kVelocityDatabase, tableName(in.type, size, group));
    const auto u =
        finite(halfSpacing.bilinear(onUniformGrid(d, kSpacingRows), onGrid(in.q, flows)));
    if (!u) {
        return failed(vH1Status::noData);
    }
    if (!(*u < kVelocityBetweenLimit)) {
        return failed(vH1Status::exceeds);
    }
    if (*u < kLeastVelocity) {
        return found(0.0);
    }
    const Table between(data, kVelocityDatabase, tableName(in.type, size, kVelocityBetween));
    const auto vH1 = finite(
        between.bilinear(onUniformGrid(*u, kVelocityRows), onUniformGrid(in.H1, kHeightColumns)));
    if (!vH1) {
        return failed(vH1Status::noData);
    }
    return found(*vH1);
}

TableValue Diffuser_vL(const engine::ProductData& data, const DiffuserJetInputs& in) {
    const int size = static_cast<int>(in.size);
    const double L = std::min(in.X1, in.X2) + in.H1;
    const Flows flows = flowGrid(in.type, size);
    if (!withinFlowGrid(in.q, flows)) {
        return failed(vLStatus::flow, L);
    }
    const UniformGrid rows = wallDistanceGrid(in.type);
    if (!(L >= rows.first * (1.0 - kGridTolerance)) ||
        !(L <= rows.last() * (1.0 + kGridTolerance))) {
        return failed(vLStatus::distance, L);
    }
    const Table atWall(data, kWallVelocityDatabase, tableName(in.type, size, kWallVelocity));
    const auto u = finite(atWall.bilinear(onUniformGrid(L, rows), onGrid(in.q, flows)));
    if (!u) {
        return failed(vLStatus::noData, L);
    }
    const double limit = wallVelocityLimit(in.type);
    if (*u > limit) {
        return failed(vLStatus::exceeds, L);
    }
    if (*u < kLeastVelocity) {
        return found(0.0, L);
    }
    // A single diffuser spreads as if its neighbours were as far as the
    // tables reach.
    const double d = in.nl == 1 && in.nb == 1
                         ? kSpacingColumns.last()
                         : std::clamp(spacing(in), kSpacingColumns.first, kSpacingColumns.last());
    if (std::isnan(d)) {
        return failed(vLStatus::distance, L);
    }
    // Group 7 holds the rows u = 0.10, 0.15, ... up to the model's limit.
    const UniformGrid velocityRows{0.10, 0.05, in.type == kRx40 ? 13 : 9};
    const Table byWall(data, kWallVelocityDatabase, tableName(in.type, size, kVelocityByWall));
    const auto vL = finite(
        byWall.fourFields(onUniformGrid(*u, velocityRows), onUniformGrid(d, kSpacingColumns)));
    if (!vL) {
        return failed(vLStatus::noData, L);
    }
    return found(*vL, L);
}

HalfSpacing dtH1Spacing(const DiffuserJetInputs& in) {
    if (in.nl == 1) {
        return HalfSpacing::db;
    }
    if (in.nb == 1) {
        return HalfSpacing::dl;
    }
    return in.dl < in.db ? HalfSpacing::dl : HalfSpacing::db;
}

TableValue Diffuser_dtH1(const engine::ProductData& data, const DiffuserJetInputs& in) {
    const double half = (dtH1Spacing(in) == HalfSpacing::dl ? in.dl : in.db) / 2;
    // Beyond the last row the quotient is read at the last row.
    return quotientAt(data, in, std::min(half + in.H1, kQuotientRows.last()));
}

TableValue Diffuser_dtL(const engine::ProductData& data, const DiffuserJetInputs& in) {
    const double X = std::min({in.X1, in.X2, in.X3, in.X4});
    return quotientAt(data, in, X + in.H1);
}

namespace {

constexpr std::string_view kFlowErrorLine =
    "\n     Error : Air flow is outside the allowed range !";
constexpr std::string_view kNoDataErrorLine = "\n     Error : There is no data in database !";
constexpr std::string_view kDistanceErrorLine =
    "\n     Error : Distance L is outside the allowed range !";

} // namespace

std::string_view vH1ErrorLine(int status) {
    switch (status) {
    case vH1Status::flow:
        return kFlowErrorLine;
    case vH1Status::exceeds:
        return "\n     Error : Air velocity vH1 exceeds the allowed value of 0.50 m/s !";
    case vH1Status::noData:
        return kNoDataErrorLine;
    case vH1Status::spacing:
        return "\n     Error : Distance db is outside the allowed range !";
    case vH1Status::height:
        return "\n     Error : Distance H1 is outside the allowed range !";
    default:
        return {};
    }
}

std::string_view vLErrorLine(int status) {
    switch (status) {
    case vLStatus::flow:
        return kFlowErrorLine;
    case vLStatus::noData:
        return kNoDataErrorLine;
    case vLStatus::distance:
        return kDistanceErrorLine;
    case vLStatus::exceeds:
        return "\n     Error : Air velocity vL exceeds the allowed value of 0.70 m/s !";
    default:
        return {};
    }
}

std::string_view quotientErrorLine(int status) {
    switch (status) {
    case quotientStatus::noData:
        return kNoDataErrorLine;
    case quotientStatus::distance:
        return kDistanceErrorLine;
    default:
        return {};
    }
}

std::string_view lookUpErrorLine(int status) {
    switch (status) {
    case vH1Status::flow:
        return kFlowErrorLine;
    case quotientStatus::noData:
        return kNoDataErrorLine;
    default:
        return {};
    }
}

} // namespace orx::diffusers::table
