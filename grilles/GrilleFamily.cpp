#include "grilles/GrilleFamily.h"

#include "grilles/GrilleKit.h"
#include "grilles/GrillePageRules.h"

namespace orx::grilles {

const results::FamilyDescriptor& grilleFamily() {
    return results::familyDescriptor<GrillePageRules>(forms::TerminalPageKind::grilles, "grilles",
                                                      grilleWindowContent);
}

} // namespace orx::grilles
