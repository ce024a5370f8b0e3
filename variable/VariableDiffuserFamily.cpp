#include "variable/VariableDiffuserFamily.h"

#include "variable/VariableDiffuserKit.h"
#include "variable/VariableDiffuserPageRules.h"

namespace orx::variable {

const results::FamilyDescriptor& variableFamily() {
    return results::familyDescriptor<VariableDiffuserPageRules>(
        forms::TerminalPageKind::variableDiffusers, "variable", variableWindowContent);
}

} // namespace orx::variable
