#pragma once

#include <string>
#include <string_view>

namespace orx::model {

// A control of a window, named as the control is named in the window
// ("Edit7", "Edit196", "ComboBox1"). The GUI finds the widget by this name as
// its objectName; tests address the recording fake the same way.
struct FieldId {
    std::string_view name;
    friend bool operator==(FieldId, FieldId) = default;
};

// What a page rule may do with the controls of its window. Rules read and
// write boxes only through this interface, so they run without a screen.
class FormView {
public:
    virtual ~FormView() = default;

    virtual std::string text(FieldId field) const = 0;
    virtual void setText(FieldId field, const std::string& text) = 0;
    // Whether the user changed the box since the program last wrote it: a
    // box the program filled shows its value rounded for display, and a rule
    // must not store that back as if it had been typed.
    virtual bool isEdited(FieldId field) const = 0;
    virtual void setFocus(FieldId field) = 0;
    // Red text marks the flow value the user typed (the others are derived).
    virtual void setEmphasis(FieldId field, bool emphasised) = 0;
    virtual void setEnabled(FieldId field, bool enabled) = 0;
    virtual void setVisible(FieldId field, bool visible) = 0;
    virtual bool isChecked(FieldId field) const = 0;
    virtual void setChecked(FieldId field, bool checked) = 0;
    // Index of the selected entry of a list or combo box, -1 when none.
    virtual int currentIndex(FieldId field) const = 0;
    virtual void setCurrentIndex(FieldId field, int index) = 0;
};

} // namespace orx::model
