#pragma once

#include "app/pages/ControlNames.h"
#include "app/pages/PageContext.h"
#include "app/pages/TerminalFamily.h"

namespace orx::pages {

// The rules of the seven rows every terminal page shares, and of its "Air
// flow rate in m3/h" and "Acoustic Environment" buttons. family is the
// page's family, null while it has not landed. A rule that leaves a box
// returns false when it stopped with a message.

// The page is shown: the rows are filled from the design state (the largest
// criteria flow wins over a typed one) and the flow latch is opened again.
void showTerminalPage(PageContext& context, const TerminalPage& page);

bool leaveOperativeTemperature(PageContext& context, const TerminalPage& page);
bool leaveSupplyTemperature(PageContext& context, const TerminalPage& page,
                            const TerminalFamily* family);
bool leavePermissibleVelocity(PageContext& context, const TerminalPage& page);
// One of the three flow rows: the other two follow from it, once per visit
// of the page (the per-floor-area row is evaluated every time).
bool leaveFlowRow(PageContext& context, const TerminalPage& page, model::FlowField row,
                  const TerminalFamily* family);
bool leavePermissibleSoundLevel(PageContext& context, const TerminalPage& page);

// Leaving "Acoustic Environment" while the sound-level row is empty.
bool leaveAcousticEnvironmentButton(PageContext& context, const TerminalPage& page);
// After the Design Criteria dialog opened from "Acoustic Environment" closed.
void showAcousticEnvironmentResult(PageContext& context, const TerminalPage& page);

// "Air flow rate in m3/h": true when the dialog may open; with the
// per-floor-area row filled the user is asked to clear it first.
bool mayOpenFlowInCubicMetresDialog(PageContext& context, const TerminalPage& page);
// After the dialog closed: the flow in the space goes into its row.
void showFlowFromCubicMetresDialog(PageContext& context, const TerminalPage& page);

// OK of the "Air flow rate in m3/h" dialog (the context's view is the
// dialog): true when the flow was stored and the dialog closes.
bool acceptFlowInCubicMetres(PageContext& dialogContext);

} // namespace orx::pages
