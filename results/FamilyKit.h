#pragma once

#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/Drawing.h"
#include "results/ElevationChart.h"
#include "results/Report.h"
#include "results/ResultSheet.h"

#include <optional>
#include <string>
#include <vector>

namespace orx::engine {
class ProductData;
}

namespace orx::results {

// How a result window presents itself: its object name (the form it is,
// "TForm9", by which tests and users' scripts find it), its title, the
// caption of its chart page, and whether it has that page at all.
struct WindowIdentity {
    std::string objectName;
    std::string title;
    std::string chartCaption = "Air diffusion";
    bool hasChart = true;
};

// An item of the chart page's popup menu. A message item shows its message
// in an information box (with the box title, where one is given); an item
// with nothing to say about this chart is greyed with withoutMessageTip as
// its tooltip, or, without a tip, stays enabled and shows nothing. A
// placement item opens the window's placement view.
struct ChartMenuItem {
    enum class Action { message, placement };
    std::string caption;
    Action action = Action::message;
    std::optional<std::string> message;
    std::string withoutMessageTip;
    std::string messageTitle;

    static ChartMenuItem messageItem(std::string caption, std::optional<std::string> message,
                                     std::string withoutMessageTip = {},
                                     std::string messageTitle = {}) {
        return {std::move(caption), Action::message, std::move(message),
                std::move(withoutMessageTip), std::move(messageTitle)};
    }
    static ChartMenuItem placementItem(std::string caption) {
        return {std::move(caption), Action::placement, std::nullopt, {}, {}};
    }
};

// A placement value of the printed page: its template ("X3 = %1.2f m",
// "nb = %d") and the value of the design state it prints.
struct PlacementField {
    const char* templateText;
    double value;
    bool wholeNumber = false;
};

// The lines of the placement fields, in the user's number format.
std::vector<std::string> placementLines(const std::vector<PlacementField>& fields,
                                        const model::NumberFormat& format);

// The placement values of terminals in a ceiling grid, from a block that
// holds the grid as the design state does (dl, db, X1 to X4, nl, nb).
template <typename Grid>
std::vector<std::string> ceilingGridPlacementLines(const Grid& grid,
                                                   const model::NumberFormat& format) {
    return placementLines({{"dl = %1.2f m", grid.dl},
                           {"db = %1.2f m", grid.db},
                           {"X1 = %1.2f m", grid.X1},
                           {"X2 = %1.2f m", grid.X2},
                           {"X3 = %1.2f m", grid.X3},
                           {"X4 = %1.2f m", grid.X4},
                           {"nl = %d", double(grid.nl), true},
                           {"nb = %d", double(grid.nb), true}},
                          format);
}

// What one result window of a family computes, without a screen: the
// family's half of its window content. The design state and the product
// data belong to the caller and outlive the kit; the number format is the
// user's at the time the window opens. Every call computes afresh.
class FamilyKit {
public:
    FamilyKit(const model::DesignState& state, const engine::ProductData& data,
              model::NumberFormat format)
        : state_(state)
        , data_(data)
        , format_(format) {}
    virtual ~FamilyKit() = default;

    virtual WindowIdentity identity() const = 0;
    // The Results lines with their side messages and key figures.
    virtual ResultSheet sheet() const = 0;
    virtual std::string definitions() const = 0;
    // The chart on a canvas (the window's or the printed page's); a window
    // without a chart page draws nothing.
    virtual Drawing chart(const ChartCanvas&) { return {}; }
    // The printed page's own blocks, its results lines taken from sheet.
    virtual ReportContent report(const ResultSheet& sheet) = 0;
    // The chart menu as it stands for the chart last drawn.
    virtual std::vector<ChartMenuItem> chartMenu() const { return {}; }
    // A message the window shows once when it opens on its chart.
    virtual std::optional<std::string> openingNotice() const { return std::nullopt; }

    const model::DesignState& state() const { return state_; }
    const model::NumberFormat& format() const { return format_; }

protected:
    // A program template with its values, in the user's number format.
    template <typename... Values>
    std::string localized(const char* templateText, Values... values) const {
        return format_.localize(model::formatTemplate(templateText, values...));
    }

    const model::DesignState& state_;
    const engine::ProductData& data_;
    model::NumberFormat format_;
};

} // namespace orx::results
