#pragma once

#include "forms/PageContext.h"
#include "forms/TerminalFamily.h"
#include "forms/TerminalPages.h"

namespace orx::app::pages {

// The rules of the seven rows every terminal page shares, and of its "Air
// flow rate in m3/h" and "Acoustic Environment" buttons. family is the
// page's family; families are every page's. A rule that leaves a box returns false when it stopped
// with a message.
//
// The three flow rows are shared by every page, so whenever they change,
// by a box or by the criteria flow reaching them, every family's air flow
// per terminal follows at once: what the pages show, what Calculate uses and
// what Save writes agree.

// No flow row was typed (a new or opened project): none of them shows red.
void showNoTypedFlow(model::FormView& view);

// The page is shown: the rows are filled from the design state (the largest
// criteria flow wins over a typed one) and the flow latch is opened again.
void showTerminalPage(forms::PageContext& context, const forms::TerminalPage& page,
                      forms::TerminalFamilies families);

bool leaveOperativeTemperature(forms::PageContext& context, const forms::TerminalPage& page);
bool leaveSupplyTemperature(forms::PageContext& context, const forms::TerminalPage& page,
                            const forms::TerminalFamily& family);
bool leavePermissibleVelocity(forms::PageContext& context, const forms::TerminalPage& page);
// One of the three flow rows: the other two follow from it, once per visit
// of the page (the per-floor-area row is evaluated every time).
bool leaveFlowRow(forms::PageContext& context, const forms::TerminalPage& page,
                  model::FlowField row, forms::TerminalFamilies families);
bool leavePermissibleSoundLevel(forms::PageContext& context, const forms::TerminalPage& page);

// Leaving "Acoustic Environment" while the sound-level row is empty.
bool leaveAcousticEnvironmentButton(forms::PageContext& context, const forms::TerminalPage& page);
// After the Design Criteria dialog opened from "Acoustic Environment" closed.
void showAcousticEnvironmentResult(forms::PageContext& context, const forms::TerminalPage& page);

// "Air flow rate in m3/h": true when the dialog may open; with the
// per-floor-area row filled the user is asked to clear it first.
bool mayOpenFlowInCubicMetresDialog(forms::PageContext& context, const forms::TerminalPage& page);
// After the dialog closed: the flow in the space goes into its row.
void showFlowFromCubicMetresDialog(forms::PageContext& context, const forms::TerminalPage& page);

// OK of the "Air flow rate in m3/h" dialog (the context's view is the
// dialog): true when the flow was stored and the dialog closes.
bool acceptFlowInCubicMetres(forms::PageContext& dialogContext);

} // namespace orx::app::pages
