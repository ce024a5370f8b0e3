#pragma once

#include "app/pages/PageContext.h"
#include "criteria/CriteriaTables.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orx::criteria::fakes {

// The dialog's boxes in memory, remembering where the focus went last.
class RecordingView final : public model::FormView {
public:
    std::string text(model::FieldId field) const override {
        const auto found = texts.find(std::string(field.name));
        return found == texts.end() ? std::string() : found->second;
    }
    void setText(model::FieldId field, const std::string& text) override {
        texts[std::string(field.name)] = text;
    }
    void setFocus(model::FieldId field) override { focus = std::string(field.name); }
    void setEmphasis(model::FieldId, bool) override {}
    void setEnabled(model::FieldId, bool) override {}
    void setVisible(model::FieldId, bool) override {}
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

    std::map<std::string, std::string> texts;
    std::map<std::string, bool> checked;
    std::map<std::string, int> indices;
    std::string focus;
};

// Every message in the order shown.
class RecordingPrompter final : public model::Prompter {
public:
    void information(const std::string& text, const std::string&) override {
        messages.push_back(text);
    }
    void warning(const std::string& text, const std::string&) override {
        messages.push_back(text);
    }
    void error(const std::string& text) override { messages.push_back(text); }
    bool confirm(const std::string&, const std::string&) override { return false; }
    model::SaveChangesAnswer askSaveChanges() override { return model::SaveChangesAnswer::cancel; }
    std::optional<std::string> chooseProjectToOpen() override { return std::nullopt; }
    std::optional<std::string> chooseProjectToSave() override { return std::nullopt; }

    std::vector<std::string> messages;
};

// A picking dialog whose user chooses one row, or closes the dialog when no
// row is set.
class ScriptedPicker final : public CriteriaTablePicker {
public:
    ScriptedPicker(model::DesignState& state, const engine::ProductData& data)
        : state_(state)
        , data_(data) {}
    bool pick(CriteriaTable table) override {
        opened.push_back(table);
        if (!row) {
            return false;
        }
        copyPickedRow(table, data_, *row, state_);
        return true;
    }

    std::optional<int> row;
    std::vector<CriteriaTable> opened;

private:
    model::DesignState& state_;
    const engine::ProductData& data_;
};

// A design state as after start-up, with the dialog's boxes and messages.
struct DialogFixture {
    model::DesignState state;
    RecordingView view;
    RecordingPrompter prompter;
    pages::PageContext context{state, view, prompter, model::NumberFormat('.')};

    void type(std::string_view box, std::string text) { view.texts[std::string(box)] = text; }
    std::string box(std::string_view name) const { return view.text(model::FieldId{name}); }
};

} // namespace orx::criteria::fakes
