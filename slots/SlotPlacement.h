#pragma once

#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "placement/PlacementFrame.h"
#include "results/Drawing.h"

#include <string>
#include <vector>

namespace orx::slots {

// The diffusers of a ceiling arrangement, in metres: nl columns along the
// long side with their centre lines dl apart, X1 from the left wall; in each
// column nb diffusers of length Ls along the broad side, db between their
// ends, the first X4 from the upper wall.
struct SlotCeilingLayout : placement::CeilingGrid {
    double spaceLength = 0.0; // L
    double spaceWidth = 0.0;  // B
    double length = 0.0;      // Ls
    double faceWidth = 0.0;   // w, across the slots
};

// The diffusers of a wall arrangement: a row of nb diffusers of length Ls
// along the wall (the space width), db between their ends, their centres at
// the installation height above the floor.
struct SlotWallLayout {
    double wallLength = 0.0; // B
    double wallHeight = 0.0; // H
    double X3 = 0.0;
    double X4 = 0.0;
    double db = 0.0;
    int nb = 0;
    double length = 0.0;             // Ls
    double installationHeight = 0.0; // Hw
    double faceWidth = 0.0;          // w, across the slots
    int wallSide = 0;                // 0 = left wall, 1 = right wall
};

// The layouts the design state places, with the face width of the selected
// model and slot count from the catalogue.
SlotCeilingLayout slotCeilingLayout(const model::DesignState& state);
SlotWallLayout slotWallLayout(const model::DesignState& state);

// Edges of one diffuser, m: along the long side from the left wall, along
// the broad side (or the wall) from its start.
using Span = placement::Span;
Span ceilingColumnSpan(const SlotCeilingLayout& layout, int i);
// From the upper wall.
Span ceilingRowSpan(const SlotCeilingLayout& layout, int j);
// Along the wall seen from the centre of the space: from X3 on the left
// wall, from X4 on the right wall.
Span wallSpan(const SlotWallLayout& layout, int j);

// The plan of the ceiling with the diffusers to scale (long side across,
// upper wall at the top), the dimensions X1, dl and X2 under the last row
// and X4, db and X3 beside the first column. A space with a dimension that is
// not positive gives an empty drawing.
results::Drawing slotCeilingDrawing(const SlotCeilingLayout& layout, double imageWidth,
                                    double imageHeight, const model::NumberFormat& format);
// "X1=%1.2f m" ... "db=%1.2f m", the eight values under the plan.
std::vector<std::string> slotCeilingPanel(const SlotCeilingLayout& layout,
                                          const model::NumberFormat& format);

// The elevation of the supply wall with the row of diffusers to scale and
// the dimensions along the wall and the installation height.
results::Drawing slotWallDrawing(const SlotWallLayout& layout, double imageWidth,
                                 double imageHeight, const model::NumberFormat& format);
std::vector<std::string> slotWallPanel(const SlotWallLayout& layout,
                                       const model::NumberFormat& format);
// "Left wall placement ( view from the center of the space )" or the same
// for the right wall.
std::string slotWallTitle(int wallSide);

} // namespace orx::slots
