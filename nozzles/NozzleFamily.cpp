#include "nozzles/NozzleFamily.h"

#include "nozzles/NozzleKit.h"
#include "nozzles/NozzlePageRules.h"

namespace orx::nozzles {

const results::FamilyDescriptor& nozzleFamily() {
    return results::familyDescriptor<NozzlePageRules>(forms::TerminalPageKind::nozzles, "nozzles",
                                                      nozzleWindowContent);
}

} // namespace orx::nozzles
