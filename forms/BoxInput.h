#pragma once

#include "forms/PageContext.h"

#include <initializer_list>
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

// The same for a box that holds a count: a number that is not a whole one
// (or lies beyond an int) is refused as a text that is no integer.
std::optional<int> readRequiredWholeNumber(PageContext& context, model::FieldId box,
                                           std::string_view emptyMessage);

// A box that a rule reads beside the one the user left: what the user typed
// there is read as readRequiredNumber reads it; what the program wrote there
// is the shown, rounded form of stored, which is given back as it is. An
// empty box is refused either way.
std::optional<double> rereadRequiredNumber(PageContext& context, model::FieldId box,
                                           std::string_view emptyMessage, double stored);

// A number box that a rule cannot do without, and where its value goes.
// Every box rule of the program is declared this way: the box, the message
// for an empty box, the field it stores, and where the field has a lower
// limit that is checked on leaving, the limit and its message (the value is
// stored as typed before it is refused). A rule that does more than store
// and check its own box is a function of the family that starts from one.
struct RequiredBox {
    model::FieldId box;
    std::string_view emptyMessage;
    double& target;
    std::optional<double> minimum = std::nullopt;
    std::string_view belowMinimumMessage = {};
};

// The limits a box rule puts on the value it stores, each with its message.
// The rule refuses a value below the minimum or above the maximum on leaving
// the box; Calculate refuses a stored value the same way (a project file can
// hold any value).
struct BoxRange {
    std::optional<double> minimum;
    std::string_view belowMinimumMessage;
    std::optional<double> maximum = std::nullopt;
    std::string_view aboveMaximumMessage = {};
};

// The message of the limit of range that value breaks, nothing when it lies
// within.
std::optional<std::string> rangeFailure(double value, const BoxRange& range);

// Reads and stores a required box as storeRequired does, and refuses a value
// outside range after storing it.
bool storeWithin(PageContext& context, model::FieldId box, std::string_view emptyMessage,
                 double& target, const BoxRange& range);

// Reads and stores the boxes in turn. The first that is empty, not a number
// or below its minimum stops with its message and the focus back in it;
// what was stored before it is kept. True when every box was stored.
bool storeRequired(PageContext& context, std::initializer_list<RequiredBox> boxes);

// A distance that a rule works out is written back into its box in metres
// with two decimals, as every placement box shows it.
inline constexpr int kDistanceDecimals = 2;
void showDistance(PageContext& context, model::FieldId box, double value);

// A failed test: the message, with its full stops shown as the user's decimal
// separator, in an "Information" box, and the focus back to box.
void refuseBox(PageContext& context, model::FieldId box, std::string_view message);

// The text of the error box for a box text that is not a number.
std::string conversionErrorText(std::string_view text);

} // namespace orx::forms
