#pragma once

#include "forms/PageContext.h"

namespace orx::app::pages {

// The rules of the Space Definition page. A rule that leaves a box returns
// false when it stopped with a message (the focus is then back in a box).

// The page is shown: the boxes are filled from the design state and the
// focus goes to the space length.
void showSpaceDefinition(forms::PageContext& context);

bool leaveSpaceLength(forms::PageContext& context);
bool leaveSpaceWidth(forms::PageContext& context);
// Reads all three dimensions again and, when the height is acceptable, shows
// the floor area and the volume.
bool leaveSpaceHeight(forms::PageContext& context);
bool leaveOccupiedZoneHeight(forms::PageContext& context);

} // namespace orx::app::pages
