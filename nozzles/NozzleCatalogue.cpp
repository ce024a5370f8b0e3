#include "nozzles/NozzleCatalogue.h"

#include "engine/CatalogueTable.h"
#include "model/PhysicalConstants.h"

namespace orx::nozzles {

namespace {

// Outlet diameter, effective outlet area and smallest duct of each size as
// the nozzle catalogues give them. The effective area is a little below the
// full circle of d0 (the contraction of the jet at the nozzle lip).
constexpr std::array<NozzleSize, 5> kJn10Sizes{{
    {"80", 0.08, 0.004778, 200},
    {"100", 0.1, 0.007543, 250},
    {"125", 0.125, 0.011882, 300},
    {"160", 0.16, 0.019607, 380},
    {"220", 0.22, 0.037325, 500},
}};

constexpr std::array<NozzleSize, 7> kJn20Sizes{{
    {"40", 0.04, 0.001257, 125},
    {"64", 0.064, 0.003217, 150},
    {"82", 0.082, 0.005281, 180},
    {"108", 0.108, 0.009161, 224},
    {"136", 0.136, 0.014527, 315},
    {"174", 0.174, 0.023779, 355},
    {"230", 0.23, 0.041548, 450},
}};

const std::array<NozzleModel, kNozzleModelCount> kModels{{
    {"JN-10", "JN-10   SUPPLY AIR NOZZLE", 0.15, kJn10Sizes},
    {"JN-20", "JN-20   SUPPLY AIR NOZZLE", 0.14, kJn20Sizes},
}};

} // namespace

std::span<const NozzleModel> nozzleModels() {
    return kModels;
}

const NozzleModel& nozzleModel(int type) {
    return engine::catalogueEntry(kModels, type);
}

const NozzleSize& nozzleSize(int type, int size) {
    return engine::catalogueEntry(nozzleModel(type).sizes, size);
}

std::vector<std::string> nozzleTypeItems() {
    return engine::catalogueItems(kModels);
}

std::vector<std::string> nozzleSizeItems(int type) {
    const NozzleModel& model = nozzleModel(type);
    std::vector<std::string> items;
    for (const NozzleSize& size : model.sizes) {
        items.push_back(std::string(model.code) + " " + std::string(size.item));
    }
    return items;
}

NozzleDimensions nozzleDimensions(int type, int size) {
    const NozzleSize& s = nozzleSize(type, size);
    return {s.d0, s.A0, s.smallestDuctMm * 0.001, nozzleModel(type).decayConstant};
}

int supplyArrangement(int storedSupply) {
    return static_cast<int>(model::catalogueIndex(storedSupply, kSupplyCount));
}

bool isWallSupply(int storedSupply) {
    const int supply = supplyArrangement(storedSupply);
    return supply == kOneWall || supply == kOppositeWalls;
}

bool isDuctSupply(int storedSupply) {
    const int supply = supplyArrangement(storedSupply);
    return supply == kOneDuct || supply == kOppositeDucts;
}

bool isCeilingSupply(int storedSupply) {
    return supplyArrangement(storedSupply) == kCeiling;
}

bool isOpposedSupply(int storedSupply) {
    const int supply = supplyArrangement(storedSupply);
    return supply == kOppositeWalls || supply == kOppositeDucts;
}

int nozzleInstallation(const model::NozzleBlock& block) {
    if (isDuctSupply(block.supply)) {
        return kBranch;
    }
    return static_cast<int>(model::catalogueIndex(block.installation, kInstallationCount));
}

std::vector<std::string> ductDiameterItems() {
    std::vector<std::string> items;
    for (int diameter : kDuctDiametersMm) {
        items.push_back(std::to_string(diameter));
    }
    return items;
}

int ductDiameterMm(int storedIndex) {
    return engine::catalogueEntry(kDuctDiametersMm, storedIndex);
}

double ductDiameter(int storedIndex) {
    return ductDiameterMm(storedIndex) * 0.001;
}

bool ductTooSmall(int type, int size, int storedDuctIndex) {
    return ductDiameterMm(storedDuctIndex) < nozzleSize(type, size).smallestDuctMm;
}

double ductVelocity(double Vtot, double D, bool opposedDucts) {
    if (!(D > 0.0)) {
        return 0.0;
    }
    const double velocity = 0.001 * Vtot / (model::kSinglePrecisionPi * D * D * 0.25);
    return opposedDucts ? velocity * 0.5 : velocity;
}

int ductVelocityChoiceFor(double ductVelocity) {
    constexpr std::array<double, 5> kUpperLimits{1.5, 2.5, 4.0, 6.0, 8.5};
    for (std::size_t i = 0; i < kUpperLimits.size(); ++i) {
        if (ductVelocity < kUpperLimits[i]) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(kUpperLimits.size());
}

std::vector<model::StoredIndex> nozzleStoredIndices(const model::NozzleBlock& block) {
    return {
        {"nozzle type", block.type, kNozzleModelCount},
        {"nozzle size", block.size, nozzleModel(block.type).sizes.size()},
        {"nozzle supply", block.supply, kSupplyCount},
        {"nozzle installation", block.installation, kInstallationCount},
        {"nozzle duct velocity", block.ductVelocityChoice, kDuctVelocities.size()},
        {"nozzle duct diameter", block.ductDiameterIndex, kDuctDiametersMm.size()},
    };
}

} // namespace orx::nozzles
