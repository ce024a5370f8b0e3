#include "app/pages/SpaceDefinitionRules.h"

#include "app/pages/MainWindowControls.h"
#include "forms/BoxInput.h"
#include "forms/TerminalPages.h"

namespace orx::app::pages {

using forms::PageContext;
using forms::readRequiredNumber;
using forms::refuseBox;

namespace {

constexpr double kMinimumDimension = 2.0;
constexpr double kMaximumHeight = 35.0;
// The occupied zone ends at least 0.2 m below the ceiling; the comparison
// uses a hair less so that exactly height - 0.2 is accepted.
constexpr double kOccupiedZoneClearance = 0.2;
constexpr double kOccupiedZoneClearanceTest = 0.1999999;

void showIfPositive(PageContext& context, model::FieldId box, double value) {
    if (value > 0.0) {
        context.view.setText(box, context.format.fixed(value, 1));
    }
}

void showAreaAndVolume(PageContext& context) {
    context.view.setText(kFloorAreaBox, context.format.fixed(context.state.floorArea, 1));
    context.view.setText(kSpaceVolumeBox, context.format.fixed(context.state.spaceVolume, 1));
}

bool leaveDimension(PageContext& context, model::FieldId box, double& field,
                    const char* emptyMessage, const char* minimumMessage) {
    const auto value = readRequiredNumber(context, box, emptyMessage);
    if (!value) {
        return false;
    }
    field = *value;
    if (field < kMinimumDimension) {
        refuseBox(context, box, minimumMessage);
        return false;
    }
    return true;
}

} // namespace

void showSpaceDefinition(PageContext& context) {
    const model::DesignState& state = context.state;
    showIfPositive(context, kSpaceLengthBox, state.spaceLength);
    showIfPositive(context, kSpaceWidthBox, state.spaceWidth);
    showIfPositive(context, kSpaceHeightBox, state.spaceHeight);
    if (state.spaceLength > 0.0 && state.spaceWidth > 0.0 && state.spaceHeight > 0.0) {
        model::updateSpaceDerivedValues(context.state);
        showAreaAndVolume(context);
    }
    showIfPositive(context, kOccupiedZoneBox, state.occupiedZoneHeight);
    context.view.setFocus(kSpaceLengthBox);
}

bool leaveSpaceLength(PageContext& context) {
    return leaveDimension(context, kSpaceLengthBox, context.state.spaceLength,
                          "Determine space length !", "Minimum value for space length is 2.0m !");
}

bool leaveSpaceWidth(PageContext& context) {
    return leaveDimension(context, kSpaceWidthBox, context.state.spaceWidth,
                          "Determine space width !", "Minimum value for space width is 2.0m !");
}

bool leaveSpaceHeight(PageContext& context) {
    context.view.setText(kFloorAreaBox, "");
    context.view.setText(kSpaceVolumeBox, "");
    const auto length = readRequiredNumber(context, kSpaceLengthBox, "Determine space length !");
    if (!length) {
        return false;
    }
    context.state.spaceLength = *length;
    const auto width = readRequiredNumber(context, kSpaceWidthBox, "Determine space width !");
    if (!width) {
        return false;
    }
    context.state.spaceWidth = *width;
    const auto height = readRequiredNumber(context, kSpaceHeightBox, "Determine space height !");
    if (!height) {
        return false;
    }
    context.state.spaceHeight = *height;
    bool accepted = true;
    if (context.state.spaceHeight < kMinimumDimension) {
        refuseBox(context, kSpaceHeightBox, "Minimum value for space height is 2.0m !");
        accepted = false;
    }
    if (context.state.spaceHeight > kMaximumHeight) {
        refuseBox(context, kSpaceHeightBox, "Maximum value for space height is 35.0m !");
        return false;
    }
    model::updateSpaceDerivedValues(context.state);
    showAreaAndVolume(context);
    return accepted;
}

bool leaveOccupiedZoneHeight(PageContext& context) {
    const auto value = readRequiredNumber(context, kOccupiedZoneBox,
                                          "Determine occupied zone above floor level !");
    if (!value) {
        return false;
    }
    model::DesignState& state = context.state;
    state.occupiedZoneHeight = *value;
    if (state.spaceHeight < kMinimumDimension) {
        refuseBox(context, kSpaceHeightBox, "Minimum value for space height is 2.0m !");
        return false;
    }
    if (state.spaceHeight - kOccupiedZoneClearanceTest < state.occupiedZoneHeight) {
        refuseBox(context, kOccupiedZoneBox,
                  model::formatTemplate("Maximum value for occupied zone above floor level is "
                                        "%1.1fm !",
                                        state.spaceHeight - kOccupiedZoneClearance));
        return false;
    }
    return true;
}

} // namespace orx::app::pages
