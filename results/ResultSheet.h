#pragma once

#include <optional>
#include <string>
#include <string_view>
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

// For a family whose Results give the throw to the permissible velocity in
// place of the velocity in the occupied zone: the velocity stays within the
// permissible while the throw ends before the jet enters the occupied zone.
struct ThrowCriterion {
    std::optional<double> h1; // throw to the permissible velocity, m
    double clearance = 0.0;   // from the terminal to the occupied zone, m
};

// The figures by which a design is judged and its sizes compared, as the
// Results page gives them. A figure whose line the Results text leaves out
// (its operation failed) is missing.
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

// What a Results line says: a computed figure (or a heading, a design
// value), or, in place of figures, why they cannot be given.
enum class LineStatus { computed, error };

// One line of a Results page, named by what it shows ("supply", "vH1",
// "dpt", "soundPower"). The lines of one block (the sound power's two band
// lines) share their id. The text is as printed, in the user's number
// format, without its line feed; the figure is the computed value the line
// prints, where it prints one.
struct ResultLine {
    std::string id;
    std::string text;
    std::optional<double> figure;
    LineStatus status = LineStatus::computed;
};

// What one result window computed, once: its identified Results lines, the
// side messages that come with them and the figures by which its design is
// judged (the size selection, the verdict on the design criteria). The
// Results text is the lines joined; the report and every other reader take
// lines by id and figures from here, never from the formatted text.
class ResultSheet {
public:
    // Adds text as the Results templates are written: every line feed in it
    // starts a new line, and text before the first line feed continues the
    // last line (or starts the first). The lines it starts take id; the
    // figure and status go to the last of them.
    void add(std::string_view id, std::string_view text, std::optional<double> figure = {},
             LineStatus status = LineStatus::computed);
    // A line in place of figures that cannot be given ("... is outside the
    // tables"); the first such line is the key figures' error line. Like
    // add, a leading line feed starts the line.
    void addError(std::string_view id, std::string_view text);

    const std::vector<ResultLine>& lines() const { return lines_; }
    bool empty() const { return lines_.empty(); }

    // The first line of id, null without one.
    const ResultLine* line(std::string_view id) const;
    // The texts of every line of id, in order.
    std::vector<std::string> texts(std::string_view id) const;
    // The texts of every line after the last line of id (none without it).
    std::vector<std::string> textsAfter(std::string_view id) const;

    // The Results text: the lines joined by line feeds.
    std::string text() const;
    // The text with the side messages, as the window's Results page shows it.
    PageText page() const;

    std::vector<SideMessage> messages;
    KeyFigures figures;

private:
    std::vector<ResultLine> lines_;
};

} // namespace orx::results
