#pragma once

#include "app/Families.h"
#include "engine/ProductData.h"
#include "forms/TerminalFamily.h"
#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/ResultWindowContent.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orx::app {

// The key that orders passing sizes of the same face area: the quieter or
// the one with the lower pressure drop first.
enum class SecondKey { soundPressure, pressureDrop };

// The --by value of a key ("lpa", "dpt"), and the key of one.
std::string_view secondKeyName(SecondKey key);
std::optional<SecondKey> secondKeyNamed(std::string_view name);

// One size of the selection: the design with that size through the
// Calculate checks of its page and, when they pass, through the figures of
// its result window, compared with the design criteria.
struct SizeEvaluation {
    forms::SizeChoice choice;
    int listOrder = 0; // position among the sizes tried
    // The first Calculate message the size fails; its figures are not
    // computed then.
    std::optional<std::string> checkFailure;
    results::KeyFigures figures;
    double permissibleVelocity = 0.0;   // vH1 of the design criteria, m/s
    double permissibleSoundLevel = 0.0; // LpA of the design criteria, dB(A)
    bool velocityExceeded = false;      // vH1 above the permissible, or not computed
    bool soundExceeded = false;         // LpA above the permissible, or not computed
    bool hasErrorLine = false;

    bool passes() const {
        return !checkFailure && !velocityExceeded && !soundExceeded && !hasErrorLine;
    }
};

// Why a size fails, in words ("vH1 = 0.40 m/s is above the permissible
// 0.20 m/s; ..."); empty for a size that passes.
std::string failureReason(const SizeEvaluation& evaluation, const model::NumberFormat& format);

struct SizeSelection {
    // Passing sizes first, smallest face area first, then by the second key
    // and the catalogue's order; then the failing sizes in the catalogue's
    // order.
    std::vector<SizeEvaluation> sizes;
    // The names and units of the family's own figures, the same for each
    // size (taken from the first size whose figures were computed).
    std::vector<results::KeyFigure> familyColumns;
    int passingCount = 0;
};

// Whether some size whose figures were computed has its velocity criterion
// held on the throw h1 (throwCriterion true) or on vH1 (false).
bool judgedBy(const SizeSelection& selection, bool throwCriterion);

// The line above the table: how many sizes pass, and the criteria they are
// held against ("3 of 35 sizes meet the design criteria: vH1 ≤ 0.25 m/s,
// LpA ≤ 35.0 dB(A).").
std::string criteriaSummary(const SizeSelection& selection, double permissibleVelocity,
                            double permissibleSoundLevel, const model::NumberFormat& format);

// Whether the family of a page offers the size selection: it lists its
// sizes.
bool offersSizeSelection(const FamilyDescriptor& family);

// Evaluates the design once per size of its model (or of every model of the
// family), everything else of the design kept, and ranks the sizes. The
// family must offer the selection.
SizeSelection selectSizes(const FamilyDescriptor& family, const model::DesignState& state,
                          const engine::ProductData& data, const model::NumberFormat& format,
                          bool allModels, SecondKey key);

// Orders evaluated sizes again by another second key.
void rankSizes(SizeSelection& selection, SecondKey key);

// The selection as a table, the same for the command line and the dialog:
// one row per size with its cells, a numeric cell keeping its value for
// sorting and for CSV.
struct SelectionCell {
    std::string text;            // the cell as shown ("-" for a missing figure)
    std::optional<double> value; // a number's value
    bool failing = false;        // the criterion this cell stands for is not met
};

struct SelectionTable {
    std::vector<std::string> headers;
    std::vector<bool> numeric;                    // per column: its cells are numbers (or missing)
    std::vector<std::vector<SelectionCell>> rows; // in the order of selection.sizes
};

SelectionTable selectionTable(const SizeSelection& selection, const model::NumberFormat& format);

// The table as aligned text in the user's number format: a header line,
// then one line per size; a number that fails its criterion is marked
// with "!".
std::string selectionText(const SizeSelection& selection, const model::NumberFormat& format);

// The table as CSV: a header row, full stops as decimal points, texts quoted
// where they need it.
std::string selectionCsv(const SizeSelection& selection);

} // namespace orx::app
