#include "diffusers/DiffuserFamily.h"

#include "diffusers/DiffuserKit.h"
#include "diffusers/DiffuserPageRules.h"

namespace orx::diffusers {

const results::FamilyDescriptor& diffuserFamily() {
    static const DiffuserPageRules rules;
    static const results::FamilyDescriptor descriptor{forms::TerminalPageKind::diffusers,
                                                      "diffusers", rules, diffuserWindowContent};
    return descriptor;
}

} // namespace orx::diffusers
