#pragma once

#include "results/FamilyDescriptor.h"

namespace orx::nozzles {

// The long-throw nozzles: the Nozzles page, --page nozzles.
const results::FamilyDescriptor& nozzleFamily();

} // namespace orx::nozzles
