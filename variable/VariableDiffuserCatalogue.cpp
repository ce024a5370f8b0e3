#include "variable/VariableDiffuserCatalogue.h"

#include "engine/CatalogueTable.h"
#include "model/CatalogueIndex.h"

namespace orx::variable {

namespace {

constexpr std::array<VariableDiffuserModel, kModelCount> kModels{{
    {"RX-80", "RX80", "RX-80   VARIABLE SWIRL DIFFUSER"},
    {"RX-80TR", "RX80", "RX-80TR   VARIABLE SWIRL DIFFUSER"},
}};

} // namespace

std::span<const VariableDiffuserModel, kModelCount> variableDiffuserModels() {
    return kModels;
}

const VariableDiffuserModel& variableDiffuserModel(int type) {
    return engine::catalogueEntry(kModels, type);
}

std::size_t sizeIndex(int size) {
    return model::catalogueIndex(size, kSizeCount);
}

int nominalSize(int size) {
    return kNominalSizes[sizeIndex(size)];
}

double effectiveArea(int size) {
    return kEffectiveAreas[sizeIndex(size)];
}

std::string variableDiffuserDesignation(int type, int size) {
    return std::string(variableDiffuserModel(type).code) + " " + std::to_string(nominalSize(size));
}

std::string groupTable(int size, int group) {
    return std::string(kModels[kRx80].tableCode) + std::to_string(nominalSize(size)) + "_" +
           std::to_string(group);
}

double effectiveVelocity(double Vol, int size) {
    return Vol * 0.001 / effectiveArea(size);
}

} // namespace orx::variable
