#pragma once

#include "app/pages/PageContext.h"

namespace orx::pages {

// The rules of the Space Definition page. A rule that leaves a box returns
// false when it stopped with a message (the focus is then back in a box).

// The page is shown: the boxes are filled from the design state and the
// focus goes to the space length.
void showSpaceDefinition(PageContext& context);

bool leaveSpaceLength(PageContext& context);
bool leaveSpaceWidth(PageContext& context);
// Reads all three dimensions again and, when the height is acceptable, shows
// the floor area and the volume.
bool leaveSpaceHeight(PageContext& context);
bool leaveOccupiedZoneHeight(PageContext& context);

} // namespace orx::pages
