#include "app/pages/ProjectRules.h"

#include "app/pages/MainWindowControls.h"
#include "forms/ChangeTracking.h"
#include "forms/TerminalPages.h"
#include "model/ProjectFile.h"
#include "tests/support/RecordingFormView.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TempFolder.h"

#include <array>
#include <filesystem>
#include <gtest/gtest.h>

namespace orx::app::pages {

using forms::PageContext;
using forms::ProjectSnapshot;
using forms::TerminalFamily;
using forms::TerminalPageKind;
namespace {

using Answer = model::SaveChangesAnswer;
using Kind = testing::ScriptedPrompter::Kind;

class ProjectRules : public ::testing::Test {
protected:
    ProjectRules() {
        state.productIdLine = "id";
        model::resetToDefaults(state);
    }

    std::string file(const char* name) const { return (folder.path() / name).string(); }

    // A project with unsaved edits in several places.
    void edit() {
        state.project = "Office 3.12";
        state.information = "Second floor";
        state.spaceLength = 10.0;
        state.grille.X3 = 0.75;
        state.modified = 1;
    }

    model::DesignState state;
    testing::RecordingFormView view;
    testing::ScriptedPrompter prompter;
    ProjectContext context{state, view, prompter};
    testing::TempFolder folder;
};

TEST_F(ProjectRules, LeavingAProjectBoxStoresItsWholeText) {
    view.type(kDesignedByBox, "  J. Doe ");
    leaveProjectText(context, kDesignedByBox);
    EXPECT_EQ(state.designedBy.str(), "  J. Doe ");
    view.type(kInformationBox, "");
    state.information = "old";
    leaveProjectText(context, kInformationBox);
    EXPECT_EQ(state.information.str(), "");
}

TEST_F(ProjectRules, NewProjectEmptiesTheTextsAndEveryBox) {
    state.project = "Office";
    state.grille.X3 = 0.75;
    view.type(kProjectBox, "Office");

    EXPECT_TRUE(newProject(context));

    EXPECT_EQ(state.project.str(), "");
    EXPECT_EQ(state.grille.X3, 0.0);
    EXPECT_EQ(state.productIdLine.str(), "id");
    EXPECT_EQ(view.emptied, 1);
    EXPECT_EQ(view.focus, "Edit50");
    model::DesignState fresh;
    fresh.productIdLine = "id";
    model::resetToDefaults(fresh);
    EXPECT_EQ(model::serializeProject(state), model::serializeProject(fresh));
    EXPECT_TRUE(prompter.messages.empty()); // nothing unsaved, nothing asked
}

// The flow row typed in one project shows red; the next project, new or
// opened, has no typed row yet, so none shows red on any terminal page.
TEST_F(ProjectRules, NewAndOpenShowNoFlowRowAsTyped) {
    const std::string saved = file("saved.orx");
    ASSERT_FALSE(model::saveProject(saved, state));
    for (const bool opening : {false, true}) {
        for (const forms::TerminalPage& page : forms::terminalPages()) {
            view.setEmphasis(page.row(forms::SharedRow::flowPerFloorArea), true);
        }
        EXPECT_TRUE(opening ? openProjectFile(context, saved) : newProject(context));
        for (const forms::TerminalPage& page : forms::terminalPages()) {
            for (const forms::SharedRow row :
                 {forms::SharedRow::flowPerFloorArea, forms::SharedRow::flowInSpace,
                  forms::SharedRow::airChange}) {
                EXPECT_FALSE(view.isEmphasised(page.row(row))) << opening << page.caption;
            }
        }
    }
}

// The open and save dialogs start on the project file now open: the one
// opened, then the one saved to; a new project has none.
TEST_F(ProjectRules, TheFileDialogsStartOnTheProjectFileNowOpen) {
    const std::string first = file("first.orx");
    const std::string second = file("second");
    ASSERT_FALSE(model::saveProject(first, state));
    ASSERT_TRUE(openProjectFile(context, first));
    prompter.filesToSave = {second};
    EXPECT_TRUE(saveProject(context));
    prompter.filesToOpen = {std::nullopt};
    EXPECT_FALSE(openProject(context));
    EXPECT_TRUE(newProject(context));
    prompter.filesToSave = {std::nullopt};
    EXPECT_FALSE(saveProject(context));
    std::vector<std::string> offered;
    for (const auto& message : prompter.messages) {
        if (message.kind == Kind::saveDialog || message.kind == Kind::openDialog) {
            offered.push_back(message.text);
        }
    }
    EXPECT_EQ(offered, (std::vector<std::string>{first, second + ".orx", ""}));
}

// A family that stores one model index in the grille block, from a list of 4.
class FourModelFamily final : public TerminalFamily {
public:
    TerminalPageKind page() const override { return TerminalPageKind::grilles; }
    std::optional<std::string> calculateChecks(const model::DesignState&) const override {
        return {};
    }
    std::vector<model::StoredIndex> storedIndices(const model::DesignState& s) const override {
        return {{"grille type", s.grille.type, 4}, {"grille size", s.grille.size, 4}};
    }
};

TEST_F(ProjectRules, OpenSaysWhichStoredIndicesLieOutsideTheirLists) {
    const FourModelFamily family;
    const std::array<const TerminalFamily*, 1> families{&family};
    ProjectContext withFamily{state, view, prompter, families};
    struct Case {
        int type;
        int size;
        const char* message; // nullptr: nothing to say
    };
    const Case cases[] = {
        {3, 0, nullptr},
        {4, 0,
         "The project holds values outside their lists: grille type 4. The first entry of each of "
         "these lists is shown and used until another is chosen."},
        {-1, 9,
         "The project holds values outside their lists: grille type -1, grille size 9. The first "
         "entry of each of these lists is shown and used until another is chosen."},
    };
    for (const Case& c : cases) {
        model::DesignState stored = state;
        stored.grille.type = c.type;
        stored.grille.size = c.size;
        ASSERT_FALSE(model::saveProject(file("indices.orx"), stored));
        prompter.messages.clear();

        ASSERT_TRUE(openProjectFile(withFamily, file("indices.orx")));

        EXPECT_EQ(state.grille.type, c.type) << "the file's value is kept";
        if (c.message) {
            ASSERT_EQ(prompter.messages.size(), 1u);
            EXPECT_EQ(prompter.messages[0].kind, Kind::information);
            EXPECT_EQ(prompter.messages[0].text, c.message);
        } else {
            EXPECT_TRUE(prompter.messages.empty());
        }
    }
}

// A project file whose five text lines are `texts`, as another program or
// a hand edit may have written them; the rest is a new project's.
std::string projectWithTexts(const model::DesignState& state,
                             const std::array<std::string, 5>& texts, int grilleType) {
    model::DesignState numbers = state;
    numbers.grille.type = grilleType;
    std::string text = model::serializeProject(numbers);
    std::size_t lineStart = 0;
    for (const std::string& line : texts) {
        const std::size_t lineEnd = text.find('\n', lineStart);
        text.replace(lineStart, lineEnd - lineStart, line);
        lineStart += line.size() + 1;
    }
    return text;
}

TEST_F(ProjectRules, OpenSaysWhichTextsWereCutInTheSameBoxAsTheIndices) {
    const FourModelFamily family;
    const std::array<const TerminalFamily*, 1> families{&family};
    ProjectContext withFamily{state, view, prompter, families};
    std::string twoByteCharacters;
    for (int i = 0; i < 255; ++i) {
        twoByteCharacters += "\xC3\xA9";
    }
    struct Case {
        const char* what;
        std::array<std::string, 5> texts;
        int grilleType;
        const char* message; // nullptr: nothing to say
    };
    const Case cases[] = {
        {"texts at their capacities",
         {std::string(255, 'p'), "", twoByteCharacters, "", std::string(1023, 'i')},
         0,
         nullptr},
        {"long project text",
         {std::string(256, 'p'), "", "", "", ""},
         0,
         "The Project text is longer than 255 characters; its first 255 characters are shown and "
         "used."},
        {"long information text",
         {"", "", "", "", std::string(1100, 'i')},
         0,
         "The Information text is longer than 1023 characters; its first 1023 characters are "
         "shown and used."},
        {"long texts and an index outside its list",
         {"", std::string(300, 'c'), twoByteCharacters + "x", std::string(999, 'd'), ""},
         4,
         "The Customer text is longer than 255 characters; its first 255 characters are shown and "
         "used.\n"
         "The Reference text is longer than 255 characters; its first 255 characters are shown "
         "and used.\n"
         "The Designed by text is longer than 255 characters; its first 255 characters are shown "
         "and used.\n"
         "The project holds values outside their lists: grille type 4. The first entry of each of "
         "these lists is shown and used until another is chosen."},
    };
    const model::DesignState start = state;
    for (const Case& c : cases) {
        state = start;
        folder.write("texts.orx", projectWithTexts(start, c.texts, c.grilleType));
        prompter.messages.clear();

        ASSERT_TRUE(openProjectFile(withFamily, file("texts.orx"))) << c.what;

        if (c.message) {
            ASSERT_EQ(prompter.messages.size(), 1u) << c.what;
            EXPECT_EQ(prompter.messages[0].kind, Kind::information) << c.what;
            EXPECT_EQ(prompter.messages[0].text, c.message) << c.what;
        } else {
            EXPECT_TRUE(prompter.messages.empty()) << c.what;
        }
    }
}

// Every command that discards the project, with each answer to the question.
struct DiscardCase {
    const char* name;
    bool (*command)(ProjectContext&);
};

bool closeCommand(ProjectContext& c) {
    return mayCloseWindow(c);
}

class DiscardingAModifiedProject : public ProjectRules,
                                   public ::testing::WithParamInterface<DiscardCase> {
protected:
    // Open asks for a file after the question; answer with a saved project.
    void scriptOpenDialog() {
        if (GetParam().command == &openProject) {
            model::DesignState other;
            other.project = "Other";
            ASSERT_FALSE(model::saveProject(file("other.orx"), other));
            prompter.filesToOpen.push_back(file("other.orx"));
        }
    }
    // New and Open replace the edited project; Close only lets the window go.
    bool discarded() const {
        return GetParam().command == &closeCommand || state.project.str() != "Office 3.12";
    }
};

TEST_P(DiscardingAModifiedProject, CancelKeepsEverything) {
    edit();
    const std::string before = model::serializeProject(state);
    prompter.saveChangesAnswers = {Answer::cancel};
    EXPECT_FALSE(GetParam().command(context));
    EXPECT_EQ(model::serializeProject(state), before);
    EXPECT_EQ(state.modified, 1);
    EXPECT_EQ(prompter.count(Kind::saveChanges), 1);
    EXPECT_EQ(prompter.count(Kind::saveDialog), 0);
}

TEST_P(DiscardingAModifiedProject, NoDiscardsWithoutSaving) {
    edit();
    prompter.saveChangesAnswers = {Answer::no};
    scriptOpenDialog();
    EXPECT_TRUE(GetParam().command(context));
    EXPECT_EQ(prompter.count(Kind::saveDialog), 0);
    EXPECT_TRUE(discarded());
}

TEST_P(DiscardingAModifiedProject, YesSavesFirst) {
    edit();
    const std::string before = model::serializeProject(state);
    prompter.saveChangesAnswers = {Answer::yes};
    prompter.filesToSave.push_back(file("saved"));
    scriptOpenDialog();
    EXPECT_TRUE(GetParam().command(context));
    EXPECT_EQ(testing::fileContents(file("saved.orx")), before);
    EXPECT_TRUE(discarded());
}

TEST_P(DiscardingAModifiedProject, YesWithoutAFileKeepsEverything) {
    edit();
    const std::string before = model::serializeProject(state);
    prompter.saveChangesAnswers = {Answer::yes};
    prompter.filesToSave.push_back(std::nullopt);
    EXPECT_FALSE(GetParam().command(context));
    EXPECT_EQ(model::serializeProject(state), before);
    EXPECT_EQ(state.modified, 1);
}

TEST_P(DiscardingAModifiedProject, YesWithAFailedSaveKeepsEverything) {
    edit();
    prompter.saveChangesAnswers = {Answer::yes};
    prompter.filesToSave.push_back(file("no-such-folder/saved.orx"));
    EXPECT_FALSE(GetParam().command(context));
    EXPECT_EQ(prompter.count(Kind::error), 1);
    EXPECT_EQ(state.project.str(), "Office 3.12");
    EXPECT_EQ(state.modified, 1);
}

INSTANTIATE_TEST_SUITE_P(ProjectCommands, DiscardingAModifiedProject,
                         ::testing::Values(DiscardCase{"New", &newProject},
                                           DiscardCase{"Open", &openProject},
                                           DiscardCase{"Close", &closeCommand}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProjectRules, AnUnmodifiedProjectClosesWithoutAQuestion) {
    EXPECT_TRUE(mayCloseWindow(context));
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(ProjectRules, SaveThenOpenGivesBackEveryField) {
    edit();
    state.to = 24.5;
    state.tz = 289.0;
    state.diffuser.nl = 3;
    state.variable.startingAngle = 42.5;
    state.variable.reserved = 4;
    state.nozzle.ductDiameterIndex = 7;
    state.acousticCategory = 2;
    const std::string saved = model::serializeProject(state);
    prompter.filesToSave.push_back(file("round"));
    ASSERT_TRUE(saveProject(context));
    EXPECT_EQ(state.modified, 0);

    ProjectContext fresh = context;
    model::resetToDefaults(state);
    state.project.clear();
    prompter.filesToOpen.push_back(file("round.orx"));
    ASSERT_TRUE(openProject(fresh));

    EXPECT_EQ(model::serializeProject(state), saved);
    EXPECT_EQ(view.emptied, 1);
    EXPECT_EQ(view.text(kProjectBox), "Office 3.12");
    EXPECT_EQ(view.text(kInformationBox), "Second floor");
    EXPECT_EQ(view.text(kCustomerBox), "");
}

TEST_F(ProjectRules, ARefusedFileIsReportedAndTheStateStaysAsItWas) {
    edit();
    state.modified = 0;
    folder.write("short.orx", "one\ntwo\n");
    const std::string before = model::serializeProject(state);
    prompter.filesToOpen.push_back(file("short.orx"));
    EXPECT_FALSE(openProject(context));
    EXPECT_EQ(prompter.count(Kind::error), 1);
    EXPECT_EQ(model::serializeProject(state), before);
    EXPECT_EQ(view.emptied, 0);
}

TEST_F(ProjectRules, AFolderGivenAsTheProjectIsReportedByName) {
    edit();
    const std::string before = model::serializeProject(state);
    const std::filesystem::path notAFile = folder.path() / "project.orx";
    std::filesystem::create_directory(notAFile);
    EXPECT_FALSE(openProjectFile(context, notAFile.string()));
    ASSERT_EQ(prompter.count(Kind::error), 1);
    EXPECT_NE(prompter.messages[0].text.find("\"" + notAFile.string() + "\""), std::string::npos)
        << prompter.messages[0].text;
    EXPECT_EQ(model::serializeProject(state), before);
}

TEST(SaveDialog, ANameWithoutExtensionGetsOrx) {
    EXPECT_EQ(withProjectExtension("/tmp/office"), "/tmp/office.orx");
    EXPECT_EQ(withProjectExtension("/tmp/office.orx"), "/tmp/office.orx");
    EXPECT_EQ(withProjectExtension("/tmp/v1.2/office"), "/tmp/v1.2/office.orx");
    EXPECT_EQ(withProjectExtension("/tmp/office.ORX"), "/tmp/office.ORX");
}

TEST(ChangeTracking, AnyChangeOfASavedFieldMarksTheProject) {
    model::DesignState state;
    const ProjectSnapshot unchanged(state);
    state.flowLatch = 1; // run-time values are not saved
    state.criteriaCaller = 5;
    unchanged.markModifiedIfChanged(state);
    EXPECT_EQ(state.modified, 0);

    const ProjectSnapshot before(state);
    state.grille.db = 1.5;
    before.markModifiedIfChanged(state);
    EXPECT_EQ(state.modified, 1);
}

} // namespace
} // namespace orx::app::pages
