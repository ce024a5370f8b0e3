#include "slots/SlotCatalogue.h"

#include "engine/CatalogueTable.h"

#include <cmath>

namespace orx::slots {

namespace {

constexpr std::array<SlotModel, kSlotModelCount> kModels{{
    {"SL-10",
     "SL-10   SLOT DIFFUSER",
     4,
     "TForm30",
     "Graphic22",
     {0.037, 0.071, 0.105, 0.139},
     0.041},
    {"SL-20",
     "SL-20   SLOT DIFFUSER",
     4,
     "TForm30",
     "Graphic23",
     {0.048, 0.092, 0.137, 0.182},
     0.053},
    {"SL-30", "SL-30   SLOT DIFFUSER", 1, "TForm30", "Graphic24", {0.030, 0.0, 0.0, 0.0}, 0.058},
    {"SL-40",
     "SL-40   SLOT DIFFUSER",
     4,
     "TForm17",
     "Graphic38",
     {0.045, 0.078, 0.111, 0.144},
     0.043},
    {"SL-50",
     "SL-50   SLOT DIFFUSER",
     4,
     "TForm18",
     "Graphic38",
     {0.057, 0.101, 0.146, 0.191},
     0.043},
}};

constexpr std::array<std::string_view, 9> kSmallModelModes{
    "Cooling - One sided (horizontal)",
    "Cooling - Two sided (horizontal)",
    "Cooling - Alternate sided (horizontal)",
    "Cooling - 2/3 left + 1/3 right (horizontal)",
    "Cooling - Wall",
    "Heating - Vertical (90°)",
    "Heating - Two sided (60°)",
    "Heating - Alternate sided (60°)",
    "Heating - Wall",
};

constexpr std::array<std::string_view, 5> kLargeModelModes{
    "Cooling - One sided (horizontal)",
    "Cooling - Two sided (horizontal)",
    "Cooling - Alternate sided (horizontal)",
    "Cooling - Asymmetrical (horizontal)",
    "Heating - Vertical (90°)",
};

constexpr double kSmallLeastLength = 0.5;
constexpr double kLargeLeastLength = 0.2;
constexpr double kLargeMostLength = 2.0;
// The small models' series step and the margin a typed length may lie off
// a limit or a step and still count as on it.
constexpr double kLengthStep = 0.1;
constexpr double kLengthMargin = 0.00001;
// Gap kept between the end of a small diffuser and the walls, m.
constexpr double kSmallEndGap = 0.2;

} // namespace

std::span<const SlotModel> slotModels() {
    return kModels;
}

const SlotModel& slotModel(int type) {
    return engine::catalogueEntry(kModels, type);
}

bool isLargeModel(int type) {
    const std::size_t index = model::catalogueIndex(type, kModels.size());
    return index == kSl40 || index == kSl50;
}

std::vector<std::string> slotTypeItems() {
    return engine::catalogueItems(kModels);
}

std::vector<std::string> slotCountItems(int type) {
    const SlotModel& model = slotModel(type);
    std::vector<std::string> items;
    for (int slots = 1; slots <= model.slotCounts; ++slots) {
        items.push_back(std::string(model.code) + "/" + std::to_string(slots));
    }
    return items;
}

std::span<const std::string_view> supplyModeItems(int type) {
    if (isLargeModel(type)) {
        return kLargeModelModes;
    }
    return kSmallModelModes;
}

bool isWallMode(int type, int supply) {
    return !isLargeModel(type) && (supply == kCoolingWall || supply == kHeatingWall);
}

bool isHeatingMode(int type, int supply) {
    return isLargeModel(type) ? supply == kLargeHeatingVertical : supply >= kHeatingVertical;
}

bool needsEvenSlots(int type, int supply) {
    const std::size_t index = model::catalogueIndex(type, kModels.size());
    if (index == kSl40 || index == kSl50) {
        return supply == kTwoSided;
    }
    // SL-30 has one slot only: its two-sided modes are refused by Calculate.
    return (index == kSl10 || index == kSl20) &&
           (supply == kTwoSided || supply == kHeatingTwoSided);
}

bool isAsymmetricalMode(int type, int supply) {
    return isLargeModel(type) && supply == kAsymmetrical;
}

int coupledSlotIndex(int type, int supply, int slotIndex) {
    if (needsEvenSlots(type, supply) && slotIndex % 2 == 0) {
        return slotIndex + 1;
    }
    if (isAsymmetricalMode(type, supply) && slotIndex < 2) {
        return 2;
    }
    return slotIndex;
}

std::vector<std::string_view> jetSideItems(int type, int supply, int slotIndex) {
    if (supply == kOneSided) {
        return {"Left", "Right"};
    }
    if (isLargeModel(type) && supply == kTwoSided) {
        return {coupledSlotIndex(type, supply, slotIndex) == 1 ? "1-1" : "2-2"};
    }
    if (isAsymmetricalMode(type, supply)) {
        return {"1-2", "2-1"};
    }
    return {};
}

SlotSelection slotSelection(const model::SlotDiffuserBlock& slot) {
    SlotSelection selection;
    selection.type = static_cast<int>(model::catalogueIndex(slot.type, kModels.size()));
    const SlotModel& model = kModels[static_cast<std::size_t>(selection.type)];
    selection.supply = static_cast<int>(
        model::catalogueIndex(slot.supply, supplyModeItems(selection.type).size()));
    selection.slotIndex =
        coupledSlotIndex(selection.type, selection.supply,
                         static_cast<int>(model::catalogueIndex(
                             slot.slotCount, static_cast<std::size_t>(model.slotCounts))));
    selection.slots = selection.slotIndex + 1;
    const std::size_t sides =
        jetSideItems(selection.type, selection.supply, selection.slotIndex).size();
    selection.jetSide = static_cast<int>(model::catalogueIndex(slot.jetSide, sides));
    return selection;
}

std::string slotDesignation(const SlotSelection& selection) {
    return std::string(slotModel(selection.type).code) + "/" + std::to_string(selection.slots);
}

double faceWidth(const SlotSelection& selection) {
    return slotModel(selection.type)
        .faceWidths[model::catalogueIndex(selection.slotIndex,
                                          static_cast<std::size_t>(kMostSlots))];
}

double minimumLength(int type) {
    return isLargeModel(type) ? kLargeLeastLength : kSmallLeastLength;
}

double maximumLength(int type, double spaceWidth) {
    if (isLargeModel(type)) {
        return kLargeMostLength;
    }
    return static_cast<float>(spaceWidth - kSmallEndGap);
}

double leastAcceptedLength(int type) {
    return isLargeModel(type) ? kLargeLeastLength - kLengthMargin : kSmallLeastLength;
}

double mostAcceptedLength(int type, double spaceWidth) {
    return isLargeModel(type) ? kLargeMostLength : maximumLength(type, spaceWidth) + kLengthMargin;
}

double seriesLength(int type, double length, double spaceWidth) {
    if (isLargeModel(type) || !std::isfinite(length) || length < kSmallLeastLength) {
        return length;
    }
    const double most = mostAcceptedLength(type, spaceWidth);
    if (length > most) {
        return length;
    }
    // Steps are whole tenths from 0.5 m; compare the two steps around the
    // length, the shorter winning a tie.
    const double below = std::floor((length - kSmallLeastLength) / kLengthStep + kLengthMargin);
    const double lower = kSmallLeastLength + below * kLengthStep;
    const double upper = kSmallLeastLength + (below + 1.0) * kLengthStep;
    const double lowerStep = std::round(lower * 10.0) / 10.0;
    const double upperStep = std::round(upper * 10.0) / 10.0;
    if (upperStep <= most && upperStep - length < length - lowerStep - kLengthMargin) {
        return upperStep;
    }
    return lowerStep;
}

std::vector<model::StoredIndex> slotStoredIndices(const model::SlotDiffuserBlock& slot) {
    return {
        {"slot diffuser type", slot.type, kSlotModelCount},
        {"slot count", slot.slotCount, static_cast<std::size_t>(slotModel(slot.type).slotCounts)},
        {"slot supply", slot.supply, supplyModeItems(slot.type).size()},
    };
}

} // namespace orx::slots
