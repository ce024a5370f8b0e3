#pragma once

#include "engine/ProductData.h"
#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/ResultWindowContent.h"

#include <memory>

namespace orx::diffusers {

// The window the Diffusers page's Calculate opens for a table model, null
// for any other model: the window of the swirl diffusers RX-20, RX-40, RX-50 and RX-60, whose
// jets, pressure drop and sound come from product data tables, titled
// "Diffusers", with the Results and Definitions pages and no chart. The
// Results page gives the design, the velocities between the diffusers and by
// the wall, the temperature quotients, the pressure drop, the sound power of
// one diffuser and the sound pressure of all of them in the middle of the
// space; a result the tables cannot give is printed with the error line of
// its status, and the velocity and the quotient between the diffusers are
// left out for a single diffuser. A regulation below fully open, which the
// tables do not know, is told beside the page.
//
// Its key figures come from the same look-ups as the lines: vH1 is the
// higher of the velocities between the diffusers and by the wall, the floor
// velocity is not given by the tables (its column stays, so that the table
// models line up with the other ceiling diffusers), and the error line is
// the first one the page prints, without its line feed and indent.
std::unique_ptr<results::ResultWindowContent>
diffuserTableWindowContent(const model::DesignState& state, const engine::ProductData& data,
                           const model::NumberFormat& format);

} // namespace orx::diffusers
