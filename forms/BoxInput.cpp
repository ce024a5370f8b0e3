#include "forms/BoxInput.h"

#include <cmath>
#include <limits>

namespace orx::forms {

std::string conversionErrorText(std::string_view text) {
    std::string message = "'";
    message += text;
    message += "' is not a valid floating point value";
    return message;
}

void showDistance(PageContext& context, model::FieldId box, double value) {
    context.view.setText(box, context.format.fixed(value, kDistanceDecimals));
}

void refuseBox(PageContext& context, model::FieldId box, std::string_view message) {
    context.prompter.information(context.format.localize(std::string(message)));
    context.view.setFocus(box);
}

BoxReading readBox(PageContext& context, model::FieldId box) {
    BoxReading reading;
    reading.text = context.view.text(box);
    if (reading.text.empty()) {
        return reading;
    }
    if (const auto value = context.format.parse(reading.text)) {
        reading.status = BoxReading::Status::number;
        reading.value = *value;
        return reading;
    }
    reading.status = BoxReading::Status::notANumber;
    // The user stays in the box with the wrong text in front of him.
    context.prompter.error(conversionErrorText(reading.text));
    context.view.setFocus(box);
    return reading;
}

std::optional<double> readRequiredNumber(PageContext& context, model::FieldId box,
                                         std::string_view emptyMessage) {
    const BoxReading reading = readBox(context, box);
    if (reading.isEmpty()) {
        refuseBox(context, box, emptyMessage);
    }
    if (!reading.isNumber()) {
        return std::nullopt;
    }
    return reading.value;
}

std::optional<int> readRequiredWholeNumber(PageContext& context, model::FieldId box,
                                           std::string_view emptyMessage) {
    const std::optional<double> value = readRequiredNumber(context, box, emptyMessage);
    if (!value) {
        return std::nullopt;
    }
    if (*value != std::floor(*value) || std::fabs(*value) > std::numeric_limits<int>::max()) {
        context.prompter.error("'" + context.view.text(box) + "' is not a valid integer value");
        context.view.setFocus(box);
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

std::optional<double> rereadRequiredNumber(PageContext& context, model::FieldId box,
                                           std::string_view emptyMessage, double stored) {
    if (context.view.isEdited(box) || context.view.text(box).empty()) {
        return readRequiredNumber(context, box, emptyMessage);
    }
    return stored;
}

std::optional<std::string> rangeFailure(double value, const BoxRange& range) {
    if (range.minimum && value < *range.minimum) {
        return std::string(range.belowMinimumMessage);
    }
    if (range.maximum && value > *range.maximum) {
        return std::string(range.aboveMaximumMessage);
    }
    return std::nullopt;
}

bool storeWithin(PageContext& context, model::FieldId box, std::string_view emptyMessage,
                 double& target, const BoxRange& range) {
    if (!storeRequired(context, {{box, emptyMessage, target}})) {
        return false;
    }
    if (const auto failure = rangeFailure(target, range)) {
        refuseBox(context, box, *failure);
        return false;
    }
    return true;
}

bool storeRequired(PageContext& context, std::initializer_list<RequiredBox> boxes) {
    for (const RequiredBox& required : boxes) {
        const auto value = readRequiredNumber(context, required.box, required.emptyMessage);
        if (!value) {
            return false;
        }
        required.target = *value;
        if (const auto failure =
                rangeFailure(*value, {required.minimum, required.belowMinimumMessage})) {
            refuseBox(context, required.box, *failure);
            return false;
        }
    }
    return true;
}

} // namespace orx::forms
