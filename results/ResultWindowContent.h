#pragma once

#include "results/Drawing.h"
#include "results/Report.h"

#include <optional>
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

// A figure of a family's own that the size selection shows beside the
// shared ones: the floor velocity, a throw, a temperature value.
struct KeyFigure {
    std::string name; // "vH2"
    std::string unit; // "m/s"
    int decimals = 2;
    std::optional<double> value; // none where the Results text leaves it out
};

// The figures by which the sizes of a family are compared, from the same
// operations as the Results text. A figure whose line the Results text
// leaves out (its operation failed) is missing.
// For a family whose Results give the throw to the permissible velocity in
// place of the velocity in the occupied zone: the velocity stays within the
// permissible while the throw ends before the jet enters the occupied zone.
struct ThrowCriterion {
    std::optional<double> h1; // throw to the permissible velocity, m
    double clearance = 0.0;   // from the terminal to the occupied zone, m
};

struct KeyFigures {
    std::optional<double> vH1; // mean air velocity at the occupied zone level, m/s
    // Where set, the velocity criterion is judged by the throw, and vH1 is
    // not given.
    std::optional<ThrowCriterion> throwCriterion;
    std::vector<KeyFigure> familyFigures;
    std::optional<double> dpt; // total pressure drop, Pa
    std::optional<double> LwA; // A-weighted sound power of one terminal, dB(A)
    std::optional<double> LpA; // A-weighted sound pressure in the space, dB(A)
    std::optional<int> NR;     // of the sound pressure in the space
    // The first line the Results text prints in place of figures that could
    // not be given ("... is outside the tables"), empty when there is none.
    std::string errorLine;
};

// The line of one design criterion under the Results text, the figure
// beside the permissible value and whether it is met or exceeded:
// "Mean air velocity in occupied zone : vH1 = 0.42 m/s   ( permissible
// 0.20 m/s )   exceeded !".
struct CriterionVerdict {
    std::string text;
    bool met = false;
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
    // The figures the size selection compares; none for a window whose
    // family offers no size selection.
    virtual std::optional<KeyFigures> keyFigures() { return std::nullopt; }
    // The lines under the Results text that hold the key figures against the
    // design criteria (see criteriaVerdictLines); none without key figures.
    virtual std::vector<CriterionVerdict> criteriaVerdict() { return {}; }
};

} // namespace orx::results
