#pragma once

#include "model/CatalogueIndex.h"
#include "model/DesignState.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orx::diffusers {

// Indices of the "Diffuser type" list; index = the stored diffuser `type`.
inline constexpr int kCq10 = 0;
inline constexpr int kRx10 = 1;
inline constexpr int kRx20 = 2;
inline constexpr int kRx20Cc = 3;
inline constexpr int kRx30 = 4;
inline constexpr int kRx30Cc = 5;
inline constexpr int kRx40 = 6;
inline constexpr int kRx50 = 7;
inline constexpr int kRx60 = 8;
inline constexpr int kRx70 = 9;
inline constexpr std::size_t kDiffuserModelCount = 10;

// The model the list shows when the page is built.
inline constexpr int kDefaultDiffuserType = kRx20;

// Registers fitted in the plenum box; index = the stored `registerType`.
inline constexpr int kRegisterE1 = 0;
inline constexpr int kRegisterE2 = 1;
inline constexpr int kRegisterF1 = 2;
inline constexpr int kRegisterJ1 = 3;
inline constexpr int kRegisterJ2 = 4;
inline constexpr std::size_t kRegisterCount = 5;
inline constexpr std::array<std::string_view, kRegisterCount> kRegisterNames{"E1", "E2", "F1", "J1",
                                                                             "J2"};

// Plenum box entry; index = the stored `plenumEntry`.
inline constexpr int kTopEntry = 0;
inline constexpr int kSideEntry = 1;

// How a model's jets are computed, which decides its result window.
enum class DiffuserJetFamily {
    wallJet,    // CQ-10, RX-10, RX-30
    regression, // RX-20 CC, RX-30 CC, RX-70
    table,      // RX-20, RX-40, RX-50, RX-60
};

// One entry of a size list and the dimension of the diffuser face, m.
struct DiffuserSize {
    std::string_view item; // "600D"
    double faceDimension = 0.0;
};

// Which plenum options a model offers, and the register it takes when it is
// chosen (nothing: the stored register is kept).
struct DiffuserOptions {
    std::array<bool, kRegisterCount> registers{};
    bool entry = false;
    bool insulation = false;
    std::optional<int> forcedRegister;
};

struct DiffuserModel {
    std::string_view item;         // "RX-30 CC SWIRL DIFFUSER"
    std::string_view code;         // "RX-30 CC"
    std::string_view resultWindow; // "TForm21"
    DiffuserJetFamily family;
    bool hasChart = false;
    std::string_view picture;      // base name of the model picture, "Graphic36"
    double leastRegulation = 25.0; // percent; the most is always 100 %
    std::span<const DiffuserSize> sizes;
    DiffuserOptions options;
};

// The catalogue in list order.
std::span<const DiffuserModel> diffuserModels();

// The model a stored type selects and the size a stored size index selects
// within its list (the first entry for an index outside, as the page shows).
const DiffuserModel& diffuserModel(int type);
const DiffuserSize& diffuserSize(int type, int size);

// The items of the two lists of the page.
std::vector<std::string> diffuserTypeItems();
std::vector<std::string> diffuserSizeItems(int type);

// The selected diffuser as results name it: "RX-30 CC 400".
std::string diffuserDesignation(int type, int size);

// The model picture for a screen of so many pixels per logical inch
// horizontally: "Graphic36_96.jpg" below 120, "Graphic36_120.jpg" from 120 on.
std::string pictureFileName(int type, int logicalDpiX);

// The face dimension of (model, size), m. It is derived every time it is
// needed and never stored, so neither a file nor a model change can leave a
// stale one.
double faceDimension(int type, int size);

// Regulation. The slider runs from 0 to 100 - the model's least regulation
// (75, or 80 for the RX-70), the regulation being 100 - position.
inline constexpr double kFullRegulation = 100.0;
int regulationSliderMaximum(int type);

// The regulation a model works with: the stored value limited to the model's
// range. The page shows it and every calculation uses it; the stored value
// is left as it is until the user moves the slider or changes the model, so
// a project opened and saved again comes back unchanged.
double workingRegulation(int type, double storedRegulation);

// Where the slider stands for a regulation: 100 - ceil(regulation), within
// the slider's range.
int regulationSliderPosition(int type, double regulation);

// The register a model works with: the stored one where the model offers it,
// else the register the model forces (a project may hold a register of
// another model); for a model without registers the stored one, unused.
int workingRegister(int type, int storedRegister);

// The air flow per diffuser a model and size accept, l/s (both ends
// included); nothing where the size has no fixed range.
struct FlowRange {
    double lower = 0.0;
    double upper = 0.0;
};
std::optional<FlowRange> ccFlowRange(int type, int size);

// The RX-70 VAV diffuser: the largest air flow at a regulation r (percent),
// Qmax = c exp(-0.25 a r) + b in m3/s, and the flow range 0.3 .. 1.0 Qmax it
// accepts, in l/s.
double rx70MaximumFlow(int size, double regulation);
FlowRange rx70FlowRange(int size, double regulation);
inline constexpr double kRx70LeastFlowShare = 0.3;

// The saved list and option indices of the diffuser block with the sizes of
// their lists, for Open Project.
std::vector<model::StoredIndex> diffuserStoredIndices(const model::DiffuserBlock& block);

} // namespace orx::diffusers
