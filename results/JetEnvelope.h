#pragma once

#include "results/Drawing.h"

#include <vector>

namespace orx::results {

// Values sampled at the nodes of a regular grid over a box: node (i, j) lies
// at (xMin + i * dx, zMin + j * dz), i = 0 .. columns - 1, j = 0 .. rows - 1.
class ScalarGrid {
public:
    ScalarGrid(const Box& box, int columns, int rows);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    double dx() const { return dx_; }
    double dz() const { return dz_; }
    Point node(int i, int j) const { return {box_.xMin + i * dx_, box_.zMin + j * dz_}; }
    double value(int i, int j) const { return values_[index(i, j)]; }
    double& value(int i, int j) { return values_[index(i, j)]; }
    const Box& box() const { return box_; }

private:
    std::size_t index(int i, int j) const {
        return static_cast<std::size_t>(j) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(i);
    }

    Box box_;
    int columns_;
    int rows_;
    double dx_;
    double dz_;
    std::vector<double> values_;
};

// The lines where the sampled values cross `level` (marching squares), each
// joined into one polyline from grid edge to grid edge or closed on itself.
std::vector<std::vector<Point>> contourLines(const ScalarGrid& grid, double level);

// One section of a jet: a point of its centre line, the width w of its
// Gaussian cross profile (a free jet's spread times the path length) and the
// centre-line velocity there.
struct JetSection {
    Point centre;
    double width = 0.0;
    double v = 0.0;
};

// The velocity field of a jet with a Gaussian cross profile: at a distance d
// from a section the velocity is v * exp(-2 * (d / w)^2), and a point takes
// the largest value of all sections. Its contour at a velocity vb is the
// jet's boundary at vb, the envelope of the circles of radius
// w * sqrt(0.5 * ln(v / vb)) around the centre line, without the loops that
// offsetting a sharply bending centre line by such radii gives. Sections are
// evaluated out to well beyond the slowest velocity of interest, so that the
// field is smooth where it crosses that velocity.
void addJetSections(ScalarGrid& grid, const std::vector<JetSection>& sections, double slowest);

// The distance from a section's centre at which its Gaussian profile has
// fallen to vb, w * sqrt(0.5 * ln(v / vb)); 0 where the section is not faster.
double boundaryRadius(const JetSection& section, double vb);

// A jet's centre line as a chain of sections, and the sections at which it
// turns sharply: where it meets a surface and turns along it, or follows the
// surfaces round a corner of the room.
struct JetPath {
    std::vector<JetSection> sections;
    std::vector<std::size_t> corners;
};

// The same sections with every corner of the path rounded for the boundary
// at `velocity`: the sections within a leg's length either side of a corner
// are moved onto a bend tangent to the path at both ends, and their width and
// velocity change through it as smoothly. Round a sharp corner the boundary
// on the inside of the turn would meet itself at a notch; the legs are made
// long enough that it curves there instead, at half its distance from the
// centre line, as far as the path leaves room: a leg takes at most half of a
// piece of path that it shares with the next corner, and all of the last one.
std::vector<JetSection> roundedCorners(const JetPath& path, double velocity);

// The sections of a jet that its velocity field takes: where the jet is
// narrow `spacing` metres apart, where it has grown wide `widthShare` of its
// width apart (the envelope of the wide circles is as smooth, with far fewer
// of them), the first and the last, and every corner (indices into
// sections). A section is left out only where the next one still lies
// within that distance of the last one taken, so that no gap is wider.
std::vector<JetSection> thinnedSections(const std::vector<JetSection>& sections,
                                        const std::vector<std::size_t>& corners, double spacing,
                                        double widthShare);

// Contour lines traced on one half of a drawing that is symmetric about the
// vertical line x = axis, with their mirror images: a line that ends on the
// axis is joined there with its image into one line (closed on itself where
// both of its ends lie on the axis), the others are mirrored on their own.
std::vector<std::vector<Point>> withMirrorImage(const std::vector<std::vector<Point>>& lines,
                                                double axis);

} // namespace orx::results
