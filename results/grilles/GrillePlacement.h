#pragma once

#include "model/DesignState.h"
#include "placement/GrilleWall.h"

namespace orx::results::grilles {

// The row of grilles the design state places on the supply wall, with the
// face dimensions of the selected catalogue size.
placement::GrilleRow grilleRow(const model::DesignState& state);

} // namespace orx::results::grilles
