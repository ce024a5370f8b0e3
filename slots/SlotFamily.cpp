#include "slots/SlotFamily.h"

#include "slots/SlotKit.h"
#include "slots/SlotPageRules.h"

namespace orx::slots {

const results::FamilyDescriptor& slotFamily() {
    static const SlotPageRules rules;
    static const results::FamilyDescriptor descriptor{forms::TerminalPageKind::slotDiffusers,
                                                      "slots", rules, slotWindowContent};
    return descriptor;
}

} // namespace orx::slots
