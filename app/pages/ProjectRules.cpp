#include "app/pages/ProjectRules.h"

#include "app/pages/MainWindowControls.h"
#include "app/pages/TerminalRowRules.h"
#include "forms/TerminalPages.h"
#include "model/ProjectFile.h"

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace orx::app::pages {

using forms::TerminalFamily;

void leaveProjectText(ProjectContext& context, model::FieldId box) {
    model::DesignState& state = context.state;
    const std::string text = context.view.text(box);
    if (box == kProjectBox) {
        state.project = text;
    } else if (box == kCustomerBox) {
        state.customer = text;
    } else if (box == kReferenceBox) {
        state.reference = text;
    } else if (box == kDesignedByBox) {
        state.designedBy = text;
    } else if (box == kInformationBox) {
        state.information = text;
    }
}

bool settleUnsavedChanges(ProjectContext& context) {
    if (context.state.modified == 0) {
        return true;
    }
    switch (context.prompter.askSaveChanges()) {
    case model::SaveChangesAnswer::yes:
        return saveProject(context);
    case model::SaveChangesAnswer::no:
        return true;
    case model::SaveChangesAnswer::cancel:
        return false;
    }
    return false;
}

bool newProject(ProjectContext& context) {
    if (!settleUnsavedChanges(context)) {
        return false;
    }
    model::DesignState& state = context.state;
    model::resetToDefaults(state);
    // What the boxes show is what Save writes.
    state.project.clear();
    state.customer.clear();
    state.reference.clear();
    state.designedBy.clear();
    state.information.clear();
    state.modified = 0;
    state.projectFile.clear();
    context.view.emptyAllBoxes();
    showNoTypedFlow(context.view);
    context.view.setFocus(kProjectBox);
    return true;
}

namespace {

// One line for each project text the file held longer than it can keep.
std::string cutTextsMessage(const std::vector<model::CutText>& cutTexts) {
    std::string message;
    for (const model::CutText& cut : cutTexts) {
        const std::string capacity = std::to_string(cut.capacity);
        message += (message.empty() ? "The " : "\nThe ") + std::string(cut.name) +
                   " text is longer than " + capacity + " characters; its first " + capacity +
                   " characters are shown and used.";
    }
    return message;
}

std::optional<std::string>
indicesOutsideListsMessage(const model::DesignState& state,
                           std::span<const TerminalFamily* const> families) {
    std::string fields;
    for (const TerminalFamily* family : families) {
        for (const model::StoredIndex& index : family->storedIndices(state)) {
            if (!model::isCatalogueIndex(index.value, index.listSize)) {
                fields += fields.empty() ? "" : ", ";
                fields += std::string(index.field) + " " + std::to_string(index.value);
            }
        }
    }
    if (fields.empty()) {
        return std::nullopt;
    }
    return "The project holds values outside their lists: " + fields +
           ". The first entry of each of these lists is shown and used until another is chosen.";
}

} // namespace

bool openProject(ProjectContext& context) {
    if (!settleUnsavedChanges(context)) {
        return false;
    }
    const auto path = context.prompter.chooseProjectToOpen(context.state.projectFile);
    if (!path) {
        return false;
    }
    return openProjectFile(context, *path);
}

bool openProjectFile(ProjectContext& context, const std::string& path) {
    model::ProjectParseResult read = model::readProjectFile(path, context.state);
    if (!read.state) {
        context.prompter.error(read.error.message);
        return false;
    }
    context.state = std::move(*read.state);
    context.state.projectFile = path;
    const model::DesignState& state = context.state;
    context.view.emptyAllBoxes();
    showNoTypedFlow(context.view);
    context.view.setText(kProjectBox, state.project.str());
    context.view.setText(kCustomerBox, state.customer.str());
    context.view.setText(kReferenceBox, state.reference.str());
    context.view.setText(kDesignedByBox, state.designedBy.str());
    context.view.setText(kInformationBox, state.information.str());
    // What the file held that is not shown as it was, in one box.
    std::string notes = cutTextsMessage(read.cutTexts);
    if (const auto indices = indicesOutsideListsMessage(state, context.families)) {
        notes += (notes.empty() ? "" : "\n") + *indices;
    }
    if (!notes.empty()) {
        context.prompter.information(notes);
    }
    return true;
}

std::string withProjectExtension(std::string path) {
    if (!path.empty() && !std::filesystem::path(path).has_extension()) {
        path += ".orx";
    }
    return path;
}

bool saveProject(ProjectContext& context) {
    const auto path = context.prompter.chooseProjectToSave(context.state.projectFile);
    if (!path) {
        return false;
    }
    const std::string file = withProjectExtension(*path);
    if (const auto failure = model::saveProject(file, context.state)) {
        context.prompter.error(failure->message);
        return false;
    }
    context.state.projectFile = file;
    return true;
}

bool mayCloseWindow(ProjectContext& context) {
    return settleUnsavedChanges(context);
}

} // namespace orx::app::pages
