#pragma once

#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/Drawing.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace orx::results {

// What one result window puts on its printed page beyond the parts every
// report shares (title, logo, project data, space, design criteria).
struct ReportContent {
    Drawing chart;
    std::string placementHeading; // "Placement of grilles :"
    Drawing placementPlan;
    std::vector<std::string> placementLines; // the "Placement :" block
    std::vector<std::string> definitions;
    std::string terminalHeading; // "Grille :"
    std::vector<std::string> terminalLines;
    std::string resultsHeading; // "Calculation results for cooling :"
    std::vector<std::string> resultsLines;
};

// One text of the page. Positions and sizes are fractions of the printable
// page: x and widths of its width W, y of its height H; the font height (the
// height of a line of text) is a fraction of W, limited by `lineLimit` (a
// fraction of H) where lines follow each other at that spacing. A text wider
// than `maxWidth` (fraction of W, 0 for no limit) is drawn smaller to fit;
// the lines of one block (the same block number, 0 for none) are all drawn
// at the size that fits the widest of them.
struct ReportText {
    double x = 0.0;
    double y = 0.0; // top of the text
    double fontHeight = 0.0;
    double lineLimit = 0.0;
    double maxWidth = 0.0;
    bool bold = false;
    std::string text;
    int block = 0;
};

// A rectangle of the page in the same fractions (x of W, y of H).
struct ReportArea {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

// The page ready to be painted: texts, the logo's rectangle (its height
// follows from the bitmap, so only the top edge is fixed), and the two
// drawings with the areas they are fitted into, keeping their proportions.
struct ReportPage {
    std::vector<ReportText> texts;
    ReportArea logo; // bottom unused: the logo keeps the bitmap's proportions
    Drawing chart;
    ReportArea chartArea;
    Drawing placementPlan;
    ReportArea placementArea;

    // Every text in page order, for tests and text exports.
    std::vector<std::string> lines() const;
};

inline constexpr const char* kLogoFileName = "halvik logo.bmp";

// The fixed layout of the one-page report.
ReportPage layoutReport(const model::DesignState& state, const model::NumberFormat& format,
                        ReportContent content);

// The blocks every report shares, each line formatted with the design state.
std::vector<std::string> projectLines(const model::DesignState& state);
std::vector<std::string> spaceLines(const model::DesignState& state,
                                    const model::NumberFormat& format);
std::vector<std::string> designCriteriaLines(const model::DesignState& state,
                                             const model::NumberFormat& format);

// The lines of a Results text (each template after the first starts with a
// line feed), without the line feeds.
std::vector<std::string> splitLines(const std::string& text);

// The canvas a placement drawing is made on for the page: smaller than the
// view's image, so that its texts come out readable.
inline constexpr double kReportPlanWidth = 700.0;
inline constexpr double kReportPlanHeight = 480.0;

// A placement drawing made on that canvas, cut a margin to the right of and
// below its frame, so that the page fits the frame and not the empty canvas.
// A drawing with nothing on it is kept as it is.
Drawing cutToFrame(Drawing plan);

// The Definitions lines the page prints: those before the placement block
// (which the page prints as the placement lines), with the definitions of
// the placement distances after the air flow line (the one starting with
// airFlowLine).
std::vector<std::string> printedDefinitions(const std::string& definitionsText,
                                            std::initializer_list<std::string_view> distances,
                                            std::string_view airFlowLine = "Vol [");

// The heading of the results block: heating where the supply air is warmer
// than the room air, cooling otherwise.
std::string resultsHeading(const model::DesignState& state);

} // namespace orx::results
