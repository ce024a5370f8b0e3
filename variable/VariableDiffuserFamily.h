#pragma once

#include "results/FamilyDescriptor.h"

namespace orx::variable {

// The variable swirl diffusers RX-80 and RX-80TR: the Variable Diffusers
// page, --page variable.
const results::FamilyDescriptor& variableFamily();

} // namespace orx::variable
