#include "app/pages/SpaceDefinitionRules.h"

#include "app/pages/MainWindowControls.h"
#include "forms/BoxInput.h"
#include "forms/CommonChecks.h"
#include "forms/TerminalPages.h"

namespace orx::app::pages {

using forms::PageContext;
using forms::readRequiredNumber;
using forms::refuseBox;

namespace {

void showIfPositive(PageContext& context, model::FieldId box, double value) {
    if (value > 0.0) {
        context.view.setText(box, context.format.fixed(value, 1));
    }
}

void showAreaAndVolume(PageContext& context) {
    context.view.setText(kFloorAreaBox, context.format.fixed(context.state.floorArea, 1));
    context.view.setText(kSpaceVolumeBox, context.format.fixed(context.state.spaceVolume, 1));
}

// Floor area and volume follow every dimension stored, so what Save writes
// and the report prints is never behind the boxes; with a dimension still
// missing there is nothing to show.
void followDimensions(PageContext& context) {
    const model::DesignState& state = context.state;
    if (state.spaceLength > 0.0 && state.spaceWidth > 0.0 && state.spaceHeight > 0.0) {
        model::updateSpaceDerivedValues(context.state);
        showAreaAndVolume(context);
    }
}

bool leaveDimension(PageContext& context, model::FieldId box, double& field,
                    std::string_view emptyMessage, std::string_view minimumMessage,
                    std::string_view maximumMessage) {
    const auto value = readRequiredNumber(context, box, emptyMessage);
    if (!value) {
        return false;
    }
    // A dimension beyond any room is refused before it is stored: the area
    // and volume computed from it could be too large for a number.
    if (*value > forms::kMaximumSpaceLengthOrWidth) {
        refuseBox(context, box, maximumMessage);
        return false;
    }
    field = *value;
    followDimensions(context);
    if (field < forms::kMinimumSpaceDimension) {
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
    followDimensions(context);
    showIfPositive(context, kOccupiedZoneBox, state.occupiedZoneHeight);
    context.view.setFocus(kSpaceLengthBox);
}

bool leaveSpaceLength(PageContext& context) {
    return leaveDimension(context, kSpaceLengthBox, context.state.spaceLength,
                          forms::kDetermineSpaceLengthMessage, forms::kMinimumSpaceLengthMessage,
                          forms::kMaximumSpaceLengthMessage);
}

bool leaveSpaceWidth(PageContext& context) {
    return leaveDimension(context, kSpaceWidthBox, context.state.spaceWidth,
                          forms::kDetermineSpaceWidthMessage, forms::kMinimumSpaceWidthMessage,
                          forms::kMaximumSpaceWidthMessage);
}

bool leaveSpaceHeight(PageContext& context) {
    context.view.setText(kFloorAreaBox, "");
    context.view.setText(kSpaceVolumeBox, "");
    // Length and width are read again; a box the program filled keeps the
    // value it shows rounded.
    const auto length = forms::rereadRequiredNumber(
        context, kSpaceLengthBox, forms::kDetermineSpaceLengthMessage, context.state.spaceLength);
    if (!length) {
        return false;
    }
    context.state.spaceLength = *length;
    const auto width = forms::rereadRequiredNumber(
        context, kSpaceWidthBox, forms::kDetermineSpaceWidthMessage, context.state.spaceWidth);
    if (!width) {
        return false;
    }
    context.state.spaceWidth = *width;
    const auto height =
        readRequiredNumber(context, kSpaceHeightBox, forms::kDetermineSpaceHeightMessage);
    if (!height) {
        return false;
    }
    context.state.spaceHeight = *height;
    bool accepted = true;
    if (context.state.spaceHeight < forms::kMinimumSpaceDimension) {
        refuseBox(context, kSpaceHeightBox, forms::kMinimumSpaceHeightMessage);
        accepted = false;
    }
    if (context.state.spaceHeight > forms::kMaximumSpaceHeight) {
        refuseBox(context, kSpaceHeightBox, forms::kMaximumSpaceHeightMessage);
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
    if (state.spaceHeight < forms::kMinimumSpaceDimension) {
        refuseBox(context, kSpaceHeightBox, forms::kMinimumSpaceHeightMessage);
        return false;
    }
    if (forms::occupiedZoneTooHigh(state.occupiedZoneHeight, state.spaceHeight)) {
        refuseBox(context, kOccupiedZoneBox, forms::occupiedZoneMaximumMessage(state.spaceHeight));
        return false;
    }
    return true;
}

} // namespace orx::app::pages
