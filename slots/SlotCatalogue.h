#pragma once

#include "model/CatalogueIndex.h"
#include "model/DesignState.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orx::slots {

// Indices of the "Diffuser type" list; index = the stored slot `type`.
inline constexpr int kSl10 = 0;
inline constexpr int kSl20 = 1;
inline constexpr int kSl30 = 2;
inline constexpr int kSl40 = 3;
inline constexpr int kSl50 = 4;
inline constexpr std::size_t kSlotModelCount = 5;

// The most slots a diffuser has; the stored slot count is the index of the
// "Number of slots" list, 0 = /1 ... 3 = /4.
inline constexpr int kMostSlots = 4;

struct SlotModel {
    std::string_view code;         // "SL-40"
    std::string_view item;         // "SL-40   SLOT DIFFUSER"
    int slotCounts = 1;            // entries of the "Number of slots" list
    std::string_view resultWindow; // object name of the model's result window
    std::string_view picture;      // base name of the product picture, "Graphic38"
    // Width of the diffuser face across the slots by slot count (/1 .. /4),
    // m; 0 for a count the model does not have.
    std::array<double, kMostSlots> faceWidths{};
    // The other dimension of the face section the drawings use, m.
    double faceDepth = 0.0;
};

// The catalogue in list order.
std::span<const SlotModel> slotModels();
// The model a stored type selects (the first for an index outside the list,
// as the page shows it).
const SlotModel& slotModel(int type);
// SL-40 and SL-50: the large ceiling diffusers with their own supply modes.
bool isLargeModel(int type);

std::vector<std::string> slotTypeItems();
// "SL-40/1" ... "SL-40/4"; "SL-30/1" only.
std::vector<std::string> slotCountItems(int type);

// Supply modes of SL-10, SL-20 and SL-30 (index = the stored `supply`).
inline constexpr int kOneSided = 0;
inline constexpr int kTwoSided = 1;
inline constexpr int kAlternateSided = 2;
inline constexpr int kTwoThirdsOneThird = 3;
inline constexpr int kCoolingWall = 4;
inline constexpr int kHeatingVertical = 5;
inline constexpr int kHeatingTwoSided = 6;
inline constexpr int kHeatingAlternateSided = 7;
inline constexpr int kHeatingWall = 8;
// Supply modes of SL-40 and SL-50 that differ from those above.
inline constexpr int kAsymmetrical = 3;
inline constexpr int kLargeHeatingVertical = 4;

// The items of the "Supply" list of a model.
std::span<const std::string_view> supplyModeItems(int type);

// A supply mode of the model blows along a wall (SL-10, SL-20, SL-30 modes
// 4 and 8); every other mode, and every mode of SL-40 and SL-50, is a
// ceiling mode.
bool isWallMode(int type, int supply);
// A heating mode (SL-10, SL-20, SL-30 modes 5 to 8; SL-40, SL-50 mode 4).
bool isHeatingMode(int type, int supply);
// Two-sided supply, which needs an even slot count (SL-10, SL-20 modes 1 and
// 6; SL-40, SL-50 mode 1).
bool needsEvenSlots(int type, int supply);
// Asymmetrical supply of SL-40 and SL-50, which needs three or four slots.
bool isAsymmetricalMode(int type, int supply);

// The slot count (list index) a supply mode works with: two-sided supply
// moves /1 to /2 and /3 to /4, asymmetrical supply /1 and /2 to /3.
int coupledSlotIndex(int type, int supply, int slotIndex);

// The items of the jet-side list beside the supply mode: "Left"/"Right" for
// one-sided supply; for SL-40 and SL-50 "1-1" (2 slots) or "2-2" (4 slots)
// for two-sided supply and "1-2"/"2-1" for asymmetrical supply; none for the
// other modes.
std::vector<std::string_view> jetSideItems(int type, int supply, int slotIndex);

// The selection a slot design computes with: the stored indices as their
// lists show them (an index outside its list selects the first entry) and
// the slot count as the supply mode couples it. The page shows the same
// selection; the stored values are left as they are until the user changes
// them, so a project opened and saved comes back unchanged.
struct SlotSelection {
    int type = 0;
    int slotIndex = 0; // 0 = /1
    int slots = 1;     // number of slots, 1..4
    int supply = 0;
    int jetSide = 0;
};
SlotSelection slotSelection(const model::SlotDiffuserBlock& slot);

// "SL-40/3": the diffuser as the Results page names it.
std::string slotDesignation(const SlotSelection& selection);

// Width of the face across the slots of a selection, m, from the table of
// face widths; the drawings read it, nothing stores it.
double faceWidth(const SlotSelection& selection);

// Diffuser length limits, m. The small models are cut to length in steps of
// 0.1 m from 0.5 m up to the space width less 0.2 m; SL-40 and SL-50 come in
// any length from 0.2 to 2.0 m.
double minimumLength(int type);
double maximumLength(int type, double spaceWidth);
// The length below which the length rule refuses a value: the minimum
// itself for the small models, 0.19999 for SL-40 and SL-50.
double leastAcceptedLength(int type);
// The length above which the length rule refuses a value. The small models'
// maximum is computed in single precision; a length typed as that maximum
// (3.1 in a 3.3 m wide space, whose single-precision maximum is 3.0999999)
// is accepted.
double mostAcceptedLength(int type, double spaceWidth);
// A small model's length within its limits is cut to the nearest step of
// the series 0.5, 0.6, ... up to the maximum (of two equally near steps the
// shorter); SL-40 and SL-50 keep the length as given.
double seriesLength(int type, double length, double spaceWidth);

// The saved list indices of the slot family with the sizes of their lists.
std::vector<model::StoredIndex> slotStoredIndices(const model::SlotDiffuserBlock& slot);

} // namespace orx::slots
