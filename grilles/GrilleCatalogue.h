#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace orx::grilles {

// Face dimensions of one catalogue size, in whole millimetres as the size
// lists give them.
struct GrilleSize {
    int lengthMm = 0; // B, horizontal
    int heightMm = 0; // Hg, vertical
};

enum class SizeList { A, AWithout75, B, TR };

struct GrilleModel {
    std::string_view code;     // "GA-10"
    std::string_view family;   // "ALUMINIUM GRILLE"
    std::string_view sizeCode; // code on the size items: the base model for TR models
    SizeList sizeList;
    int freeAreaPercent; // share of the blade core that is open, see GrilleCatalogue.cpp
};

inline constexpr std::size_t kGrilleModelCount = 22;
inline constexpr int kGa30 = 2;
inline constexpr int kGa40 = 3;

// The catalogue in list order; index = the stored grille `type`.
std::span<const GrilleModel> grilleModels();

// "GA-10   ALUMINIUM GRILLE"
std::string modelItemText(const GrilleModel& model);

// The sizes of a list in list order.
std::span<const GrilleSize> sizes(SizeList list);

// "GA-10 225  x  75"
std::string sizeItemText(const GrilleModel& model, GrilleSize size);

// The selected grille as the results name it: the model's own code and the
// size ("GA-80/TR 425  x  175", where the size list says "GA-80 ...").
std::string grilleDesignation(int type, int size);

// The GA-80/TR and GS-80/TR models, whose blade angle follows the supply
// air temperature.
bool isTrModel(int type);

// The working values of a selection. They are derived from (type, size)
// every time they are needed and never stored, so a project always computes
// with the catalogue's values.
struct GrilleDimensions {
    double B = 0.0;    // m
    double Hg = 0.0;   // m
    double Aeff = 0.0; // m2
};

// The model that a stored type selects (the first one for an index outside
// the catalogue, as the page shows it).
const GrilleModel& grilleModel(int type);
// The size that a stored size index selects within the model's list.
GrilleSize grilleSize(int type, int size);
GrilleDimensions grilleDimensions(int type, int size);

} // namespace orx::grilles
