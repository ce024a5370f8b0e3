#pragma once

#include "results/Drawing.h"
#include "results/Report.h"

#include <string>
#include <vector>

namespace orx::results {

// A message that comes with a page's text, shown in a box once the page has
// been filled ("Effective supply velocity is below ...").
struct SideMessage {
    enum class Kind { information, warning };
    Kind kind = Kind::information;
    std::string text;
};

struct PageText {
    std::string text;
    std::vector<SideMessage> messages;
};

// The computations of one result window, without a screen: the chart, the
// Results and Definitions texts and the printed report. Every call computes
// afresh from the design state; the window and the command line call the
// same functions, so they show the same things.
class ResultWindowContent {
public:
    virtual ~ResultWindowContent() = default;

    // A window without an "Air diffusion" page has no chart to draw.
    virtual bool hasChart() const { return true; }
    virtual Drawing chart() = 0;
    virtual PageText results() = 0;
    virtual std::string definitions() = 0;
    // The printed page, laid out (see layoutReport).
    virtual ReportPage report() = 0;
};

} // namespace orx::results
