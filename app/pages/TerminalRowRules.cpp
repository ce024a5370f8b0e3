#include "app/pages/TerminalRowRules.h"

#include "app/pages/MainWindowControls.h"
#include "forms/BoxInput.h"
#include "forms/CommonChecks.h"

#include <array>

namespace orx::app::pages {

using forms::BoxReading;
using forms::flowRow;
using forms::PageContext;
using forms::readBox;
using forms::readRequiredNumber;
using forms::refuseBox;
using forms::SharedRow;
using forms::TerminalFamily;
using forms::TerminalPage;
using forms::terminalPages;

namespace {

using model::FlowField;

constexpr std::array<FlowField, 3> kFlowFields{FlowField::perFloorArea, FlowField::inSpace,
                                               FlowField::airChange};

double& flowValue(model::DesignState& state, FlowField field) {
    switch (field) {
    case FlowField::perFloorArea:
        return state.qFloor;
    case FlowField::inSpace:
        return state.qSpace;
    case FlowField::airChange:
        return state.n;
    }
    return state.qFloor;
}

// Shows a flow value; a flow that could not be computed (a space dimension is
// still 0) leaves its box empty.
void showFlow(PageContext& context, model::FieldId box, double value, int decimals, bool computed) {
    context.view.setText(box, computed ? context.format.fixed(value, decimals) : std::string());
}

// The typed flow row is shown red on every terminal page, the derived two in
// the normal colour.
void emphasiseTypedFlow(model::FormView& view, std::optional<FlowField> typed) {
    for (const TerminalPage& page : terminalPages()) {
        for (const FlowField field : kFlowFields) {
            view.setEmphasis(page.row(flowRow(field)), field == typed);
        }
    }
}

// The largest of the criteria flows, taken in the order comfort, health,
// thermal design; nothing when none is positive.
std::optional<double> largestCriteriaFlow(const model::DesignState& state) {
    if (!(state.qComfort > 0.0 || state.qHealth > 0.0 || state.qThermal > 0.0)) {
        return std::nullopt;
    }
    double largest = state.qComfort;
    for (const double q : {state.qHealth, state.qThermal}) {
        if (q > largest) {
            largest = q;
        }
    }
    return largest;
}

void followFlowTriple(PageContext& context, forms::TerminalFamilies families) {
    for (const TerminalFamily* family : families) {
        family->flowChanged(context);
    }
}

} // namespace

void showNoTypedFlow(model::FormView& view) {
    emphasiseTypedFlow(view, std::nullopt);
}

void showTerminalPage(PageContext& context, const TerminalPage& page,
                      forms::TerminalFamilies families) {
    model::DesignState& state = context.state;
    model::FormView& view = context.view;
    if (state.to > 0.0) {
        view.setText(page.row(SharedRow::operativeTemperature), context.format.fixed(state.to, 1));
    }
    if (state.tz > 0.0) {
        view.setText(page.row(SharedRow::supplyTemperature),
                     context.format.fixed(model::celsiusFromKelvin(state.tz), 1));
    }
    if (state.vH1 > 0.0) {
        view.setText(page.row(SharedRow::permissibleVelocity), context.format.fixed(state.vH1, 2));
    }
    if (const auto criteriaFlow = largestCriteriaFlow(state)) {
        const std::array<double, 3> before{state.qFloor, state.qSpace, state.n};
        state.qFloor = *criteriaFlow;
        const bool computed = model::updateFlowTriple(state, FlowField::perFloorArea);
        view.setText(page.row(SharedRow::flowPerFloorArea), context.format.fixed(state.qFloor, 2));
        showFlow(context, page.row(SharedRow::flowInSpace), state.qSpace, 1, computed);
        showFlow(context, page.row(SharedRow::airChange), state.n, 1, computed);
        if (before != std::array<double, 3>{state.qFloor, state.qSpace, state.n}) {
            followFlowTriple(context, families);
        }
    } else {
        for (const FlowField field : kFlowFields) {
            const double value = flowValue(state, field);
            if (value > 0.0) {
                view.setText(
                    page.row(flowRow(field)),
                    context.format.fixed(value, state.flowDigits[static_cast<std::size_t>(field)]));
            }
        }
    }
    if (state.LpA > 0.0) {
        view.setText(page.row(SharedRow::permissibleSoundLevel),
                     context.format.fixed(state.LpA, 0));
    }
    state.flowLatch = 0;
}

bool leaveOperativeTemperature(PageContext& context, const TerminalPage& page) {
    const auto value = readRequiredNumber(context, page.row(SharedRow::operativeTemperature),
                                          forms::kDetermineOperativeTemperatureMessage);
    if (!value) {
        return false;
    }
    context.state.to = *value;
    return true;
}

bool leaveSupplyTemperature(PageContext& context, const TerminalPage& page,
                            const TerminalFamily& family) {
    const auto value = readRequiredNumber(context, page.row(SharedRow::supplyTemperature),
                                          forms::kDetermineSupplyTemperatureMessage);
    if (!value) {
        return false;
    }
    context.state.tz = model::kelvinFromCelsius(*value);
    family.supplyTemperatureChanged(context);
    return true;
}

bool leavePermissibleVelocity(PageContext& context, const TerminalPage& page) {
    const auto value = readRequiredNumber(context, page.row(SharedRow::permissibleVelocity),
                                          forms::kDeterminePermissibleVelocityMessage);
    if (!value) {
        return false;
    }
    context.state.vH1 = *value;
    return true;
}

bool leaveFlowRow(PageContext& context, const TerminalPage& page, FlowField row,
                  forms::TerminalFamilies families) {
    model::DesignState& state = context.state;
    if (row != FlowField::perFloorArea && state.flowLatch == 1) {
        return true;
    }
    const model::FieldId box = page.row(flowRow(row));
    const BoxReading reading = readBox(context, box);
    if (reading.isEmpty()) {
        if (row == FlowField::airChange) {
            refuseBox(context, box, "Determine required air change coefficient !");
            return false;
        }
        state.flowLatch = 0;
        return true;
    }
    if (!reading.isNumber()) {
        return false;
    }
    flowValue(state, row) = reading.value;
    const bool computed = model::updateFlowTriple(state, row);
    for (const FlowField derived : kFlowFields) {
        if (derived != row) {
            showFlow(context, page.row(flowRow(derived)), flowValue(state, derived), 1, computed);
        }
    }
    followFlowTriple(context, families);
    model::recordFlowDigits(state, row, reading.text);
    emphasiseTypedFlow(context.view, row);
    state.flowLatch = 1;
    return true;
}

bool leavePermissibleSoundLevel(PageContext& context, const TerminalPage& page) {
    const BoxReading reading = readBox(context, page.row(SharedRow::permissibleSoundLevel));
    if (reading.isNumber()) {
        context.state.LpA = reading.value;
    }
    return reading.status != BoxReading::Status::notANumber;
}

bool leaveAcousticEnvironmentButton(PageContext& context, const TerminalPage& page) {
    const model::FieldId box = page.row(SharedRow::permissibleSoundLevel);
    if (!page.acousticButtonAsksForSoundLevel || !context.view.text(box).empty()) {
        return true;
    }
    refuseBox(context, box, forms::kDeterminePermissibleSoundLevelMessage);
    return false;
}

void showAcousticEnvironmentResult(PageContext& context, const TerminalPage& page) {
    if (context.state.LpA > 0.0) {
        context.view.setText(page.row(SharedRow::permissibleSoundLevel),
                             context.format.fixed(context.state.LpA, 0));
    }
}

bool mayOpenFlowInCubicMetresDialog(PageContext& context, const TerminalPage& page) {
    if (context.view.text(page.row(SharedRow::flowPerFloorArea)).empty()) {
        return true;
    }
    context.prompter.information("Clear 'Required supply air flow rate' field and click on 'Air "
                                 "flow rate in m3/h' button again.",
                                 "Air flow rate in m3/h");
    return false;
}

void showFlowFromCubicMetresDialog(PageContext& context, const TerminalPage& page) {
    if (context.state.qSpace > 0.0) {
        const model::FieldId box = page.row(SharedRow::flowInSpace);
        context.view.setText(box, context.format.fixed(context.state.qSpace, 3));
        context.view.setFocus(box);
    }
}

bool acceptFlowInCubicMetres(PageContext& dialogContext) {
    const auto value =
        readRequiredNumber(dialogContext, kFlowDialogBox, "Determine air flow rate !");
    if (!value) {
        return false;
    }
    dialogContext.state.qSpace = model::litresPerSecondFromCubicMetresPerHour(*value);
    return true;
}

} // namespace orx::app::pages
