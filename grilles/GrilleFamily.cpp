#include "grilles/GrilleFamily.h"

#include "grilles/GrilleKit.h"
#include "grilles/GrillePageRules.h"

namespace orx::grilles {

const results::FamilyDescriptor& grilleFamily() {
    static const GrillePageRules rules;
    static const results::FamilyDescriptor descriptor{forms::TerminalPageKind::grilles, "grilles",
                                                      rules, grilleWindowContent};
    return descriptor;
}

} // namespace orx::grilles
