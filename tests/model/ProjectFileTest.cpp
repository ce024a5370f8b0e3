#include "model/ProjectFile.h"

#include "model/ProductIdentity.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempFolder.h"

#include <clocale>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>

namespace orx::model {
namespace {

namespace fs = std::filesystem;
using orx::testing::fileContents;
using namespace std::string_literals;

DesignState newProject() {
    DesignState s;
    s.productIdLine = kProductIdLine;
    resetToDefaults(s);
    return s;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Reading and writing project files in a folder of the test's own.
class ProjectFileOnDisk : public ::testing::Test {
protected:
    testing::TempFolder folder_;
};

TEST(ProjectFileWriting, NewProjectLines) {
    const auto lines = linesOf(serializeProject(newProject()));
    ASSERT_EQ(lines.size(), 17u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(lines[i], "");
    }
    EXPECT_EQ(lines[5], "0.00 0.00 0.00 0.00 0.00 1 22.00 0.00");
    EXPECT_EQ(lines[6], "0.00 0.00 1 0.20");
    EXPECT_EQ(lines[7], "0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 1 0.00");
    EXPECT_EQ(lines[8], "0.00 0.00 0.00 0.00 0.00 1 0.00");
    EXPECT_EQ(lines[9], "0.00 0.00 0.00 0.00");
    EXPECT_EQ(lines[10], "0 0 1 35.00 0.00 1.00");
    EXPECT_EQ(lines[11], "0.00 0.00 0.00 0.00 0.00 1.80");
    EXPECT_EQ(lines[12], "0.00 0.00 0.00 0.00 0 0 0 0.00 0.00 0.00 0 0.00 0.00 0.00 0 100.00");
    EXPECT_EQ(lines[13],
              "0.00 0.00 0.00 0.00 0.00 0 0 0.00 0.00 0.00 0.00 0.00 0.00 0 0 0 0 0 100.00");
    EXPECT_EQ(lines[14], "0.00 0.00 0.00 0.00 0.00 0 0 0.00 30.0 0 30.0 0.00 0.00 0.00 0.00 "
                         "0.00 0.00 0 0 0 0 0");
    EXPECT_EQ(lines[15], "0.00 0.00 0.00 0.00 0.00 0 0 0 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0 0 "
                         "0.00 0.00 0 100.00");
    EXPECT_EQ(lines[16], "0.00 0.00 0.00 0.00 0 0 0 0.00 0.00 0.00 0.00 0.00 0 0.00 0 0.00 0.00 "
                         "0.00 0.00 0 0 10");
}

TEST(ProjectFileWriting, SupplyTemperatureInKelvinOnEveryTerminalLine) {
    DesignState s = newProject();
    s.tz = kelvinFromCelsius(16.0);
    s.grille.jetAngle = -12.345;
    const auto lines = linesOf(serializeProject(s));
    for (int line = 13; line <= 17; ++line) {
        EXPECT_EQ(lines[line - 1].substr(0, 7), "289.00 ") << "line " << line;
    }
    EXPECT_NE(lines[12].find(" -12.35 "), std::string::npos) << lines[12];
}

TEST(ProjectFileWriting, IgnoresACommaLocale) {
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        << "the comma locale de_DE.UTF-8 is missing; scripts/setup.sh generates it";
    DesignState s = newProject();
    s.spaceLength = 10.25;
    const std::string text = serializeProject(s);
    const auto read = parseProject(text, newProject(), "x.orx");
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(linesOf(text)[11], "10.25 0.00 0.00 0.00 0.00 1.80");
    ASSERT_TRUE(read.state);
    EXPECT_EQ(read.state->spaceLength, 10.25);
    EXPECT_EQ(read.state->vH1, 0.2);
}

// A NUL byte would make the file one that Open Project refuses.
TEST(ProjectFileWriting, ANulByteInATextIsWrittenAsABlank) {
    DesignState s = newProject();
    s.project = std::string("Hall\0B", 6);
    const std::string text = serializeProject(s);
    EXPECT_EQ(linesOf(text)[0], "Hall B");
    const auto read = parseProject(text, newProject(), "x.orx");
    ASSERT_TRUE(read.state) << read.error.message;
    EXPECT_EQ(read.state->project.str(), "Hall B");
}

TEST(ProjectFileReading, RoundTripIsByteIdentical) {
    DesignState s = newProject();
    s.project = "Open-plan office, 3rd floor";
    s.information = std::string(1023, 'i');
    s.designedBy = std::string(255, 'd');
    s.customer = "Gr\xC3\xBC\x6E & S\xC3\xB6hne";
    s.spaceLength = 12.5;
    s.spaceWidth = 8;
    s.spaceHeight = 3.2;
    updateSpaceDerivedValues(s);
    s.tz = 290.0;
    s.grille.type = 5;
    s.grille.supply = -3;
    s.variable.reserved = 42;
    s.variable.startingAngle = 37.5;
    s.nozzle.reserved = -7;
    s.slot.regulation = 62.5;
    s.coolingLoad = 1e300; // written with 301 digits, read back whole
    const std::string first = serializeProject(s);
    const auto read = parseProject(first, newProject(), "x.orx");
    ASSERT_TRUE(read.state) << read.error.message;
    EXPECT_EQ(serializeProject(*read.state), first);
    EXPECT_EQ(read.state->designedBy.str(), std::string(255, 'd'));
    EXPECT_EQ(read.state->information.str().size(), 1023u);
    EXPECT_EQ(read.state->customer.str(), s.customer.str());
    EXPECT_EQ(read.state->variable.reserved, 42);
    EXPECT_EQ(read.state->nozzle.reserved, -7);
}

// The text with CR LF line ends.
std::string withCrLf(const std::string& lf) {
    std::string crlf;
    for (char c : lf) {
        if (c == '\n') {
            crlf += '\r';
        }
        crlf += c;
    }
    return crlf;
}

// Replaces line `number` (1-based) of a new project file.
std::string withLine(int number, const std::string& replacement) {
    auto lines = linesOf(serializeProject(newProject()));
    lines[number - 1] = replacement;
    std::string text;
    for (const auto& line : lines) {
        text += line + "\n";
    }
    return text;
}

TEST(ProjectFileReading, TokensAreReadAsTheCLibraryReadsThem) {
    const auto read = parseProject(withLine(12, "10.5m 6,5 abc +3.25e0 -.5 1.8xyz extra tokens"),
                                   newProject(), "x.orx");
    ASSERT_TRUE(read.state) << read.error.message;
    EXPECT_EQ(read.state->spaceLength, 10.5);
    EXPECT_EQ(read.state->spaceWidth, 6.0);
    EXPECT_EQ(read.state->spaceHeight, 0.0);
    EXPECT_EQ(read.state->spaceVolume, 3.25);
    EXPECT_EQ(read.state->floorArea, -0.5);
    EXPECT_EQ(read.state->occupiedZoneHeight, 1.8);

    const auto integers = parseProject(
        withLine(11, "2.9 x7 -1 35 0 0." + std::string(400, '0') + "1"), newProject(), "x.orx");
    ASSERT_TRUE(integers.state) << integers.error.message;
    EXPECT_EQ(integers.state->spaceTypeLevel, 2);
    EXPECT_EQ(integers.state->spaceTypeNode, 0);
    EXPECT_EQ(integers.state->acousticCategory, -1);
    EXPECT_EQ(integers.state->reverberationTime, 0.0);
}

TEST(ProjectFileReading, SharedFlowValuesComeFromTheLastLine) {
    auto lines = linesOf(serializeProject(newProject()));
    lines[12].replace(0, 4, "1.00");
    std::string text;
    for (auto& line : lines) {
        text += line + "\r\n";
    }
    text.replace(text.rfind("0.00 0.00 0.00 0.00 0 0 0"), 4, "2.00");
    const auto read = parseProject(text, newProject(), "x.orx");
    ASSERT_TRUE(read.state) << read.error.message;
    EXPECT_EQ(read.state->tz, 2.0);
}

TEST(ProjectFileReading, CrLfFilesReadLikeLfFiles) {
    DesignState s = newProject();
    s.project = "Hall";
    s.spaceLength = 20;
    const std::string lf = serializeProject(s);
    const auto read = parseProject(withCrLf(lf), newProject(), "x.orx");
    ASSERT_TRUE(read.state) << read.error.message;
    EXPECT_EQ(serializeProject(*read.state), lf);
}

TEST(ProjectFileReading, LongTextsAreCutAndDoNotShiftLaterLines) {
    const auto read = parseProject(withLine(1, std::string(300, 'p')), newProject(), "x.orx");
    ASSERT_TRUE(read.state) << read.error.message;
    EXPECT_EQ(read.state->project.str(), std::string(255, 'p'));
    EXPECT_EQ(read.state->to, 22.0);
}

TEST(ProjectFileReading, ClearsUnsavedCheckBoxesAndModified) {
    DesignState current = newProject();
    current.variable.startingAngleGiven = true;
    current.variable.metalRingsGiven = true;
    current.variable.angleFromDtz = true;
    current.modified = 1;
    const auto read = parseProject(serializeProject(newProject()), current, "x.orx");
    ASSERT_TRUE(read.state);
    EXPECT_FALSE(read.state->variable.startingAngleGiven);
    EXPECT_FALSE(read.state->variable.metalRingsGiven);
    EXPECT_TRUE(read.state->variable.angleFromDtz);
    EXPECT_EQ(read.state->modified, 0);
}

struct RefusedCase {
    const char* what;
    std::string text;
    std::string message;
};

std::string repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

// The same text in UTF-16, little or big endian, with or without its byte
// order mark.
std::string inUtf16(const std::string& text, bool bigEndian, bool byteOrderMark) {
    std::string wide = byteOrderMark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (const char c : text) {
        wide += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    }
    return wide;
}

TEST(ProjectFileReading, RefusesFilesThatAreNotCompleteProjects) {
    const std::string complete = serializeProject(newProject());
    const std::string sixteenLines =
        complete.substr(0, complete.rfind('\n', complete.size() - 2) + 1);
    constexpr const char* cut =
        "Project file \"p.orx\" ends inside line 17, which has no line end; "
        "it is not a complete project.";
    constexpr const char* utf16 =
        "\"p.orx\" is not a project file: it is UTF-16 text, and project files are UTF-8.";
    const RefusedCase cases[] = {
        {"empty file", "",
         "Project file \"p.orx\" ends before line 17 (it has 0 lines); it is not a complete "
         "project."},
        {"16 lines", sixteenLines,
         "Project file \"p.orx\" ends before line 17 (it has 16 lines); it is not a complete "
         "project."},
        // "10" cut to "1" reads as a number all the same.
        {"cut inside its last number", complete.substr(0, complete.size() - 2), cut},
        {"without its last line end", complete.substr(0, complete.size() - 1), cut},
        {"cut between CR and LF", withCrLf(complete).substr(0, withCrLf(complete).size() - 1), cut},
        {"UTF-16 little endian", inUtf16(complete, false, true), utf16},
        {"UTF-16 big endian", inUtf16(complete, true, true), utf16},
        {"UTF-16 without a byte order mark", inUtf16(complete, false, false), utf16},
        {"NUL byte in a text", "Hall\0\n"s + complete.substr(1),
         "\"p.orx\" is not a project file: it holds NUL bytes, which no text holds."},
        {"empty numeric line", withLine(9, ""),
         "Project file \"p.orx\", line 9 is empty; it must hold 7 values."},
        {"blank numeric line", withLine(9, "   "),
         "Project file \"p.orx\", line 9 is empty; it must hold 7 values."},
        {"short line", withLine(13, "0.00 0.00 0.00"),
         "Project file \"p.orx\", line 13 holds 3 values; 16 are expected."},
        {"integer overflow", withLine(11, "0 99999999999 1 35.00 0.00 1.00"),
         "Project file \"p.orx\", line 11, value 2 \"99999999999\" is out of range."},
        {"real overflow", withLine(12, "1e999 0 0 0 0 0"),
         "Project file \"p.orx\", line 12, value 1 \"1e999\" is out of range."},
        // A value is quoted to 40 characters, never splitting one.
        {"integer overflow of 40 characters",
         withLine(11, "0 " + std::string(40, '9') + " 1 35.00 0.00 1.00"),
         "Project file \"p.orx\", line 11, value 2 \"" + std::string(40, '9') +
             "\" is out of range."},
        {"overflow of 100000 digits", withLine(12, std::string(100000, '9') + " 0 0 0 0 0"),
         "Project file \"p.orx\", line 12, value 1 \"" + std::string(40, '9') +
             "...\" (100000 characters) is out of range."},
        {"overflow followed by letters",
         withLine(12, "1e999" + repeated("\xC3\xA9", 60) + " 0 0 0 0 0"),
         "Project file \"p.orx\", line 12, value 1 \"1e999" + repeated("\xC3\xA9", 35) +
             "...\" (65 characters) is out of range."},
    };
    for (const auto& c : cases) {
        const auto read = parseProject(c.text, newProject(), "p.orx");
        EXPECT_FALSE(read.state) << c.what;
        EXPECT_EQ(read.error.message, c.message) << c.what;
    }
}

TEST_F(ProjectFileOnDisk, RefusedFileLeavesTheStateAsItWas) {
    const fs::path path = folder_.write("short.orx", withLine(13, "1 2 3"));
    DesignState state = newProject();
    state.project = "unsaved work";
    state.spaceLength = 7;
    state.modified = 1;
    const DesignState before = state;
    const auto error = openProject(path, state);
    ASSERT_TRUE(error);
    EXPECT_NE(error->message.find(path.string()), std::string::npos);
    EXPECT_EQ(serializeProject(state), serializeProject(before));
    EXPECT_EQ(state.modified, 1);

    EXPECT_TRUE(openProject(folder_.path() / "missing.orx", state));
}

TEST_F(ProjectFileOnDisk, SaveOpenSaveIsByteIdentical) {
    DesignState s = newProject();
    s.project = "Lecture hall";
    s.spaceLength = 18.3;
    s.tz = 291.5;
    s.modified = 1;
    const fs::path path = folder_.path() / "hall.orx";
    ASSERT_FALSE(saveProject(path, s));
    EXPECT_EQ(s.modified, 0);

    DesignState reopened = newProject();
    ASSERT_FALSE(openProject(path, reopened));
    const fs::path again = folder_.path() / "again.orx";
    ASSERT_FALSE(saveProject(again, reopened));
    EXPECT_EQ(fileContents(again), fileContents(path));
    EXPECT_EQ(fileContents(path), serializeProject(s));
}

TEST_F(ProjectFileOnDisk, FailedSaveKeepsThePreviousFileAndModified) {
    const std::string previous = "previous contents\n";
    const fs::path path = folder_.write("project.orx", previous);

    DesignState s = newProject();
    s.information = std::string(1023, 'x');
    s.modified = 1;

    // The file system refuses to grow any file beyond 100 bytes.
    const auto error = [&] {
        const testing::FileSizeLimit full(100);
        return saveProject(path, s);
    }();

    ASSERT_TRUE(error);
    EXPECT_NE(error->message.find("Cannot save project file"), std::string::npos);
    EXPECT_EQ(fileContents(path), previous);
    EXPECT_EQ(s.modified, 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()), 1)
        << "the temporary file is removed";
}

// A value too large for a number is refused before anything is written, in
// the words of the box that shows it where the program works it out.
TEST_F(ProjectFileOnDisk, AValueTooLargeToSaveIsNamedAsTheUserKnowsIt) {
    const fs::path path = folder_.path() / "large.orx";
    struct Case {
        std::function<void(DesignState&)> edit;
        std::string named;
    };
    const Case cases[] = {
        {[](DesignState& s) { s.qSpace = std::numeric_limits<double>::infinity(); },
         "the required supply air flow rate in space of the terminal pages"},
        {[](DesignState& s) { s.grille.Vol = std::numeric_limits<double>::infinity(); },
         "the air flow of one grille (Vol) of the Grilles page"},
        {[](DesignState& s) { s.spaceLength = std::numeric_limits<double>::infinity(); },
         "line 12, value 1"},
    };
    for (const Case& k : cases) {
        DesignState s;
        resetToDefaults(s);
        k.edit(s);
        const auto error = saveProject(path, s);
        ASSERT_TRUE(error) << k.named;
        EXPECT_EQ(error->message, "Project not saved to \"" + path.string() + "\": " + k.named +
                                      " is too large to compute with.");
        EXPECT_FALSE(fs::exists(path));
    }
}

TEST_F(ProjectFileOnDisk, SaveIntoAMissingFolderIsReported) {
    DesignState s = newProject();
    s.modified = 1;
    EXPECT_TRUE(saveProject(folder_.path() / "no such folder" / "p.orx", s));
    EXPECT_EQ(s.modified, 1);
}

TEST_F(ProjectFileOnDisk, NonFiniteValuesAreNeverWritten) {
    DesignState s = newProject();
    s.nozzle.Vol = std::numeric_limits<double>::infinity();
    const auto error = saveProject(folder_.path() / "p.orx", s);
    ASSERT_TRUE(error);
    EXPECT_NE(error->message.find("line 17, value 19"), std::string::npos) << error->message;
    EXPECT_FALSE(fs::exists(folder_.path() / "p.orx"));
}

} // namespace
} // namespace orx::model
