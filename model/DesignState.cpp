#include "model/DesignState.h"

namespace orx::model {

void resetToDefaults(DesignState& state) {
    DesignState fresh;

    fresh.project = state.project;
    fresh.customer = state.customer;
    fresh.reference = state.reference;
    fresh.designedBy = state.designedBy;
    fresh.information = state.information;
    fresh.productIdLine = state.productIdLine;

    fresh.grille.supply = state.grille.supply;
    fresh.grille.ductVelocityChoice = state.grille.ductVelocityChoice;
    fresh.variable.reserved = state.variable.reserved;
    fresh.variable.startingAngleGiven = state.variable.startingAngleGiven;
    fresh.variable.metalRingsGiven = state.variable.metalRingsGiven;
    fresh.variable.angleFromDtz = state.variable.angleFromDtz;

    fresh.modified = state.modified;
    fresh.criteriaCaller = state.criteriaCaller;
    fresh.olfPerOccupant = state.olfPerOccupant;
    fresh.flowLatch = state.flowLatch;
    fresh.projectFile = state.projectFile;

    state = fresh;
}

void updateSpaceDerivedValues(DesignState& state) {
    state.floorArea = state.spaceLength * state.spaceWidth;
    state.spaceVolume = state.spaceLength * state.spaceWidth * state.spaceHeight;
}

bool updateFlowTriple(DesignState& state, FlowField entered) {
    const double area = state.spaceLength * state.spaceWidth;
    const double volume = state.spaceLength * state.spaceWidth * state.spaceHeight;
    if (area == 0.0 || volume == 0.0) {
        if (entered != FlowField::perFloorArea) {
            state.qFloor = 0.0;
        }
        if (entered != FlowField::inSpace) {
            state.qSpace = 0.0;
        }
        if (entered != FlowField::airChange) {
            state.n = 0.0;
        }
        return false;
    }
    switch (entered) {
    case FlowField::perFloorArea:
        state.qSpace = state.qFloor * state.spaceLength * state.spaceWidth;
        state.n = state.qSpace * kCubicMetresPerHourPerLitrePerSecond / volume;
        break;
    case FlowField::inSpace:
        state.qFloor = state.qSpace / area;
        state.n = state.qSpace * kCubicMetresPerHourPerLitrePerSecond / volume;
        break;
    case FlowField::airChange:
        state.qSpace = state.spaceLength * state.spaceWidth * state.spaceHeight * state.n *
                       kLitresPerSecondPerCubicMetrePerHour;
        state.qFloor = state.qSpace / area;
        break;
    }
    return true;
}

double litresPerSecondFromCubicMetresPerHour(double cubicMetresPerHour) {
    return cubicMetresPerHour * kLitresPerSecondPerCubicMetrePerHour;
}

double kelvinFromCelsius(double celsius) {
    return celsius + kKelvinOffset;
}

double celsiusFromKelvin(double kelvin) {
    return kelvin - kKelvinOffset;
}

double supplyTemperatureDifference(const DesignState& state) {
    return state.tz - 273 - state.to;
}

void recordFlowDigits(DesignState& state, FlowField typedInto, std::string_view typedText) {
    const auto separator = typedText.find_last_of(".,");
    const auto digits =
        separator == std::string_view::npos ? typedText.size() : typedText.size() - separator - 1;
    state.flowDigits = {1, 1, 1};
    state.flowDigits[static_cast<std::size_t>(typedInto)] = static_cast<int>(digits);
}

} // namespace orx::model
