#include "variable/VariableDiffuserFamily.h"

#include "variable/VariableDiffuserKit.h"
#include "variable/VariableDiffuserPageRules.h"

namespace orx::variable {

const results::FamilyDescriptor& variableFamily() {
    static const VariableDiffuserPageRules rules;
    static const results::FamilyDescriptor descriptor{forms::TerminalPageKind::variableDiffusers,
                                                      "variable", rules, variableWindowContent};
    return descriptor;
}

} // namespace orx::variable
