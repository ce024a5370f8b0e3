#include "app/ui/TerminalFamilyPage.h"

#include "grilles/ui/GrillePage.h"

namespace orx::ui {

// One line per family: the function that builds its page part.
TerminalFamilyPageFactory terminalFamilyPageFactory(pages::TerminalPageKind kind) {
    switch (kind) {
    case pages::TerminalPageKind::grilles:
        return grilles::ui::createGrillePage;
    case pages::TerminalPageKind::diffusers:
        return nullptr;
    case pages::TerminalPageKind::variableDiffusers:
        return nullptr;
    case pages::TerminalPageKind::slotDiffusers:
        return nullptr;
    case pages::TerminalPageKind::nozzles:
        return nullptr;
    }
    return nullptr;
}

} // namespace orx::ui
