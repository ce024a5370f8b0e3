#include "app/SizeSelection.h"

#include "forms/CalculateCourse.h"
#include "results/CriteriaVerdict.h"
#include "results/ResultsLines.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <tuple>

namespace orx::app {

namespace {

// The controls of a page that the selection's copies of the design have no
// screen for: what the list rules show goes nowhere.
class DiscardingView final : public model::FormView {
public:
    std::string text(model::FieldId) const override { return {}; }
    void setText(model::FieldId, const std::string&) override {}
    bool isEdited(model::FieldId) const override { return false; }
    void setFocus(model::FieldId) override {}
    void setEmphasis(model::FieldId, bool) override {}
    void setEnabled(model::FieldId, bool) override {}
    void setVisible(model::FieldId, bool) override {}
    bool isChecked(model::FieldId) const override { return false; }
    void setChecked(model::FieldId, bool) override {}
    int currentIndex(model::FieldId) const override { return -1; }
    void setCurrentIndex(model::FieldId, int) override {}
};

// A list rule that would ask the user is answered "no": the selection never
// changes anything beyond the size.
class SilentPrompter final : public model::Prompter {
public:
    void information(const std::string&, const std::string&) override {}
    void warning(const std::string&, const std::string&) override {}
    void error(const std::string&) override {}
    bool confirm(const std::string&, const std::string&) override { return false; }
    model::SaveChangesAnswer askSaveChanges() override { return model::SaveChangesAnswer::cancel; }
    std::optional<std::string> chooseProjectToOpen(const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> chooseProjectToSave(const std::string&) override {
        return std::nullopt;
    }
};

SizeEvaluation evaluate(const FamilyDescriptor& family, const model::DesignState& design,
                        const forms::SizeChoice& choice, const engine::ProductData& data,
                        const model::NumberFormat& format) {
    SizeEvaluation evaluation;
    evaluation.choice = choice;
    evaluation.permissibleVelocity = design.vH1;
    evaluation.permissibleSoundLevel = design.LpA;

    model::DesignState state = design;
    DiscardingView view;
    SilentPrompter prompter;
    forms::PageContext context{state, view, prompter, format};
    family.rules.chooseSize(context, choice);
    family.rules.followChosenSize(context, design);

    if (auto failure = forms::calculateChecks(state, family.rules)) {
        evaluation.checkFailure = std::move(failure);
        return evaluation;
    }
    evaluation.figures = family.resultWindow(state, data, format)->keyFigures();
    const results::KeyFigures& f = evaluation.figures;
    evaluation.velocityExceeded = !results::meetsVelocityCriterion(f, design.vH1);
    evaluation.soundExceeded = !results::meetsSoundCriterion(f, design.LpA);
    evaluation.hasErrorLine = !f.errorLine.empty();
    return evaluation;
}

std::optional<double> keyValue(const SizeEvaluation& evaluation, SecondKey key) {
    return key == SecondKey::soundPressure ? evaluation.figures.LpA : evaluation.figures.dpt;
}

// Missing values of the second key come after every given one.
bool rankedBefore(const SizeEvaluation& a, const SizeEvaluation& b, SecondKey key) {
    if (a.passes() != b.passes()) {
        return a.passes();
    }
    if (!a.passes()) {
        return a.listOrder < b.listOrder;
    }
    const auto ka = keyValue(a, key);
    const auto kb = keyValue(b, key);
    return std::tuple(a.choice.faceArea, !ka, ka.value_or(0.0), a.listOrder) <
           std::tuple(b.choice.faceArea, !kb, kb.value_or(0.0), b.listOrder);
}

SelectionCell textCell(std::string text, bool failing = false) {
    return {std::move(text), std::nullopt, failing};
}

SelectionCell numberCell(std::optional<double> value, int decimals,
                         const model::NumberFormat& format, bool failing = false) {
    // A figure that is no finite number is shown as missing, never as "nan".
    if (!value || !std::isfinite(*value)) {
        return {"-", std::nullopt, failing};
    }
    return {format.fixed(*value, decimals), value, failing};
}

// A mean air velocity as the Results texts give it: one too slow to be told
// from still air reads "< 0.10", and keeps its value for sorting and CSV.
SelectionCell velocityCell(std::optional<double> value, const model::NumberFormat& format,
                           bool failing = false) {
    SelectionCell cell = numberCell(value, 2, format, failing);
    if (cell.value && *cell.value < results::kLowestReportedVelocity) {
        cell.text = "< " + format.fixed(results::kLowestReportedVelocity, 2);
    }
    return cell;
}

// The width of a text on a terminal: one column per character, not per byte.
std::size_t displayWidth(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

} // namespace

std::string_view secondKeyName(SecondKey key) {
    return key == SecondKey::soundPressure ? "lpa" : "dpt";
}

std::optional<SecondKey> secondKeyNamed(std::string_view name) {
    for (const SecondKey key : {SecondKey::soundPressure, SecondKey::pressureDrop}) {
        if (secondKeyName(key) == name) {
            return key;
        }
    }
    return std::nullopt;
}

std::string failureReason(const SizeEvaluation& evaluation, const model::NumberFormat& format) {
    if (evaluation.checkFailure) {
        return *evaluation.checkFailure;
    }
    const results::KeyFigures& f = evaluation.figures;
    std::vector<std::string> reasons;
    // An error line says why figures are missing, so it comes first.
    if (evaluation.hasErrorLine) {
        reasons.push_back(f.errorLine);
    }
    if (evaluation.velocityExceeded && f.throwCriterion) {
        const results::ThrowCriterion& jet = *f.throwCriterion;
        reasons.push_back(jet.h1 ? "h1 = " + format.fixed(*jet.h1, 1) +
                                       " m reaches the occupied zone " +
                                       format.fixed(jet.clearance, 1) + " m away"
                                 : "the results give no throw for this size");
    } else if (evaluation.velocityExceeded) {
        reasons.push_back(f.vH1 ? "vH1 = " + format.fixed(*f.vH1, 2) +
                                      " m/s is above the permissible " +
                                      format.fixed(evaluation.permissibleVelocity, 2) + " m/s"
                                : "the results give no vH1 for this size");
    }
    if (evaluation.soundExceeded) {
        reasons.push_back(f.LpA ? "LpA = " + format.fixed(*f.LpA, 1) +
                                      " dB(A) is above the permissible " +
                                      format.fixed(evaluation.permissibleSoundLevel, 1) + " dB(A)"
                                : "the results give no LpA for this size");
    }
    std::string text;
    for (const std::string& reason : reasons) {
        text += (text.empty() ? "" : "; ") + reason;
    }
    return text;
}

bool judgedBy(const SizeSelection& selection, bool throwCriterion) {
    return std::any_of(selection.sizes.begin(), selection.sizes.end(),
                       [throwCriterion](const SizeEvaluation& size) {
                           return !size.checkFailure &&
                                  size.figures.throwCriterion.has_value() == throwCriterion;
                       });
}

std::string criteriaSummary(const SizeSelection& selection, double permissibleVelocity,
                            double permissibleSoundLevel, const model::NumberFormat& format) {
    std::string velocity;
    if (judgedBy(selection, true)) {
        velocity = "h1 ends above the occupied zone";
    }
    if (judgedBy(selection, false) || velocity.empty()) {
        velocity += (velocity.empty() ? "" : " or ") + std::string("vH1 ≤ ") +
                    format.fixed(permissibleVelocity, 2) + " m/s";
    }
    return std::to_string(selection.passingCount) + " of " +
           std::to_string(selection.sizes.size()) + " sizes meet the design criteria: " + velocity +
           ", LpA ≤ " + format.fixed(permissibleSoundLevel, 1) + " dB(A).";
}

bool offersSizeSelection(const FamilyDescriptor& family) {
    return !family.rules.sizeChoices(model::DesignState{}, true).empty();
}

SizeSelection selectSizes(const FamilyDescriptor& family, const model::DesignState& state,
                          const engine::ProductData& data, const model::NumberFormat& format,
                          bool allModels, SecondKey key) {
    SizeSelection selection;
    const std::vector<forms::SizeChoice> choices = family.rules.sizeChoices(state, allModels);
    selection.sizes.reserve(choices.size());
    for (const forms::SizeChoice& choice : choices) {
        SizeEvaluation evaluation = evaluate(family, state, choice, data, format);
        evaluation.listOrder = static_cast<int>(selection.sizes.size());
        if (selection.familyColumns.empty() && !evaluation.checkFailure) {
            selection.familyColumns = evaluation.figures.familyFigures;
        }
        selection.passingCount += evaluation.passes() ? 1 : 0;
        selection.sizes.push_back(std::move(evaluation));
    }
    rankSizes(selection, key);
    return selection;
}

void rankSizes(SizeSelection& selection, SecondKey key) {
    std::sort(selection.sizes.begin(), selection.sizes.end(),
              [key](const SizeEvaluation& a, const SizeEvaluation& b) {
                  return rankedBefore(a, b, key);
              });
}

SelectionTable selectionTable(const SizeSelection& selection, const model::NumberFormat& format) {
    SelectionTable table;
    const auto column = [&table](std::string header, bool numeric) {
        table.headers.push_back(std::move(header));
        table.numeric.push_back(numeric);
    };
    // A size is judged either by vH1 or by the throw h1; a column shows for
    // each of the two that some computed size is judged by (vH1 where none
    // was computed).
    const bool anyThrow = judgedBy(selection, true);
    const bool anyVelocity = judgedBy(selection, false) || !anyThrow;
    column("Rank", true);
    column("Size", false);
    if (anyVelocity) {
        column("vH1 [m/s]", true);
    }
    if (anyThrow) {
        column("h1 [m]", true);
    }
    for (const results::KeyFigure& figure : selection.familyColumns) {
        column(figure.name + " [" + figure.unit + "]", true);
    }
    column("dpt [Pa]", true);
    column("LwA [dB(A)]", true);
    column("LpA [dB(A)]", true);
    column("NR", true);
    column("Criteria", false);
    column("Reason", false);

    int rank = 0;
    for (const SizeEvaluation& size : selection.sizes) {
        const results::KeyFigures& f = size.figures;
        std::vector<SelectionCell> row;
        row.push_back(size.passes() ? numberCell(++rank, 0, format) : textCell(""));
        row.push_back(textCell(size.choice.designation));
        const bool velocityMarked = size.velocityExceeded && !size.checkFailure;
        if (anyVelocity) {
            row.push_back(velocityCell(f.vH1, format, velocityMarked && !f.throwCriterion));
        }
        if (anyThrow) {
            row.push_back(f.throwCriterion
                              ? numberCell(f.throwCriterion->h1, 1, format, velocityMarked)
                              : numberCell(std::nullopt, 1, format));
        }
        for (std::size_t i = 0; i < selection.familyColumns.size(); ++i) {
            const results::KeyFigure& heading = selection.familyColumns[i];
            if (i >= f.familyFigures.size()) {
                row.push_back(numberCell(std::nullopt, heading.decimals, format));
            } else if (const results::KeyFigure& figure = f.familyFigures[i];
                       figure.unit == "m/s") {
                row.push_back(velocityCell(figure.value, format));
            } else {
                row.push_back(numberCell(figure.value, figure.decimals, format));
            }
        }
        row.push_back(numberCell(f.dpt, 1, format));
        row.push_back(numberCell(f.LwA, 1, format));
        row.push_back(numberCell(f.LpA, 1, format, size.soundExceeded && !size.checkFailure));
        row.push_back(numberCell(f.NR ? std::optional<double>(*f.NR) : std::nullopt, 0, format));
        row.push_back(size.passes() ? textCell("met") : textCell("not met", true));
        row.push_back(textCell(failureReason(size, format), !size.passes()));
        table.rows.push_back(std::move(row));
    }
    return table;
}

std::string selectionText(const SizeSelection& selection, const model::NumberFormat& format) {
    const SelectionTable table = selectionTable(selection, format);
    // A number keeps a column for its mark so that the digits stay aligned;
    // the texts say themselves that a size fails.
    const auto shown = [&table](const SelectionCell& cell, std::size_t column) {
        if (table.numeric[column]) {
            return cell.text + (cell.failing ? "!" : " ");
        }
        // A message of several lines stays on its row.
        std::string text = cell.text;
        std::replace(text.begin(), text.end(), '\n', ' ');
        return text;
    };
    std::vector<std::string> headers = table.headers;
    for (std::size_t c = 0; c < headers.size(); ++c) {
        // A numeric header stands above the digits, not above their mark.
        if (table.numeric[c]) {
            headers[c] += " ";
        }
    }
    std::vector<std::size_t> widths(headers.size());
    for (std::size_t c = 0; c < headers.size(); ++c) {
        widths[c] = displayWidth(headers[c]);
        for (const auto& row : table.rows) {
            widths[c] = std::max(widths[c], displayWidth(shown(row[c], c)));
        }
    }
    const auto line = [&](const std::vector<std::string>& cells) {
        std::string text;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const std::string padding(widths[c] - displayWidth(cells[c]), ' ');
            const bool last = c + 1 == cells.size();
            text += table.numeric[c] ? padding + cells[c] : cells[c] + (last ? "" : padding);
            text += last ? "" : "  ";
        }
        // A row whose last cells are empty ends without blanks.
        text.erase(text.find_last_not_of(' ') + 1);
        return text + "\n";
    };
    std::string text = line(headers);
    for (const auto& row : table.rows) {
        std::vector<std::string> cells;
        for (std::size_t c = 0; c < row.size(); ++c) {
            cells.push_back(shown(row[c], c));
        }
        text += line(cells);
    }
    return text;
}

std::string selectionCsv(const SizeSelection& selection) {
    const SelectionTable table = selectionTable(selection, model::NumberFormat('.'));
    const auto line = [](const std::vector<std::string>& cells) {
        std::string text;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            text += (c == 0 ? "" : ",") + csvField(cells[c]);
        }
        return text + "\n";
    };
    std::string text = line(table.headers);
    for (const auto& row : table.rows) {
        std::vector<std::string> cells;
        for (const SelectionCell& cell : row) {
            cells.push_back(cell.value || cell.text != "-" ? cell.text : std::string());
        }
        text += line(cells);
    }
    return text;
}

} // namespace orx::app
