#pragma once

#include "results/FamilyDescriptor.h"

namespace orx::diffusers {

// The ceiling diffusers: the Diffusers page, --page diffusers.
const results::FamilyDescriptor& diffuserFamily();

} // namespace orx::diffusers
