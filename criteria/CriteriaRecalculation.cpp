#include "criteria/CriteriaRecalculation.h"

#include "criteria/DesignCriteriaRules.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace orx::criteria {

namespace {

// The dialog's boxes without a screen: what a rule writes is what the next
// rule reads.
class MemoryFormView final : public model::FormView {
public:
    std::string text(model::FieldId field) const override {
        const auto found = texts_.find(field.name);
        return found == texts_.end() ? std::string() : found->second;
    }
    void setText(model::FieldId field, const std::string& text) override {
        texts_[std::string(field.name)] = text;
    }
    // Every box is filled as a user would type it.
    bool isEdited(model::FieldId) const override { return true; }
    void setFocus(model::FieldId) override {}
    void setEmphasis(model::FieldId, bool) override {}
    void setEnabled(model::FieldId, bool) override {}
    void setVisible(model::FieldId, bool) override {}
    bool isChecked(model::FieldId field) const override {
        const auto found = checked_.find(field.name);
        return found != checked_.end() && found->second;
    }
    void setChecked(model::FieldId field, bool checked) override {
        checked_[std::string(field.name)] = checked;
    }
    int currentIndex(model::FieldId field) const override {
        const auto found = indices_.find(field.name);
        return found == indices_.end() ? -1 : found->second;
    }
    void setCurrentIndex(model::FieldId field, int index) override {
        indices_[std::string(field.name)] = index;
    }

private:
    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, bool, std::less<>> checked_;
    std::map<std::string, int, std::less<>> indices_;
};

// Keeps the last message a calculation gave; nothing here asks questions.
class MessageRecorder final : public model::Prompter {
public:
    void information(const std::string& text, const std::string&) override {
        told_.push_back(text);
    }
    void warning(const std::string& text, const std::string&) override { told_.push_back(text); }
    void error(const std::string& text) override { told_.push_back(text); }
    bool confirm(const std::string&, const std::string&) override { return false; }
    model::SaveChangesAnswer askSaveChanges() override { return model::SaveChangesAnswer::cancel; }
    std::optional<std::string> chooseProjectToOpen(const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> chooseProjectToSave(const std::string&) override {
        return std::nullopt;
    }

    // The last message told since the previous take, the one that ended the
    // calculation.
    std::string take() {
        std::string last = told_.empty() ? std::string() : told_.back();
        told_.clear();
        return last;
    }
    std::vector<std::string> takeAll() { return std::exchange(told_, {}); }

private:
    std::vector<std::string> told_;
};

class ReportWriter {
public:
    explicit ReportWriter(const model::NumberFormat& format)
        : format_(format) {}

    void add(const char* name, bool computed, double value, const std::string& message) {
        text_ += name;
        text_ +=
            computed ? format_.localize(model::formatTemplate(" = %.4f", value)) : " : " + message;
        text_ += '\n';
    }
    std::string text() const { return text_; }

private:
    const model::NumberFormat& format_;
    std::string text_;
};

} // namespace

std::string recalculateCriteria(model::DesignState& state, const model::NumberFormat& format) {
    std::vector<std::string> notes;
    return recalculateCriteria(state, format, notes);
}

std::string recalculateCriteria(model::DesignState& state, const model::NumberFormat& format,
                                std::vector<std::string>& notes) {
    MemoryFormView view;
    MessageRecorder messages;
    PageContext context{state, view, messages, format};

    showThermalEnvironment(context);
    const bool comfortBandFound = calculateOperativeTemperature(context);
    // The search goes on past the validity note; the note is told beside the
    // results, the result lines keep the message that stopped the search.
    const std::string validityNote = format.localize(std::string(kPmvValidityMessage));
    std::string comfortBandMessage;
    for (std::string& message : messages.takeAll()) {
        if (message == validityNote) {
            notes.push_back(std::move(message));
        } else {
            comfortBandMessage = std::move(message);
        }
    }
    const bool velocityFound = calculatePermissibleVelocity(context);
    const std::string velocityMessage = messages.take();

    showPerceivedAirQuality(context);
    const bool loadSummed = sumSensoryPollutionLoad(context);
    const bool comfortComputed = loadSummed && calculateComfortVentilationFromLoad(context);
    const std::string comfortMessage = messages.take();

    showCo2AirQuality(context);
    const bool healthComputed = calculateHealthVentilation(context);
    const std::string healthMessage = messages.take();

    showThermalDesign(context);
    const bool thermalComputed = calculateThermalDesign(context);
    const std::string thermalMessage = messages.take();

    ReportWriter report(format);
    report.add("to", comfortBandFound, state.to, comfortBandMessage);
    report.add("comfortRange", comfortBandFound, state.comfortRange, comfortBandMessage);
    report.add("vH1", velocityFound, state.vH1, velocityMessage);
    report.add("qThermal", thermalComputed, state.qThermal, thermalMessage);
    report.add("olfTotal", loadSummed, state.olfTotal, comfortMessage);
    report.add("qComfort", comfortComputed, state.qComfort, comfortMessage);
    report.add("qHealth", healthComputed, state.qHealth, healthMessage);
    return report.text();
}

} // namespace orx::criteria
