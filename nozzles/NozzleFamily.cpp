#include "nozzles/NozzleFamily.h"

#include "nozzles/NozzleKit.h"
#include "nozzles/NozzlePageRules.h"

namespace orx::nozzles {

const results::FamilyDescriptor& nozzleFamily() {
    static const NozzlePageRules rules;
    static const results::FamilyDescriptor descriptor{forms::TerminalPageKind::nozzles, "nozzles",
                                                      rules, nozzleWindowContent};
    return descriptor;
}

} // namespace orx::nozzles
