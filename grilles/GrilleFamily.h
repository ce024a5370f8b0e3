#pragma once

#include "results/FamilyDescriptor.h"

namespace orx::grilles {

// The wall grilles: the Grilles page, --page grilles.
const results::FamilyDescriptor& grilleFamily();

} // namespace orx::grilles
