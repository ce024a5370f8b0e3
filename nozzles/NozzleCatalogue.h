#pragma once

#include "model/CatalogueIndex.h"
#include "model/DesignState.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orx::nozzles {

// Indices of the "Nozzle type" list; index = the stored nozzle `type`.
inline constexpr int kJn10 = 0;
inline constexpr int kJn20 = 1;
inline constexpr std::size_t kNozzleModelCount = 2;

// One size of a model: the outlet diameter d0 and the effective outlet area
// A0 of the nozzle, and the smallest round duct the nozzle can be fitted to,
// whole millimetres so that the duct list compares exactly.
struct NozzleSize {
    std::string_view item; // "125", the outlet diameter in mm
    double d0 = 0.0;       // m
    double A0 = 0.0;       // m2
    int smallestDuctMm = 0;
};

struct NozzleModel {
    std::string_view code; // "JN-10"
    std::string_view item; // "JN-10   SUPPLY AIR NOZZLE"
    // Decay constant of the round jet: the centre-line velocity falls as
    // u0 d0 / (m s).
    double decayConstant = 0.0;
    std::span<const NozzleSize> sizes;
};

// The catalogue in list order.
std::span<const NozzleModel> nozzleModels();

// The model a stored type selects and the size a stored size index selects
// within its list (the first entry for an index outside, as the page shows).
const NozzleModel& nozzleModel(int type);
const NozzleSize& nozzleSize(int type, int size);

// The items of the two lists of the page.
std::vector<std::string> nozzleTypeItems();
std::vector<std::string> nozzleSizeItems(int type);

// The working values of a selection. They are derived from (type, size)
// every time they are needed and never stored, so a project always computes
// with the catalogue's values.
struct NozzleDimensions {
    double d0 = 0.0;           // m
    double A0 = 0.0;           // m2
    double smallestDuct = 0.0; // m
    double m = 0.0;            // decay constant of the model
};
NozzleDimensions nozzleDimensions(int type, int size);

// Supply arrangements; index = the stored nozzle `supply`.
inline constexpr int kOneWall = 0;
inline constexpr int kOppositeWalls = 1;
inline constexpr int kCeiling = 2;
inline constexpr int kOneDuct = 3;
inline constexpr int kOppositeDucts = 4;
inline constexpr std::size_t kSupplyCount = 5;
inline constexpr std::array<std::string_view, kSupplyCount> kSupplyItems{
    "One wall", "Opposite walls", "Ceiling", "One duct", "Opposite ducts"};

// The arrangement a stored supply selects (one wall for a value outside).
int supplyArrangement(int storedSupply);
bool isWallSupply(int storedSupply);
bool isDuctSupply(int storedSupply);
bool isCeilingSupply(int storedSupply);
// Opposite walls and opposite ducts share the space's flow between two rows.
bool isOpposedSupply(int storedSupply);

// Installation of the nozzle on its duct; index = the stored `installation`.
inline constexpr int kAxial = 0;
inline constexpr int kBranch = 1;
inline constexpr std::size_t kInstallationCount = 2;

// The installation the nozzle works in: a nozzle on a duct in the room always
// sits on the side of the duct (branch); otherwise the stored choice.
int nozzleInstallation(const model::NozzleBlock& block);

// Round duct diameters of the "Duct dimensions ( ISO 7807 )" list, mm;
// index = the stored duct diameter index.
inline constexpr std::array<int, 14> kDuctDiametersMm{63,  80,  100, 125, 160, 200,  250,
                                                      315, 400, 500, 630, 800, 1000, 1250};
inline constexpr int kDefaultDuctDiameterIndex = 10;
std::vector<std::string> ductDiameterItems();

// The duct diameter a stored index selects, mm and m.
int ductDiameterMm(int storedIndex);
double ductDiameter(int storedIndex);

// True when the duct of the stored index is smaller than the smallest duct
// the selected nozzle fits.
bool ductTooSmall(int type, int size, int storedDuctIndex);

// The duct velocity choices, m/s; index = the stored duct velocity choice.
inline constexpr std::array<int, 6> kDuctVelocities{1, 2, 3, 5, 7, 10};

// Mean velocity in the duct, m/s, for the space's flow Vtot (l/s) through a
// duct of diameter D (m); with opposite ducts each carries half the flow.
double ductVelocity(double Vtot, double D, bool opposedDucts);
// The duct velocity choice that a duct velocity falls in.
int ductVelocityChoiceFor(double ductVelocity);

// The saved list and option indices of the nozzle block with the sizes of
// their lists, for Open Project.
std::vector<model::StoredIndex> nozzleStoredIndices(const model::NozzleBlock& block);

} // namespace orx::nozzles
