#pragma once

#include "results/FamilyDescriptor.h"

namespace orx::slots {

// The slot diffusers: the Slot Diffusers page, --page slots.
const results::FamilyDescriptor& slotFamily();

} // namespace orx::slots
