#pragma once

#include "app/pages/ProjectRules.h"

#include <map>
#include <string>
#include <vector>

namespace orx::testing {

// The boxes of a window without a screen: every control exists and starts
// empty; the test types into boxes and reads what the rules wrote.
class RecordingFormView : public forms::WindowView {
public:
    void type(model::FieldId field, std::string text) {
        texts[std::string(field.name)] = text;
        edited[std::string(field.name)] = true;
    }

    std::string text(model::FieldId field) const override {
        const auto found = texts.find(std::string(field.name));
        return found == texts.end() ? std::string() : found->second;
    }
    void setText(model::FieldId field, const std::string& text) override {
        texts[std::string(field.name)] = text;
        edited[std::string(field.name)] = false;
    }
    bool isEdited(model::FieldId field) const override {
        const auto found = edited.find(std::string(field.name));
        return found != edited.end() && found->second;
    }
    void setFocus(model::FieldId field) override {
        focus = std::string(field.name);
        focusCalls.push_back(focus);
    }
    void setEmphasis(model::FieldId field, bool emphasised) override {
        emphasis[std::string(field.name)] = emphasised;
    }
    void setEnabled(model::FieldId field, bool enabled) override {
        this->enabled[std::string(field.name)] = enabled;
    }
    void setVisible(model::FieldId field, bool visible) override {
        this->visible[std::string(field.name)] = visible;
    }
    bool isChecked(model::FieldId field) const override {
        const auto found = checked.find(std::string(field.name));
        return found != checked.end() && found->second;
    }
    void setChecked(model::FieldId field, bool value) override {
        checked[std::string(field.name)] = value;
    }
    int currentIndex(model::FieldId field) const override {
        const auto found = indices.find(std::string(field.name));
        return found == indices.end() ? -1 : found->second;
    }
    void setCurrentIndex(model::FieldId field, int index) override {
        indices[std::string(field.name)] = index;
    }
    void emptyAllBoxes() override {
        texts.clear();
        edited.clear();
        ++emptied;
    }

    bool isEmphasised(model::FieldId field) const {
        const auto found = emphasis.find(std::string(field.name));
        return found != emphasis.end() && found->second;
    }

    std::map<std::string, std::string> texts;
    std::map<std::string, bool> edited;
    std::map<std::string, bool> emphasis;
    std::map<std::string, bool> enabled;
    std::map<std::string, bool> visible;
    std::map<std::string, bool> checked;
    std::map<std::string, int> indices;
    std::string focus;                   // the last control given the focus
    std::vector<std::string> focusCalls; // every control given the focus, in order
    int emptied = 0;
};

} // namespace orx::testing
