#include "slots/SlotFamily.h"

#include "slots/SlotKit.h"
#include "slots/SlotPageRules.h"

namespace orx::slots {

const results::FamilyDescriptor& slotFamily() {
    return results::familyDescriptor<SlotPageRules>(forms::TerminalPageKind::slotDiffusers, "slots",
                                                    slotWindowContent);
}

} // namespace orx::slots
