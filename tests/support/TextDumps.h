#pragma once

// Text dumps of a drawing and of a laid-out report page, one primitive or
// text a line, and their comparison with a numeric tolerance: charts and
// reports get golden cover without pixels, and a change of the last digit
// of a coordinate does not count as a change of the picture.

#include "results/Drawing.h"
#include "results/Report.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace orx::testing {

namespace dump {

inline std::string number(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.4f", value);
    return buffer;
}

inline std::string colour(results::Colour c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.red, c.green, c.blue);
    return buffer;
}

inline std::string point(results::Point p) {
    return number(p.x) + " " + number(p.z);
}

inline const char* space(results::Space s) {
    return s == results::Space::room ? "room" : "canvas";
}

} // namespace dump

// The drawing's canvas, viewport and every item in drawing order.
inline std::vector<std::string> drawingDump(const results::Drawing& drawing) {
    std::vector<std::string> lines;
    const results::Viewport& v = drawing.viewport;
    lines.push_back("canvas " + dump::number(drawing.canvasWidth) + " " +
                    dump::number(drawing.canvasHeight) + " " + dump::colour(drawing.background));
    lines.push_back("viewport " + dump::number(v.xMin) + " " + dump::number(v.xMax) + " " +
                    dump::number(v.zMin) + " " + dump::number(v.zMax) + " " + dump::number(v.left) +
                    " " + dump::number(v.top) + " " + dump::number(v.width) + " " +
                    dump::number(v.height));
    for (const results::Item& item : drawing.items) {
        if (const auto* r = std::get_if<results::Rectangle>(&item)) {
            lines.push_back(std::string("rectangle ") + dump::space(r->space) + " " +
                            dump::point(r->corner) + " " + dump::point(r->oppositeCorner) +
                            " fill " + (r->fill ? dump::colour(*r->fill) : "none") + " outline " +
                            (r->outline ? dump::colour(*r->outline) : "none") + " " +
                            dump::number(r->outlineWidth));
        } else if (const auto* p = std::get_if<results::Polyline>(&item)) {
            std::string line = std::string("polyline ") + dump::space(p->space) + " " +
                               dump::colour(p->colour) + " " + dump::number(p->width) + " " +
                               std::to_string(static_cast<int>(p->style));
            for (const results::Point& at : p->points) {
                line += " " + dump::point(at);
            }
            lines.push_back(std::move(line));
        } else if (const auto* l = std::get_if<results::Label>(&item)) {
            lines.push_back(std::string("label ") + dump::space(l->space) + " " +
                            dump::point(l->at) + " " + dump::point(l->offset) + " " +
                            std::to_string(static_cast<int>(l->anchor)) + " " +
                            dump::colour(l->colour) + " " + dump::number(l->size) +
                            (l->bold ? " bold" : "") + " |" + l->text);
        }
    }
    return lines;
}

// The page's texts with their places, the logo's and the drawings' areas,
// then both drawings.
inline std::vector<std::string> reportDump(const results::ReportPage& page) {
    std::vector<std::string> lines;
    for (const results::ReportText& t : page.texts) {
        lines.push_back("text " + dump::number(t.x) + " " + dump::number(t.y) + " " +
                        dump::number(t.fontHeight) + " " + dump::number(t.lineLimit) + " " +
                        dump::number(t.maxWidth) + (t.bold ? " bold " : " ") +
                        std::to_string(t.block) + " |" + t.text);
    }
    const auto area = [](const char* name, const results::ReportArea& a) {
        return std::string(name) + " " + dump::number(a.left) + " " + dump::number(a.top) + " " +
               dump::number(a.right) + " " + dump::number(a.bottom);
    };
    lines.push_back(area("logo", page.logo));
    lines.push_back(area("chartArea", page.chartArea));
    lines.push_back(area("placementArea", page.placementArea));
    lines.push_back("chart");
    for (std::string& line : drawingDump(page.chart)) {
        lines.push_back(std::move(line));
    }
    lines.push_back("placement");
    for (std::string& line : drawingDump(page.placementPlan)) {
        lines.push_back(std::move(line));
    }
    return lines;
}

// Whether two dump lines say the same: every word alike, numbers within
// tolerance of each other (the text after " |" is compared whole).
inline bool sameDumpLine(const std::string& expected, const std::string& actual, double tolerance) {
    const std::size_t expectedText = expected.find(" |");
    const std::size_t actualText = actual.find(" |");
    if ((expectedText == std::string::npos) != (actualText == std::string::npos) ||
        (expectedText != std::string::npos &&
         expected.substr(expectedText) != actual.substr(actualText))) {
        return false;
    }
    std::istringstream a(expected.substr(0, expectedText));
    std::istringstream b(actual.substr(0, actualText));
    std::string wordA;
    std::string wordB;
    while (true) {
        const bool moreA = static_cast<bool>(a >> wordA);
        const bool moreB = static_cast<bool>(b >> wordB);
        if (moreA != moreB) {
            return false;
        }
        if (!moreA) {
            return true;
        }
        char* endA = nullptr;
        char* endB = nullptr;
        const double x = std::strtod(wordA.c_str(), &endA);
        const double y = std::strtod(wordB.c_str(), &endB);
        const bool numbers =
            *endA == '\0' && *endB == '\0' && endA != wordA.c_str() && endB != wordB.c_str();
        if (numbers ? !(std::abs(x - y) <= tolerance) : wordA != wordB) {
            return false;
        }
    }
}

} // namespace orx::testing
