#pragma once

#include "model/NumberFormat.h"
#include "placement/CeilingGrid.h"
#include "results/Drawing.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace orx::placement {

// A placement view draws either the plan of the space (length x width) or a
// wall elevation (wall length x space height).
enum class ViewKind { plan, wallElevation };

// The image of every placement view, in pixels.
inline constexpr double kViewImageWidth = 1016.0;
inline constexpr double kViewImageHeight = 696.0;

// Grid spacing in metres along an axis of `dimension` metres: 0.5 up to 5,
// 1 up to 10, 2 up to 35, 5 up to 70, 10 above (the height axis of a wall
// elevation keeps 5 above 35). Nothing (0) for a dimension that is not
// positive.
double gridStep(double dimension, bool elevationHeightAxis = false);

// The space fitted into the image: the outline's pixel rectangle and the grid
// steps of both axes. "first" is the horizontal dimension (length of a plan,
// wall length of an elevation), "second" the vertical one.
struct Frame {
    double imageWidth = 0.0;
    double imageHeight = 0.0;
    double first = 0.0;
    double second = 0.0;
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;
    double firstStep = 0.0;
    double secondStep = 0.0;

    double scale() const { return width / first; } // pixels per metre
};

// Both sizes are held against the image width, as the views always have; a
// space with a dimension that is not positive has no frame.
std::optional<Frame> fitFrame(double imageWidth, double imageHeight, double first, double second,
                              ViewKind kind);

// The grid count along an axis: lines at i * step for i = 1 .. the integer
// part of dimension / step, at most 1000.
int gridLines(double dimension, double step);

// The frame as a drawing: the outline, the grid and the axis labels ("%1.1f"
// with a 0.5 m step, "%1.0f" otherwise); a height label too wide for the
// margin left of the outline is moved to end just clear of it. Room coordinates run from the
// outline's lower left corner, x to the right and z upwards.
results::Drawing frameDrawing(const Frame& frame, const model::NumberFormat& format);

// The frame of a space fitted into the image as a drawing (fitFrame,
// frameDrawing); a space with a dimension that is not positive gives an empty
// drawing of the image's size.
results::Drawing framedDrawing(double imageWidth, double imageHeight, double first, double second,
                               ViewKind kind, const model::NumberFormat& format);

// The positions first + i * step, i = 0 .. count - 1, of terminals along a
// side of `side` metres: they end with the side, where they would stop
// ascending (a count or a step that a hand-edited project holds and the side
// cannot) and after `most` of them.
std::vector<double> positionsAlong(double first, double step, int count, double side,
                                   int most = std::numeric_limits<int>::max());

// The values under the drawing of a ceiling grid's placement view,
// "X1=%1.2f m" to "db=%1.2f m".
std::vector<std::string> ceilingGridPanel(const CeilingGrid& grid,
                                          const model::NumberFormat& format);

// The values under the drawing of a row of terminals along the broad side,
// "X3=%1.2fm", "X4=%1.2fm", "nb=%d" and "db=%1.2fm", then `more`.
std::vector<std::string> rowPanel(double X3, double X4, int nb, double db,
                                  const model::NumberFormat& format,
                                  const std::vector<std::string>& more = {});

// The text of a dimension or value in a drawing: templateText with its one
// number, in the user's number format.
std::string dimensionText(const char* templateText, double value,
                          const model::NumberFormat& format);

// A dimension line between two room points with end ticks and its text beside
// it; `textBelow` puts the text under (or, for a vertical line, to the right
// of) the line, `textGap` canvas pixels away from it.
void addDimension(results::Drawing& drawing, results::Point from, results::Point to,
                  const std::string& text, bool textBelow, double textGap = 3.0);

inline constexpr double kDimensionTextSize = 13.0;

// One terminal of a row along an axis: where it starts and where it ends, m.
struct Span {
    double from = 0.0;
    double to = 0.0;
};

// Terminal j (0-based) of a row of terminals `length` long with `gap`
// between their ends, the first starting at `start`.
Span spanInRow(double start, double length, double gap, int j);

// How many terminals of a row of `count`, terminal j at spanOf(j), are drawn
// along a side that ends at `end`: they end with the side, where they would
// stop ascending (a count or a step that a hand-edited project holds and the
// side cannot) and after `most` of them.
template <typename SpanOf>
int drawnCount(int count, double end, SpanOf spanOf, int most = std::numeric_limits<int>::max()) {
    const int last = std::min(count, most);
    int drawn = 0;
    while (drawn < last) {
        const Span span = spanOf(drawn);
        if (span.from >= end || (drawn > 0 && !(span.from > spanOf(drawn - 1).from))) {
            break;
        }
        ++drawn;
    }
    return drawn;
}

// One of several dimensions laid end to end along a horizontal line, from and
// to along the room's x.
struct ChainDimension {
    double from = 0.0;
    double to = 0.0;
    std::string text;
};

// The dimensions of a row of terminals along a side of `side` metres, end to
// end: from the start of the side to where the first terminal starts
// (`toFirst`), from where the first ends to where the second starts, where
// there is one (`between`), and from where the last ends to the end of the
// side (`fromLast`).
std::vector<ChainDimension> rowDimensions(Span first, std::optional<Span> second, Span last,
                                          double side, std::string toFirst, std::string between,
                                          std::string fromLast);

// The same for terminals dimensioned by their centres, at `centres` (at
// least one).
std::vector<ChainDimension> rowDimensions(const std::vector<double>& centres, double side,
                                          std::string toFirst, std::string between,
                                          std::string fromLast);

// The dimensions of a ceiling grid whose terminals are centred at xs along
// the length and zs across the width (neither empty): X1, dl and X2 along
// the length, X3, db and X4 across it, with `decimals` decimals
// ("X1=%1.2f").
struct GridDimensions {
    std::vector<ChainDimension> alongLength;
    std::vector<ChainDimension> acrossWidth;
};
GridDimensions gridDimensions(const CeilingGrid& grid, const std::vector<double>& xs,
                              const std::vector<double>& zs, double length, double width,
                              int decimals, const model::NumberFormat& format);

// Each dimension on a line of its own direction at `at` (the room height of
// a horizontal line, the room x of a vertical one), as addDimension draws it.
enum class LineDirection { horizontal, vertical };
void addDimensions(results::Drawing& drawing, const std::vector<ChainDimension>& dimensions,
                   LineDirection direction, double at, bool textBelow, double textGap = 3.0);

// The dimensions along the horizontal line at room height z, their texts
// under (or above) it `firstGap` canvas pixels away; a text that would come
// closer than `textClearance` pixels to the one before it moves a text row
// further from the line, so that short dimensions stay readable.
void addDimensionChain(results::Drawing& drawing, const std::vector<ChainDimension>& dimensions,
                       double z, bool textBelow, double firstGap = 3.0, double textClearance = 4.0);

} // namespace orx::placement
