#pragma once

#include "model/NumberFormat.h"
#include "results/Drawing.h"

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

// One of several dimensions laid end to end along a horizontal line, from and
// to along the room's x.
struct ChainDimension {
    double from = 0.0;
    double to = 0.0;
    std::string text;
};

// The dimensions along the horizontal line at room height z, their texts
// under (or above) it; a text that would run into the one before it moves a
// text row further from the line, so that short dimensions stay readable.
void addDimensionChain(results::Drawing& drawing, const std::vector<ChainDimension>& dimensions,
                       double z, bool textBelow);

} // namespace orx::placement
