#include "diffusers/DiffuserCatalogue.h"

#include "engine/CatalogueTable.h"

#include <algorithm>
#include <cmath>

namespace orx::diffusers {

namespace {

constexpr std::array<DiffuserSize, 8> kCq10Sizes{{{"1", 0.24},
                                                  {"2", 0.298},
                                                  {"3", 0.353},
                                                  {"4", 0.408},
                                                  {"5", 0.464},
                                                  {"6", 0.493},
                                                  {"7", 0.593},
                                                  {"8", 0.619}}};
constexpr std::array<DiffuserSize, 8> kRx10Sizes{{{"1", 0.224},
                                                  {"2", 0.3},
                                                  {"3", 0.356},
                                                  {"4", 0.412},
                                                  {"5", 0.468},
                                                  {"6", 0.542},
                                                  {"7", 0.598},
                                                  {"8", 0.654}}};
constexpr std::array<DiffuserSize, 6> kRx20Sizes{
    {{"400", 0.4}, {"500", 0.5}, {"600", 0.6}, {"625", 0.625}, {"600D", 0.6}, {"625D", 0.625}}};
// Both sizes of the RX-20 CC sit in a 600 mm face.
constexpr std::array<DiffuserSize, 2> kRx20CcSizes{{{"400", 0.6}, {"600", 0.6}}};
constexpr std::array<DiffuserSize, 5> kRx30Sizes{
    {{"300", 0.3}, {"400", 0.4}, {"500", 0.5}, {"600", 0.6}, {"625", 0.625}}};
constexpr std::array<DiffuserSize, 4> kRx30CcSizes{
    {{"300", 0.3}, {"400", 0.4}, {"500", 0.5}, {"600", 0.6}}};
constexpr std::array<DiffuserSize, 9> kRx40Sizes{{{"100", 0.15},
                                                  {"125", 0.2},
                                                  {"160", 0.25},
                                                  {"180", 0.25},
                                                  {"200", 0.3},
                                                  {"250", 0.35},
                                                  {"315", 0.45},
                                                  {"355", 0.5},
                                                  {"400", 0.55}}};
constexpr std::array<DiffuserSize, 12> kRx50Sizes{{{"300/8", 0.3},
                                                   {"400/16", 0.4},
                                                   {"500/16", 0.5},
                                                   {"600/16", 0.6},
                                                   {"625/16", 0.625},
                                                   {"500/24", 0.5},
                                                   {"600/24", 0.6},
                                                   {"625/24", 0.625},
                                                   {"600/48", 0.6},
                                                   {"625/54", 0.625},
                                                   {"800/72", 0.8},
                                                   {"825/72", 0.825}}};
constexpr std::array<DiffuserSize, 12> kRx60Sizes{{{"310K", 0.308},
                                                   {"310R", 0.31},
                                                   {"400K", 0.398},
                                                   {"400R", 0.4},
                                                   {"500K", 0.498},
                                                   {"500R", 0.5},
                                                   {"600K", 0.598},
                                                   {"600R", 0.6},
                                                   {"625K", 0.623},
                                                   {"625R", 0.625},
                                                   {"800K", 0.798},
                                                   {"800R", 0.8}}};
// The VAV diffuser's three connection sizes share one 600 mm face.
constexpr std::array<DiffuserSize, 3> kRx70Sizes{{{"160", 0.6}, {"200", 0.6}, {"250", 0.6}}};

constexpr DiffuserOptions kNoOptions{};
constexpr DiffuserOptions kCq10Options{{true, false, true, true, false}, false, false, kRegisterJ1};
constexpr DiffuserOptions kRx10Options{
    {false, true, false, false, true}, false, false, kRegisterJ2};
constexpr DiffuserOptions kCcOptions{{}, true, true, std::nullopt};
constexpr DiffuserOptions kRx30Options{{}, true, false, std::nullopt};

constexpr std::array<DiffuserModel, kDiffuserModelCount> kModels{{
    {"CQ-10 SQUARE DIFFUSER", "CQ-10", "TForm25", DiffuserJetFamily::wallJet, true, "Graphic15",
     25.0, kCq10Sizes, kCq10Options},
    {"RX-10 ROUND DIFFUSER", "RX-10", "TForm24", DiffuserJetFamily::wallJet, true, "Graphic14",
     25.0, kRx10Sizes, kRx10Options},
    {"RX-20 SWIRL DIFFUSER", "RX-20", "TForm12", DiffuserJetFamily::table, false, "Graphic10", 25.0,
     kRx20Sizes, kNoOptions},
    {"RX-20 CC SWIRL DIFFUSER", "RX-20 CC", "TForm22", DiffuserJetFamily::regression, true,
     "Graphic35", 25.0, kRx20CcSizes, kCcOptions},
    {"RX-30 SWIRL DIFFUSER", "RX-30", "TForm23", DiffuserJetFamily::wallJet, true, "Graphic33",
     25.0, kRx30Sizes, kRx30Options},
    {"RX-30 CC SWIRL DIFFUSER", "RX-30 CC", "TForm21", DiffuserJetFamily::regression, true,
     "Graphic36", 25.0, kRx30CcSizes, kCcOptions},
    {"RX-40 SWIRL DIFFUSER", "RX-40", "TForm12", DiffuserJetFamily::table, false, "Graphic11", 25.0,
     kRx40Sizes, kNoOptions},
    {"RX-50 SWIRL DIFFUSER", "RX-50", "TForm12", DiffuserJetFamily::table, false, "Graphic12", 25.0,
     kRx50Sizes, kNoOptions},
    {"RX-60 SWIRL DIFFUSER", "RX-60", "TForm12", DiffuserJetFamily::table, false, "Graphic13", 25.0,
     kRx60Sizes, kNoOptions},
    {"RX-70 VAV DIFFUSER", "RX-70", "TForm20", DiffuserJetFamily::regression, true, "Graphic37",
     20.0, kRx70Sizes, kNoOptions},
}};

// Air flow ranges of the CC models per size, l/s, in list order.
constexpr std::array<FlowRange, 2> kRx20CcRanges{{{33.0, 140.0}, {64.0, 170.0}}};
constexpr std::array<FlowRange, 4> kRx30CcRanges{
    {{28.0, 69.0}, {42.0, 97.0}, {56.0, 125.0}, {84.0, 180.0}}};

// The RX-70 characteristic Qmax = c exp(-0.25 a r) + b per size.
struct Rx70Curve {
    double a;
    double b;
    double c;
};
constexpr std::array<Rx70Curve, 3> kRx70Curves{{{0.19222288, 0.086035535, -0.18884756},
                                                {0.20975716, 0.098990455, -0.21071309},
                                                {0.090369470, 0.13315812, -0.15994538}}};

} // namespace

std::span<const DiffuserModel> diffuserModels() {
    return kModels;
}

const DiffuserModel& diffuserModel(int type) {
    return engine::catalogueEntry(kModels, type);
}

const DiffuserSize& diffuserSize(int type, int size) {
    return engine::catalogueEntry(diffuserModel(type).sizes, size);
}

std::vector<std::string> diffuserTypeItems() {
    return engine::catalogueItems(kModels);
}

std::vector<std::string> diffuserSizeItems(int type) {
    return engine::catalogueItems(diffuserModel(type).sizes);
}

std::string diffuserDesignation(int type, int size) {
    return std::string(diffuserModel(type).code) + " " + std::string(diffuserSize(type, size).item);
}

std::string pictureFileName(int type, int logicalDpiX) {
    return std::string(diffuserModel(type).picture) + (logicalDpiX < 120 ? "_96.jpg" : "_120.jpg");
}

double faceDimension(int type, int size) {
    return diffuserSize(type, size).faceDimension;
}

int regulationSliderMaximum(int type) {
    return static_cast<int>(kFullRegulation - diffuserModel(type).leastRegulation);
}

double workingRegulation(int type, double storedRegulation) {
    const double least = diffuserModel(type).leastRegulation;
    if (storedRegulation > kFullRegulation) {
        return kFullRegulation;
    }
    // Below the range, and a value that is no number at all, take the least.
    return storedRegulation >= least ? storedRegulation : least;
}

int regulationSliderPosition(int type, double regulation) {
    const double position = kFullRegulation - std::ceil(workingRegulation(type, regulation));
    return std::clamp(static_cast<int>(position), 0, regulationSliderMaximum(type));
}

int workingRegister(int type, int storedRegister) {
    const DiffuserOptions& options = diffuserModel(type).options;
    if (model::isCatalogueIndex(storedRegister, kRegisterCount) &&
        options.registers[static_cast<std::size_t>(storedRegister)]) {
        return storedRegister;
    }
    return options.forcedRegister.value_or(storedRegister);
}

std::optional<FlowRange> ccFlowRange(int type, int size) {
    if (type == kRx20Cc) {
        return engine::catalogueEntry(kRx20CcRanges, size);
    }
    if (type == kRx30Cc) {
        return engine::catalogueEntry(kRx30CcRanges, size);
    }
    return std::nullopt;
}

double rx70MaximumFlow(int size, double regulation) {
    const Rx70Curve& k = engine::catalogueEntry(kRx70Curves, size);
    return k.c * std::exp(-0.25 * k.a * regulation) + k.b;
}

FlowRange rx70FlowRange(int size, double regulation) {
    const double qmax = rx70MaximumFlow(size, workingRegulation(kRx70, regulation)) * 1000.0;
    return {kRx70LeastFlowShare * qmax, qmax};
}

std::vector<model::StoredIndex> diffuserStoredIndices(const model::DiffuserBlock& block) {
    return {
        {"diffuser type", block.type, kDiffuserModelCount},
        {"diffuser size", block.size, diffuserModel(block.type).sizes.size()},
        {"diffuser register", block.registerType, kRegisterCount},
        {"diffuser plenum box entry", block.plenumEntry, 2},
        {"diffuser plenum box sound insulation", block.plenumInsulation, 2},
    };
}

} // namespace orx::diffusers
