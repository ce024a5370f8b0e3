#pragma once

#include "model/Prompter.h"

#include <deque>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace orx::testing {

// Records what the program tells the user and answers its questions from
// answers the test scripted for this one prompter, call by call. A question
// nobody scripted fails the test and is answered with Cancel.
class ScriptedPrompter : public model::Prompter {
public:
    enum class Kind { information, warning, error, confirm, saveChanges, openDialog, saveDialog };
    struct Message {
        Kind kind;
        std::string caption;
        std::string text;
    };

    void information(const std::string& text, const std::string& caption) override {
        messages.push_back({Kind::information, caption, text});
    }
    void warning(const std::string& text, const std::string& caption) override {
        messages.push_back({Kind::warning, caption, text});
    }
    void error(const std::string& text) override { messages.push_back({Kind::error, "", text}); }
    bool confirm(const std::string& caption, const std::string& text) override {
        messages.push_back({Kind::confirm, caption, text});
        return next(confirmAnswers, false, "confirm");
    }
    model::SaveChangesAnswer askSaveChanges() override {
        messages.push_back({Kind::saveChanges, "Tevaro Orx", "Save changes to project ?"});
        return next(saveChangesAnswers, model::SaveChangesAnswer::cancel, "askSaveChanges");
    }
    // A dialog is recorded with the file it was opened on as its text.
    std::optional<std::string> chooseProjectToOpen(const std::string& current) override {
        messages.push_back({Kind::openDialog, "", current});
        return next(filesToOpen, std::optional<std::string>(), "chooseProjectToOpen");
    }
    std::optional<std::string> chooseProjectToSave(const std::string& current) override {
        messages.push_back({Kind::saveDialog, "", current});
        return next(filesToSave, std::optional<std::string>(), "chooseProjectToSave");
    }

    // The texts of every message box shown, in order.
    std::vector<std::string> texts() const {
        std::vector<std::string> all;
        for (const Message& message : messages) {
            if (message.kind == Kind::information || message.kind == Kind::warning ||
                message.kind == Kind::error) {
                all.push_back(message.text);
            }
        }
        return all;
    }
    int count(Kind kind) const {
        int n = 0;
        for (const Message& message : messages) {
            n += message.kind == kind ? 1 : 0;
        }
        return n;
    }

    std::vector<Message> messages;
    std::deque<bool> confirmAnswers;
    std::deque<model::SaveChangesAnswer> saveChangesAnswers;
    std::deque<std::optional<std::string>> filesToOpen;
    std::deque<std::optional<std::string>> filesToSave;

private:
    template <typename T> T next(std::deque<T>& answers, T unscripted, const char* question) {
        if (answers.empty()) {
            ADD_FAILURE() << "unscripted question: " << question;
            return unscripted;
        }
        T answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

} // namespace orx::testing
