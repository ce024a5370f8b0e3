#include "grilles/GrilleCatalogue.h"

#include "engine/CatalogueTable.h"

#include <array>
#include <vector>

namespace orx::grilles {

namespace {

// Effective supply area. A grille face of B x Hg has a frame of 12.5 mm on
// every side; of the blade core (B - 25 mm) x (Hg - 25 mm) the model's
// free-area percentage is open, and the catalogue quotes the result to the
// nearest 0.001 m2:
//
//     Aeff = round_0.001( p / 100 x (B - 0.025) x (Hg - 0.025) )
//
// With p = 75 % for the GA-10 this gives the published rows 225 x 75 ->
// 0.008, 425 x 75 -> 0.015, 825 x 75 -> 0.030, 1225 x 75 -> 0.045,
// 225 x 125 -> 0.015, 425 x 125 -> 0.030 and 825 x 125 -> 0.060 exactly, and
// the frame makes the open share of the face grow with the height (and the
// length) of the grille. Double-deflection models (a second blade row behind
// the first) and the steel and spiro-duct models with their thicker blades
// are a few percent more closed; the TR models lose another 40 % of the core
// to the turning section behind the blades (p = 45 %: 425 x 175 -> 0.027).
constexpr std::array<GrilleModel, kGrilleModelCount> kModels{{
    {"GA-10", "ALUMINIUM GRILLE", "GA-10", SizeList::A, 75},
    {"GA-20", "ALUMINIUM GRILLE", "GA-20", SizeList::A, 70},
    {"GA-30", "ALUMINIUM GRILLE", "GA-30", SizeList::A, 78},
    {"GA-40", "ALUMINIUM GRILLE", "GA-40", SizeList::A, 74},
    {"GA-50", "ALUMINIUM GRILLE", "GA-50", SizeList::B, 75},
    {"GA-60", "ALUMINIUM GRILLE", "GA-60", SizeList::B, 70},
    {"GA-70", "ALUMINIUM GRILLE", "GA-70", SizeList::B, 78},
    {"GA-80", "ALUMINIUM GRILLE", "GA-80", SizeList::B, 74},
    {"GA-80/TR", "ALUMINIUM GRILLE", "GA-80", SizeList::TR, 45},
    {"GS-10", "STEEL GRILLE", "GS-10", SizeList::AWithout75, 72},
    {"GS-20", "STEEL GRILLE", "GS-20", SizeList::A, 68},
    {"GS-30", "STEEL GRILLE", "GS-30", SizeList::B, 72},
    {"GS-40", "STEEL GRILLE", "GS-40", SizeList::B, 68},
    {"GS-50", "STEEL GRILLE", "GS-50", SizeList::A, 75},
    {"GS-60", "STEEL GRILLE", "GS-60", SizeList::A, 70},
    {"GS-70", "STEEL GRILLE", "GS-70", SizeList::B, 75},
    {"GS-80", "STEEL GRILLE", "GS-80", SizeList::B, 70},
    {"GS-80/TR", "STEEL GRILLE", "GS-80", SizeList::TR, 45},
    {"GD-10", "SPIRO DUCT GRILLE", "GD-10", SizeList::A, 70},
    {"GD-20", "SPIRO DUCT GRILLE", "GD-20", SizeList::A, 66},
    {"GD-30", "SPIRO DUCT GRILLE", "GD-30", SizeList::A, 72},
    {"GD-40", "SPIRO DUCT GRILLE", "GD-40", SizeList::A, 68},
}};

constexpr int kFrameMm = 25; // both sides together

struct Row {
    int heightMm;
    std::vector<int> lengthsMm;
};

std::vector<GrilleSize> listOf(const std::vector<Row>& rows) {
    std::vector<GrilleSize> list;
    for (const Row& row : rows) {
        for (int length : row.lengthsMm) {
            list.push_back({length, row.heightMm});
        }
    }
    return list;
}

std::vector<int> stepsOf100(int first, int last) {
    std::vector<int> lengths;
    for (int length = first; length <= last; length += 100) {
        lengths.push_back(length);
    }
    return lengths;
}

// The series 150, 200, ..., 500, 600, ..., 1200 from its `first` entry on.
std::vector<int> metricSeriesFrom(int first) {
    static const std::vector<int> series{150, 200, 250, 300, 350,  400,  450, 500,
                                         600, 700, 800, 900, 1000, 1100, 1200};
    std::vector<int> lengths;
    for (int length : series) {
        if (length >= first) {
            lengths.push_back(length);
        }
    }
    return lengths;
}

const std::vector<int> kSeriesA{225, 325, 425, 525, 625, 825, 1025, 1225};

std::vector<int> seriesAFrom(int first) {
    std::vector<int> lengths;
    for (int length : kSeriesA) {
        if (length >= first) {
            lengths.push_back(length);
        }
    }
    return lengths;
}

std::vector<Row> rowsA(bool with75) {
    std::vector<Row> rows;
    if (with75) {
        rows.push_back({75, kSeriesA});
    }
    rows.push_back({125, kSeriesA});
    rows.push_back({225, seriesAFrom(325)});
    rows.push_back({325, seriesAFrom(425)});
    rows.push_back({425, seriesAFrom(625)});
    rows.push_back({525, seriesAFrom(1025)});
    return rows;
}

std::vector<Row> rowsB() {
    return {
        {75, stepsOf100(225, 1225)},  {100, metricSeriesFrom(150)}, {125, stepsOf100(225, 1225)},
        {150, metricSeriesFrom(150)}, {175, stepsOf100(225, 1225)}, {200, metricSeriesFrom(200)},
        {225, stepsOf100(225, 1225)}, {250, metricSeriesFrom(250)}, {300, metricSeriesFrom(300)},
        {325, stepsOf100(325, 1225)}, {350, metricSeriesFrom(350)}, {400, metricSeriesFrom(400)},
        {425, stepsOf100(425, 1225)}, {500, metricSeriesFrom(500)}, {525, stepsOf100(525, 1225)},
    };
}

std::vector<Row> rowsTr() {
    return {
        {175, stepsOf100(425, 1225)}, {225, stepsOf100(425, 1225)}, {325, stepsOf100(425, 1225)},
        {425, stepsOf100(425, 1225)}, {525, stepsOf100(525, 1225)},
    };
}

// Thousandths of a square metre, rounded half up, from whole millimetres and
// a whole percentage, in integers so that a half is a half.
int effectiveAreaThousandths(GrilleSize size, int freeAreaPercent) {
    const long long core = static_cast<long long>(size.lengthMm - kFrameMm) *
                           static_cast<long long>(size.heightMm - kFrameMm) * freeAreaPercent;
    // core is in units of 0.01 mm2; 0.001 m2 = 1000 mm2 = 100000 units.
    return static_cast<int>((core + 50000) / 100000);
}

} // namespace

std::span<const GrilleModel> grilleModels() {
    return kModels;
}

std::string modelItemText(const GrilleModel& model) {
    return std::string(model.code) + "   " + std::string(model.family);
}

std::span<const GrilleSize> sizes(SizeList list) {
    static const std::vector<GrilleSize> a = listOf(rowsA(true));
    static const std::vector<GrilleSize> aWithout75 = listOf(rowsA(false));
    static const std::vector<GrilleSize> b = listOf(rowsB());
    static const std::vector<GrilleSize> tr = listOf(rowsTr());
    switch (list) {
    case SizeList::A:
        return a;
    case SizeList::AWithout75:
        return aWithout75;
    case SizeList::B:
        return b;
    case SizeList::TR:
        return tr;
    }
    return a;
}

namespace {
std::string sizeText(std::string_view code, GrilleSize size) {
    return std::string(code) + " " + std::to_string(size.lengthMm) + "  x  " +
           std::to_string(size.heightMm);
}
} // namespace

std::string sizeItemText(const GrilleModel& model, GrilleSize size) {
    return sizeText(model.sizeCode, size);
}

std::string grilleDesignation(int type, int size) {
    return sizeText(grilleModel(type).code, grilleSize(type, size));
}

bool isTrModel(int type) {
    return grilleModel(type).sizeList == SizeList::TR;
}

const GrilleModel& grilleModel(int type) {
    return engine::catalogueEntry(kModels, type);
}

GrilleSize grilleSize(int type, int size) {
    return engine::catalogueEntry(sizes(grilleModel(type).sizeList), size);
}

GrilleDimensions grilleDimensions(int type, int size) {
    const GrilleModel& model = grilleModel(type);
    const GrilleSize face = grilleSize(type, size);
    return {face.lengthMm * 0.001, face.heightMm * 0.001,
            effectiveAreaThousandths(face, model.freeAreaPercent) * 0.001};
}

} // namespace orx::grilles
