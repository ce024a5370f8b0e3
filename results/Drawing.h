#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace orx::results {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(Colour, Colour) = default;
};

// The colours of the charts and placement drawings.
namespace colours {
inline constexpr Colour white{0xFF, 0xFF, 0xFF};
inline constexpr Colour lightGrey{0xEE, 0xEE, 0xEE};
inline constexpr Colour silver{0xC0, 0xC0, 0xC0};
inline constexpr Colour maroon{0x80, 0x00, 0x00};
inline constexpr Colour red{0xFF, 0x00, 0x00};
inline constexpr Colour blue{0x00, 0x00, 0xFF};
inline constexpr Colour black{0x00, 0x00, 0x00};
inline constexpr Colour grey{0x80, 0x80, 0x80};
} // namespace colours

// A point of the room in metres (x along the space, z upwards), or of the
// drawing's own canvas in reference pixels (x to the right, z downwards).
struct Point {
    double x = 0.0;
    double z = 0.0;
    friend bool operator==(Point, Point) = default;
};

enum class Space { room, canvas };

enum class LineStyle { solid, dashed, dotted, dashDot };

struct Polyline {
    Space space = Space::room;
    std::vector<Point> points;
    Colour colour = colours::black;
    double width = 1.0; // reference pixels
    LineStyle style = LineStyle::solid;
};

// An axis-parallel rectangle between two corners, filled, with an optional
// outline.
struct Rectangle {
    Space space = Space::room;
    Point corner;
    Point oppositeCorner;
    std::optional<Colour> fill;
    std::optional<Colour> outline;
    double outlineWidth = 1.0;
};

// Which point of the text's box sits at the label's position.
enum class Anchor { topLeft, top, topRight, left, centre, right, bottomLeft, bottom, bottomRight };

struct Label {
    Space space = Space::room;
    Point at;
    // Shift of the text from `at`, in reference pixels (x right, z down), so
    // that a label keeps its distance from a line whatever the scale.
    Point offset;
    std::string text;
    Anchor anchor = Anchor::topLeft;
    Colour colour = colours::black;
    double size = 12.0; // font pixel height on the reference canvas
    bool bold = false;
};

using Item = std::variant<Rectangle, Polyline, Label>;

// Where the room lies on the canvas: the room box [xMin, xMax] x [zMin, zMax]
// in metres is stretched onto the canvas rectangle (left, top, width,
// height) in reference pixels, z upwards in the room and downwards on the
// canvas.
struct Viewport {
    double xMin = 0.0;
    double xMax = 1.0;
    double zMin = 0.0;
    double zMax = 1.0;
    double left = 0.0;
    double top = 0.0;
    double width = 1.0;
    double height = 1.0;

    Point toCanvas(Point room) const;
    // Reference pixels per metre along each axis.
    double xScale() const { return width / (xMax - xMin); }
    double zScale() const { return height / (zMax - zMin); }
};

// A chart or placement drawing: primitives drawn in order over a background
// on a canvas of the reference size. Painters scale the canvas uniformly to
// the device, so a drawing looks the same on screen, paper and in a PNG.
struct Drawing {
    double canvasWidth = 1005.0;
    double canvasHeight = 650.0;
    Colour background = colours::white;
    Viewport viewport;
    std::vector<Item> items;

    void add(Item item) { items.push_back(std::move(item)); }
    // Every label's text, in drawing order.
    std::vector<std::string> texts() const;
};

// A drawing with nothing on it, on a canvas of the given size: what a chart
// or placement view shows where there is nothing to draw to scale.
Drawing emptyDrawing(double canvasWidth, double canvasHeight);

// A closed ellipse of radii radiusX and radiusZ around centre as the points
// of a polygon with `corners` corners, the first point repeated at the end.
std::vector<Point> ellipsePoints(Point centre, double radiusX, double radiusZ, int corners);

// A circle in room units drawn as such a polygon, a solid line.
Polyline circleLine(Point centre, double radius, int corners, Colour colour, double width);

// An axis-parallel box used for clipping, in the units of the points clipped.
struct Box {
    double xMin = 0.0;
    double zMin = 0.0;
    double xMax = 0.0;
    double zMax = 0.0;
    bool contains(Point p) const {
        return p.x >= xMin && p.x <= xMax && p.z >= zMin && p.z <= zMax;
    }
};

// The parts of a polyline that lie inside the box, each a polyline of its
// own (a curve leaving and re-entering the box gives two pieces).
std::vector<std::vector<Point>> clipPolyline(const std::vector<Point>& points, const Box& box);

// The width of a text on the canvas as the painters' sans-serif font sets it,
// estimated generously from its length, for laying labels out without
// overlaps in the core.
double estimatedTextWidth(const std::string& text, double size);

// How far a text's box lies left of and above its anchor point, as fractions
// of its width and height.
Point anchorShare(Anchor anchor);

// Where a label's text lies on the canvas (z downwards), estimated as above.
Box labelBox(const Drawing& drawing, const Label& label);

} // namespace orx::results
