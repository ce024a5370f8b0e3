#pragma once

#include "diffusers/DiffuserJetModel.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orx::engine {
class ProductData;
}

namespace orx::diffusers::table {

// The swirl diffusers RX-20, RX-40, RX-50 and RX-60 take their jets, their
// pressure drop and their sound from product data tables instead of
// formulas. Every look-up reads numbered fields of numbered rows and
// interpolates linearly between the grid points around the operating point;
// a field that holds no value is a no-data status of the function, a table
// that does not exist a product data error.

inline constexpr const char* kVelocityDatabase = "RXvh1";     // groups 1, 2, 3
inline constexpr const char* kWallVelocityDatabase = "RXvl";  // groups 5, 7
inline constexpr const char* kQuotientDatabase = "RXdt";      // group 6
inline constexpr const char* kPressureDropDatabase = "RXdpt"; // group 9
inline constexpr const char* kSoundDatabase = "RXlp";         // group 10

// What a table holds, by the number that ends its name.
inline constexpr int kWideSpacingVelocity = 1;  // u at half the spacing, wide spacing or one row
inline constexpr int kVelocityBetween = 2;      // vH1 against u and H1
inline constexpr int kCloseSpacingVelocity = 3; // u at half the spacing, close spacing
inline constexpr int kWallVelocity = 5;         // u at the wall against L and q
inline constexpr int kVelocityByWall = 7;       // vL against u and the spacing
inline constexpr int kTemperatureQuotient = 6;  // dtL/dtz against L
inline constexpr int kPressureDrop = 9;         // dpt against q
inline constexpr int kSoundPower = 10;          // Lw per band against q

bool isTableModel(int type);

// The table of a group for a model and size: the model code without its
// hyphen, the size ("/" written "_"), "_" and the group; the RX-60's K or R
// stands right before the group: "RX20400_1", "RX50300_8_1", "RX60310K1".
std::string tableName(int type, int size, int group);

// The air flows, m3/h, that the columns of groups 1, 3 and 5 and the rows of
// groups 9 and 10 hold for a model and size, rising.
std::span<const double> flowGrid(int type, int size);

// Whether an air flow lies on a flow grid, both ends included.
bool withinFlowGrid(double q, std::span<const double> flows);

// Field `column` of a table whose rows follow a flow grid, interpolated in q
// between two rows (a flow on a grid value reads that row only); none for a
// field without a value. q lies within the grid.
std::optional<double> fieldAtFlow(const engine::ProductData& data, const char* database,
                                  const std::string& table, std::span<const double> flows, double q,
                                  int column);

// The L grid of group 5: 0.5 .. 6.0 m in steps of 0.5 for the RX-50,
// 1.6 .. 6.0 m in steps of 0.2 for the others.
struct UniformGrid {
    double first = 0.0;
    double step = 0.0;
    int count = 0;
    double last() const { return first + step * (count - 1); }
};
UniformGrid wallDistanceGrid(int type);

// The largest wall velocity u that the vL of a model turns into a velocity by
// the wall: 0.7 m/s for the RX-40, 0.5 m/s for the others.
double wallVelocityLimit(int type);

// The result of a look-up: status 0 and the value (and the distance L the
// function worked at, where it has one), or a non-zero status.
struct TableValue {
    int status = 0;
    float value = 0.0f;
    float L = 0.0f; // m

    bool valid() const { return status == 0; }
};

// Diffuser_vH1: 1 air flow outside the grid, 2 u at half the spacing of
// 0.70 m/s or more, 3 no data, 4 spacing below 1.0 m, 5 H1 outside
// 0.8 .. 2.2 m. A u below 0.10 m/s gives vH1 = 0 (printed as below 0.10).
namespace vH1Status {
inline constexpr int flow = 1;
inline constexpr int exceeds = 2;
inline constexpr int noData = 3;
inline constexpr int spacing = 4;
inline constexpr int height = 5;
} // namespace vH1Status

// Diffuser_vL: 1 air flow outside the grid, 2 no data, 3 L outside the grid,
// 4 u above the model's limit. A u below 0.10 m/s gives vL = 0.
namespace vLStatus {
inline constexpr int flow = 1;
inline constexpr int noData = 2;
inline constexpr int distance = 3;
inline constexpr int exceeds = 4;
} // namespace vLStatus

// Diffuser_dtH1, Diffuser_dtL, and the no-data and flow statuses of the
// pressure drop and the sound power.
namespace quotientStatus {
inline constexpr int noData = 2;
inline constexpr int distance = 3;
} // namespace quotientStatus

TableValue Diffuser_vH1(const engine::ProductData& data, const DiffuserJetInputs& in);
// L = min(X1, X2) + H1, returned with every status.
TableValue Diffuser_vL(const engine::ProductData& data, const DiffuserJetInputs& in);
// L = dl/2 + H1 with one row along the broad side, db/2 + H1 with one along
// the long side, else min(dl, db)/2 + H1; above 6.0 m taken as 6.0 m.
TableValue Diffuser_dtH1(const engine::ProductData& data, const DiffuserJetInputs& in);
// L = min(X1, X2, X3, X4) + H1.
TableValue Diffuser_dtL(const engine::ProductData& data, const DiffuserJetInputs& in);

// Which spacing the dtH1 distance is half of, for its label.
enum class HalfSpacing { dl, db };
HalfSpacing dtH1Spacing(const DiffuserJetInputs& in);

// The error line of a status, with its line feed and indent
// ("\n     Error : There is no data in database !").
std::string_view vH1ErrorLine(int status);
std::string_view vLErrorLine(int status);
std::string_view quotientErrorLine(int status);
// The error line of a pressure-drop or sound look-up: the air flow outside
// the table's grid (1) or no data (2).
std::string_view lookUpErrorLine(int status);

} // namespace orx::diffusers::table
