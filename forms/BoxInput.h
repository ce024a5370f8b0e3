#pragma once

#include "forms/PageContext.h"

#include <optional>
#include <string>
#include <string_view>

namespace orx::forms {

// What leaving a number box gave.
struct BoxReading {
    enum class Status { number, empty, notANumber };
    Status status = Status::empty;
    double value = 0.0;
    std::string text; // the box's text as typed

    bool isNumber() const { return status == Status::number; }
    bool isEmpty() const { return status == Status::empty; }
};

// Reads a box in the user's number format. A text that is not a number shows
// the conversion error and gives the focus back to the box; an empty box is
// only reported, its message is the caller's.
BoxReading readBox(PageContext& context, model::FieldId box);

// The common course of a required box: an empty box shows emptyMessage and
// gives the focus back; a wrong text shows the conversion error. In both
// cases nothing is stored and nullopt is returned.
std::optional<double> readRequiredNumber(PageContext& context, model::FieldId box,
                                         std::string_view emptyMessage);

// A failed test: the message, with its full stops shown as the user's decimal
// separator, in an "Information" box, and the focus back to box.
void refuseBox(PageContext& context, model::FieldId box, std::string_view message);

// The text of the error box for a box text that is not a number.
std::string conversionErrorText(std::string_view text);

} // namespace orx::forms
