#include "nozzles/NozzlePlacement.h"

#include "nozzles/NozzleCatalogue.h"
#include "placement/PlacementFrame.h"

#include <algorithm>
#include <numbers>

namespace orx::nozzles {

namespace {

// A nozzle is drawn at least this many canvas pixels across, however small
// the outlet at the scale of a large space.
constexpr double kLeastSymbolPixels = 9.0;
constexpr int kCirclePoints = 24;
// Length of the arrow that shows where a duct nozzle blows, canvas pixels.
constexpr double kJetArrowPixels = 28.0;
// Canvas pixels between the nozzles and the dimension lines beside them.
constexpr double kDimensionOffsetPixels = 14.0;

bool isPlan(int supply) {
    return supply != kOneWall && supply != kOppositeWalls;
}

// The positions of the nozzle centres along the row. A count the space cannot
// hold (a hand-edited project) ends with the wall rather than drawing
// nozzles into the void.
std::vector<double> rowPositions(const NozzleLayout& layout) {
    return placement::positionsAlong(layout.X3, layout.db, layout.nb, layout.width);
}

void addCircle(results::Drawing& drawing, results::Point centre, double radius,
               results::Colour colour, double width) {
    drawing.add(results::circleLine(centre, radius, kCirclePoints, colour, width));
}

// The outlet seen face on: a ring with the nozzle body inside.
void addNozzle(results::Drawing& drawing, results::Point centre, double radius) {
    const double body = radius * std::numbers::sqrt2 * 0.5;
    drawing.add(results::Rectangle{results::Space::room,
                                   {centre.x - body, centre.z - body},
                                   {centre.x + body, centre.z + body},
                                   results::colours::silver,
                                   std::nullopt,
                                   1.0});
    addCircle(drawing, centre, radius, results::colours::blue, 1.5);
}

// A nozzle on the side of a duct, seen from above, blowing in direction
// (+1 along the length or -1).
void addDuctNozzle(results::Drawing& drawing, results::Point outlet, double radius,
                   double direction, double arrowLength) {
    addCircle(drawing, outlet, radius, results::colours::blue, 1.5);
    const double tipX = outlet.x + direction * arrowLength;
    const double head = 0.3 * arrowLength;
    results::Polyline arrow;
    arrow.points = {outlet, {tipX, outlet.z}};
    arrow.colour = results::colours::red;
    arrow.width = 1.5;
    drawing.add(arrow);
    results::Polyline tip;
    tip.points = {{tipX - direction * head, outlet.z + 0.5 * head},
                  {tipX, outlet.z},
                  {tipX - direction * head, outlet.z - 0.5 * head}};
    tip.colour = results::colours::red;
    tip.width = 1.5;
    drawing.add(tip);
}

// A duct across the space, with its diameter above it.
void addDuct(results::Drawing& drawing, double centreX, double D, double width,
             const model::NumberFormat& format) {
    drawing.add(results::Rectangle{results::Space::room,
                                   {centreX - 0.5 * D, 0.0},
                                   {centreX + 0.5 * D, width},
                                   results::colours::lightGrey,
                                   results::colours::grey,
                                   1.5});
    drawing.add(results::Label{results::Space::room,
                               {centreX, width},
                               {0.0, -2.0},
                               placement::dimensionText("D=%1.3f", D, format),
                               results::Anchor::bottom,
                               results::colours::maroon,
                               placement::kDimensionTextSize,
                               false});
}

// X3, the first spacing and X4 of the row along a line (horizontal for the
// wall, vertical at x = along for the plans).
std::vector<placement::ChainDimension> rowDimensions(const NozzleLayout& layout,
                                                     const std::vector<double>& positions,
                                                     const model::NumberFormat& format) {
    return placement::rowDimensions(positions, layout.width,
                                    placement::dimensionText("X3=%1.1f", layout.X3, format),
                                    placement::dimensionText("db=%1.1f", layout.db, format),
                                    placement::dimensionText("X4=%1.1f", layout.X4, format));
}

} // namespace

NozzleLayout nozzleLayout(const model::DesignState& state) {
    const model::NozzleBlock& n = state.nozzle;
    NozzleLayout layout;
    layout.supply = supplyArrangement(n.supply);
    layout.length = state.spaceLength;
    layout.width = state.spaceWidth;
    layout.height = state.spaceHeight;
    layout.X1 = n.X1;
    layout.X2 = n.X2;
    layout.X3 = n.X3;
    layout.X4 = n.X4;
    layout.db = n.db;
    layout.H = n.H;
    layout.ductDistance = n.opposedDistance;
    layout.nb = n.nb;
    layout.d0 = nozzleDimensions(n.type, n.size).d0;
    layout.D = ductDiameter(n.ductDiameterIndex);
    return layout;
}

const char* nozzlePlacementTitle(int supply) {
    switch (supplyArrangement(supply)) {
    case kCeiling:
        return "Ceiling placement ( view from the top of the space )";
    case kOneDuct:
        return "One duct placement ( view from the top of the space )";
    case kOppositeDucts:
        return "Opposite ducts placement ( view from the top of the space )";
    default:
        return "Left wall placement ( view from the center of the space )";
    }
}

std::optional<results::Drawing> nozzlePlacementDrawing(const NozzleLayout& layout,
                                                       double imageWidth, double imageHeight,
                                                       const model::NumberFormat& format) {
    const bool plan = isPlan(layout.supply);
    const auto frame = plan
                           ? placement::fitFrame(imageWidth, imageHeight, layout.length,
                                                 layout.width, placement::ViewKind::plan)
                           : placement::fitFrame(imageWidth, imageHeight, layout.width,
                                                 layout.height, placement::ViewKind::wallElevation);
    if (!frame) {
        return std::nullopt;
    }
    results::Drawing drawing = placement::frameDrawing(*frame, format);
    const double pixel = 1.0 / frame->scale(); // metres per canvas pixel
    const std::vector<double> positions = rowPositions(layout);
    const double radius = std::max(0.5 * layout.d0, 0.5 * kLeastSymbolPixels * pixel);

    if (!plan) {
        for (double along : positions) {
            addNozzle(drawing, {along, layout.H}, radius);
        }
        if (positions.empty()) {
            return drawing;
        }
        placement::addDimensionChain(drawing, rowDimensions(layout, positions, format),
                                     layout.H - radius - kDimensionOffsetPixels * pixel, true);
        const double hX = positions.front();
        placement::addDimension(drawing, {hX, 0.0}, {hX, layout.H - radius},
                                placement::dimensionText("H=%1.1f", layout.H, format), true);
        return drawing;
    }

    // The plan: x along the length from the left wall, z along the width from
    // the lower wall.
    std::vector<placement::ChainDimension> lengthDimensions;
    double rowX = layout.X1; // where the vertical dimensions of the row run
    switch (layout.supply) {
    case kCeiling:
        for (double along : positions) {
            addNozzle(drawing, {layout.X1, along}, radius);
        }
        lengthDimensions = {
            {0.0, layout.X1, placement::dimensionText("X1=%1.1f", layout.X1, format)},
            {layout.X1, layout.length, placement::dimensionText("X2=%1.1f", layout.X2, format)}};
        rowX = layout.X1 + radius;
        break;
    case kOneDuct: {
        addDuct(drawing, layout.X1, layout.D, layout.width, format);
        const double outlet = layout.X1 + 0.5 * layout.D;
        for (double along : positions) {
            addDuctNozzle(drawing, {outlet, along}, radius, 1.0, kJetArrowPixels * pixel);
        }
        lengthDimensions = {
            {0.0, layout.X1, placement::dimensionText("X1=%1.1f", layout.X1, format)},
            {layout.X1, layout.length, placement::dimensionText("X2=%1.1f", layout.X2, format)}};
        rowX = outlet + kJetArrowPixels * pixel;
        break;
    }
    default: {
        // Two ducts whose nozzles blow towards each other.
        const double second = layout.X1 + layout.ductDistance;
        addDuct(drawing, layout.X1, layout.D, layout.width, format);
        addDuct(drawing, second, layout.D, layout.width, format);
        for (double along : positions) {
            addDuctNozzle(drawing, {layout.X1 + 0.5 * layout.D, along}, radius, 1.0,
                          kJetArrowPixels * pixel);
            addDuctNozzle(drawing, {second - 0.5 * layout.D, along}, radius, -1.0,
                          kJetArrowPixels * pixel);
        }
        lengthDimensions = {
            {0.0, layout.X1, placement::dimensionText("X1=%1.1f", layout.X1, format)},
            {layout.X1, second, placement::dimensionText("a=%1.1f", layout.ductDistance, format)},
            {second, layout.length, placement::dimensionText("X2=%1.1f", layout.X2, format)}};
        rowX = layout.X1 + 0.5 * layout.D + kJetArrowPixels * pixel;
        break;
    }
    }
    // The length dimensions run a quarter of the way from the first nozzle to
    // the next (or to the upper wall), clear of the nozzles and of the texts
    // of the row's dimensions, which stand halfway.
    const double lengthZ =
        positions.empty()
            ? 0.5 * layout.width
            : positions[0] +
                  0.25 * ((positions.size() > 1 ? positions[1] : layout.width) - positions[0]);
    placement::addDimensionChain(drawing, lengthDimensions, lengthZ, false);
    if (positions.empty()) {
        return drawing;
    }
    const double lineX = rowX + kDimensionOffsetPixels * pixel;
    for (const placement::ChainDimension& dimension : rowDimensions(layout, positions, format)) {
        placement::addDimension(drawing, {lineX, dimension.from}, {lineX, dimension.to},
                                dimension.text, true);
    }
    return drawing;
}

std::vector<std::string> nozzlePlacementPanel(const NozzleLayout& layout,
                                              const model::NumberFormat& format) {
    // The plans add the distances from the left and right walls; the distance
    // between two ducts and the duct diameter stand in the drawing.
    if (!isPlan(layout.supply)) {
        return placement::rowPanel(layout.X3, layout.X4, layout.nb, layout.db, format,
                                   {placement::dimensionText("H=%1.2fm", layout.H, format)});
    }
    std::vector<std::string> values{placement::dimensionText("X1=%1.2fm", layout.X1, format),
                                    placement::dimensionText("X2=%1.2fm", layout.X2, format)};
    const std::vector<std::string> row =
        placement::rowPanel(layout.X3, layout.X4, layout.nb, layout.db, format);
    values.insert(values.end(), row.begin(), row.end());
    return values;
}

} // namespace orx::nozzles
