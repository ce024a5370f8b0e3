#include "diffusers/DiffuserFamily.h"

#include "diffusers/DiffuserKit.h"
#include "diffusers/DiffuserPageRules.h"

namespace orx::diffusers {

const results::FamilyDescriptor& diffuserFamily() {
    return results::familyDescriptor<DiffuserPageRules>(forms::TerminalPageKind::diffusers,
                                                        "diffusers", diffuserWindowContent);
}

} // namespace orx::diffusers
