#include "forms/PlacementRules.h"

#include "forms/FamilyPageRules.h"

#include <algorithm>
#include <cmath>

namespace orx::forms {

bool leaveWallDistance(PageContext& context, SpaceWall wall, model::FieldId box, double& target,
                       double minimum, std::string_view minimumMessage) {
    return storeRequired(
        context, {{box, determineWallDistanceMessage(wall), target, minimum, minimumMessage}});
}

double fittingSpacing(const TerminalRow& row, int count) {
    return (row.side - row.nearWall - row.farWall - count * row.terminalLength) / (count - 1.0);
}

double rowSpan(double count, double spacing, double nearWall, double farWall,
               double terminalLength) {
    return count * terminalLength + nearWall + (count - 1.0) * spacing + farWall;
}

bool withinTolerance(double value, double target, double tolerance) {
    return target - tolerance < value && value < target + tolerance;
}

bool centreSingleTerminal(PageContext& context, const RowCountRule& rule, const TerminalRow& row,
                          model::FieldId askedFrom) {
    if (!context.prompter.confirm("Warning", std::string(rule.singleQuestion))) {
        context.view.setFocus(askedFrom);
        return false;
    }
    row.nearWall = (row.side - row.terminalLength) * 0.5;
    row.farWall = row.nearWall;
    row.count = 1;
    row.spacing = 0.0;
    if (rule.showRow) {
        rule.showRow(context);
    } else {
        showDistance(context, rule.boxes.nearWall, row.nearWall);
        showDistance(context, rule.boxes.farWall, row.farWall);
        if (rule.centringShowsCount) {
            context.view.setText(rule.boxes.count, "1");
        }
        showDistance(context, rule.boxes.spacing, row.spacing);
    }
    rule.showFlow(context);
    return true;
}

bool leaveRowCount(PageContext& context, const RowCountRule& rule, const TerminalRow& row,
                   const SpacingLimit& limit) {
    const RowBoxes& boxes = rule.boxes;
    const std::optional<int> count = rule.readCount(context, boxes.count, rule.emptyMessage);
    if (!count) {
        return false;
    }
    if (*count < 1) {
        refuseBox(context, boxes.count, rule.minimumMessage);
        return false;
    }
    // A rule that spreads terminals over a side needs that side first.
    if (!rule.missingSideMessage.empty() && !(row.side > 0.0)) {
        refuseBox(context, boxes.count, rule.missingSideMessage);
        return false;
    }
    if (*count == 1 && !(rule.singleStaysAtNearWall && row.spacing == 0.0)) {
        return centreSingleTerminal(context, rule, row, boxes.count);
    }
    const auto show = [&](model::FieldId box, double value) {
        if (!rule.showRow) {
            showDistance(context, box, value);
        }
    };
    bool accepted = true;
    bool refusedAfterTheFlow = false;
    if (*count == 1) {
        row.count = 1;
        row.farWall = row.side - row.nearWall - row.terminalLength;
        show(boxes.farWall, row.farWall);
        show(boxes.spacing, row.spacing);
    } else {
        row.count = *count;
        row.spacing = fittingSpacing(row, *count);
        const bool tooClose = row.spacing < limit.least;
        if (tooClose) {
            accepted = false;
            if (rule.tooClose == TooCloseSpacing::shownBeforeTheMessage) {
                refusedAfterTheFlow = true;
            } else {
                refuseBox(context, boxes.count, limit.message);
            }
        }
        if (!tooClose || rule.tooClose != TooCloseSpacing::keptFromItsBox) {
            show(boxes.spacing, row.spacing);
        }
    }
    if (rule.showRow) {
        rule.showRow(context);
    }
    rule.showFlow(context);
    if (refusedAfterTheFlow) {
        refuseBox(context, boxes.count, limit.message);
    }
    return accepted;
}

bool leaveRowSpacing(PageContext& context, const RowSpacingRule& rule, const TerminalRow& row,
                     const SpacingLimit& limit, double oneTerminalUpTo) {
    const RowBoxes& boxes = rule.boxes;
    const auto entered = readRequiredNumber(context, boxes.spacing, rule.emptyMessage);
    if (!entered) {
        return false;
    }
    // A negative distance describes no row; it never reaches the design
    // state.
    if (*entered < 0.0) {
        refuseBox(context, boxes.spacing, limit.message);
        return false;
    }
    const double d = *entered;
    const double free = row.side - row.nearWall - row.farWall - row.terminalLength;
    if (d == 0.0 || free <= oneTerminalUpTo) {
        row.count = 1;
    } else {
        const double q = std::min(free / (d + row.terminalLength), kMostTerminalsAlongSide);
        const int fewer = static_cast<int>(std::floor(q)) + 1;
        const int more = static_cast<int>(std::ceil(q)) + 1;
        const double fewerSpacing = fewer == 1 ? 0.0 : fittingSpacing(row, fewer);
        const double moreSpacing = fittingSpacing(row, more);
        if (fewerSpacing >= rule.leastFittingSpacing && moreSpacing >= rule.leastFittingSpacing) {
            row.count = std::fabs(fewerSpacing - d) < std::fabs(moreSpacing - d) ? fewer : more;
        }
    }
    // A count no spacing fitted keeps the one stored before.
    if (row.count == 1) {
        row.farWall = row.side - row.nearWall - row.terminalLength;
        row.spacing = 0.0;
        showDistance(context, boxes.farWall, row.farWall);
    } else if (row.count > 1) {
        row.spacing = fittingSpacing(row, row.count);
    } else {
        row.spacing = d;
    }
    context.view.setText(boxes.count, std::to_string(row.count));
    showDistance(context, boxes.spacing, row.spacing);
    rule.showFlow(context);
    if (rule.refusesTooCloseRow && row.count > 1 && row.spacing < limit.least) {
        refuseBox(context, boxes.spacing, limit.message);
        return false;
    }
    return true;
}

bool leaveRowHeight(PageContext& context, const RowHeightRule& rule, double& height,
                    std::optional<CeilingClearance> clearance) {
    const auto value = readRequiredNumber(context, rule.box, kDetermineRowHeightMessage);
    if (!value) {
        return false;
    }
    const bool belowMinimum = *value < rule.minimum;
    if (belowMinimum && !rule.storesBelowMinimum) {
        refuseBox(context, rule.box, rule.minimumMessage);
        return false;
    }
    height = *value;
    if (belowMinimum) {
        refuseBox(context, rule.box, rule.minimumMessage);
        return false;
    }
    const double spaceHeight = context.state.spaceHeight;
    if (!rule.missingSpaceHeightMessage.empty() && !(spaceHeight > 0.0)) {
        refuseBox(context, rule.box, rule.missingSpaceHeightMessage);
        return false;
    }
    if (clearance && (spaceHeight - height) - clearance->halfHeight < clearance->least) {
        refuseBox(context, rule.box, clearance->message);
        return false;
    }
    return true;
}

bool mayShowPlacement(PageContext& context, bool placementFits) {
    if (placementFits) {
        return true;
    }
    context.prompter.information(std::string(kInconsistentPlacementMessage));
    return false;
}

void showGivenDistances(PageContext& context,
                        std::initializer_list<std::pair<model::FieldId, double>> distances) {
    for (const auto& [box, value] : distances) {
        if (value > 0.0) {
            showDistance(context, box, value);
        }
    }
}

void showGivenRow(PageContext& context, model::FieldId countBox, model::FieldId spacingBox,
                  int count, double spacing) {
    if (count > 0) {
        context.view.setText(countBox, std::to_string(count));
        showDistance(context, spacingBox, spacing);
    }
}

void showGivenFlow(PageContext& context, model::FieldId box, double flow) {
    if (flow > 0.0) {
        context.view.setText(box, context.format.fixed(flow, 1));
    }
}

bool updateRowFlow(double qSpace, int nb, bool sharedByTwoRows, double& flow) {
    if (nb <= 0) {
        return false;
    }
    flow = qSpace / nb;
    if (sharedByTwoRows) {
        flow *= 0.5;
    }
    return true;
}

bool updateGridFlow(double qSpace, int nl, int nb, double& flow) {
    if (nl <= 0 || nb <= 0) {
        return false;
    }
    flow = qSpace / nl / nb;
    return true;
}

void showUpdatedFlow(PageContext& context, bool updated, model::FieldId box, double flow) {
    if (updated) {
        context.view.setText(box, context.format.fixed(flow, 1));
    }
}

} // namespace orx::forms
