#pragma once

#include "forms/PageContext.h"
#include "forms/TerminalFamily.h"
#include "forms/ui/InputRules.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace orx::forms::ui {

// Where a family puts its controls on its terminal page: the area below the
// shared rows and buttons (model, size, picture, supply), and the family's
// sub-pages ("Placement", "Regulation", ...), in the order of their captions.
// Each is an empty widget without a layout, owned by the page.
struct TerminalPageAreas {
    QWidget* familyArea = nullptr;
    std::vector<QWidget*> subPages;
};

// Everything a family's page part may use. rules is the main window's
// leave-a-box mechanism (use it for every box and button of the family);
// context reads and writes any box of the main window by name.
struct TerminalPageSetup {
    TerminalPageAreas areas;
    InputRules& rules;
    forms::PageContext context;
    QWidget* mainWindow = nullptr;
    // What Calculate does once every check passed: the family's result
    // window, shown modally over owner and destroyed when it closes. The
    // program's table of families joins each page to its window.
    std::function<void(forms::PageContext& context, QWidget* owner)> openResults = {};
    // Opens the family's placement view of a design over owner, for the
    // page's placement button; the same table joins it to the page.
    using ShowPlacement = void (*)(const model::DesignState& state,
                                   const model::NumberFormat& format, QWidget* owner);
    ShowPlacement showPlacement = nullptr;
};

// The GUI part of a terminal family.
class TerminalFamilyPage {
public:
    virtual ~TerminalFamilyPage() = default;

    // The page is shown, after the shared rows were filled: fill the family's
    // own controls from the design state.
    virtual void pageShown(forms::PageContext& context) = 0;

    // Every check of Calculate passed: open the result window of the
    // selected model over owner (see TerminalPageSetup::openResults).
    virtual void openResults(forms::PageContext& context, QWidget* owner) = 0;
};

// Builds a family's controls into setup.areas and returns its page part.
using TerminalFamilyPageFactory = std::unique_ptr<TerminalFamilyPage> (*)(TerminalPageSetup& setup);

} // namespace orx::forms::ui
