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

} // namespace orx::results
