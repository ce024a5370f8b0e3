#include "model/ProjectFile.h"

#include "model/AtomicFile.h"
#include "model/BoundedText.h"
#include "model/NumberFormat.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <fcntl.h>
#include <locale.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>
#include <vector>

namespace orx::model {

namespace {

// One value of a numeric line: a floating field printed with 2 (or, for the
// two variable diffuser angles, 1) decimals, or an integer field.
struct NumericField {
    std::variant<double*, int*> target;
    int decimals = 2;
};

NumericField real(double& value) {
    return {&value, 2};
}
NumericField real1(double& value) {
    return {&value, 1};
}
NumericField integer(int& value) {
    return {&value, 0};
}

constexpr int kFirstNumericLine = 6;
constexpr std::size_t kNumericLineCount = kProjectFileLines - kFirstNumericLine + 1;

// Lines 6 to 17, field by field, in file order.
std::array<std::vector<NumericField>, kNumericLineCount> numericLayout(DesignState& s) {
    auto& g = s.grille;
    auto& d = s.diffuser;
    auto& v = s.variable;
    auto& sl = s.slot;
    auto& nz = s.nozzle;
    const auto shared = [&s]() {
        return std::vector<NumericField>{real(s.tz), real(s.qFloor), real(s.qSpace), real(s.n)};
    };
    const auto withShared = [&shared](std::vector<NumericField> family) {
        auto line = shared();
        line.insert(line.end(), family.begin(), family.end());
        return line;
    };
    return {{
        {real(s.clo), real(s.met), real(s.externalWork), real(s.relativeAirVelocity),
         real(s.relativeHumidity), integer(s.thermalCategory), real(s.to), real(s.comfortRange)},
        {real(s.localAirTemperature), real(s.turbulenceIntensity), integer(s.draughtCategory),
         real(s.vH1)},
        {real(s.occupancyComfort), real(s.olfOccupants), real(s.olfBuilding), real(s.olfTotal),
         real(s.ventilationPerOlf), real(s.ciDesired), real(s.coOutdoor),
         real(s.effectivenessComfort), integer(s.airQualityCategory), real(s.qComfort)},
        {real(s.occupancyHealth), real(s.co2Load), real(s.co2Guideline), real(s.co2Outdoor),
         real(s.effectivenessHealth), integer(s.co2Category), real(s.qHealth)},
        {real(s.coolingLoad), real(s.tzDesign), real(s.toDesign), real(s.qThermal)},
        {integer(s.spaceTypeLevel), integer(s.spaceTypeNode), integer(s.acousticCategory),
         real(s.LpA), real(s.soundIncrement), real(s.reverberationTime)},
        {real(s.spaceLength), real(s.spaceWidth), real(s.spaceHeight), real(s.spaceVolume),
         real(s.floorArea), real(s.occupiedZoneHeight)},
        withShared({integer(g.type), integer(g.size), integer(g.supply), real(g.jetAngle),
                    real(g.X3), real(g.X4), integer(g.nb), real(g.db), real(g.H), real(g.Vol),
                    integer(g.damper), real(g.regulation)}),
        withShared({real(d.Vol), integer(d.type), integer(d.size), real(d.dl), real(d.db),
                    real(d.X1), real(d.X2), real(d.X3), real(d.X4), integer(d.nl), integer(d.nb),
                    integer(d.plenumEntry), integer(d.registerType), integer(d.plenumInsulation),
                    real(d.regulation)}),
        withShared({real(v.Vol), integer(v.type), integer(v.size), real(v.H),
                    real1(v.startingAngle), integer(v.metalRings), real1(v.bladeAngle), real(v.dl),
                    real(v.db), real(v.X1), real(v.X2), real(v.X3), real(v.X4), integer(v.nl),
                    integer(v.nb), integer(v.reserved), integer(v.angleCheck),
                    integer(v.ceilingEffect)}),
        withShared({real(sl.Vol), integer(sl.type), integer(sl.slotCount), integer(sl.supply),
                    real(sl.length), real(sl.dl), real(sl.db), real(sl.X1), real(sl.X2),
                    real(sl.X3), real(sl.X4), integer(sl.nl), integer(sl.nb), real(sl.H),
                    real(sl.wallJetAngle), integer(sl.wallSide), real(sl.regulation)}),
        withShared({integer(nz.type), integer(nz.size), integer(nz.supply), real(nz.jetAngle),
                    real(nz.X1), real(nz.X2), real(nz.X3), real(nz.X4), integer(nz.reserved),
                    real(nz.opposedDistance), integer(nz.nb), real(nz.db), real(nz.H),
                    real(nz.installationAngle), real(nz.Vol), integer(nz.installation),
                    integer(nz.ductVelocityChoice), integer(nz.ductDiameterIndex)}),
    }};
}

std::string inQuotes(std::string_view fileName) {
    return "\"" + std::string(fileName) + "\"";
}

// A value from the file as a message quotes it: whole when it is short, else
// its start and its length, so that a number of a hundred thousand digits
// still gives a message one can read.
constexpr std::size_t kLongestQuotedValue = 40;

std::string quotedValue(std::string_view value) {
    const std::size_t length = utf8Length(value);
    if (length <= kLongestQuotedValue) {
        return inQuotes(value);
    }
    return "\"" + std::string(utf8Prefix(value, kLongestQuotedValue)) + "...\" (" +
           std::to_string(length) + " characters)";
}

ProjectParseResult notAProjectFile(std::string_view fileName, std::string_view why) {
    return {std::nullopt,
            {inQuotes(fileName) + " is not a project file: " + std::string(why) + "."},
            {}};
}

// Why a text is none that Save Project writes, by the bytes: a project file
// is UTF-8 text, which never holds a NUL byte. In UTF-16 every digit comes
// with one, and the numbers would read as zeros.
std::optional<std::string_view> notProjectText(std::string_view text) {
    if (text.find('\0') == std::string_view::npos) {
        return std::nullopt;
    }
    const bool byteOrderMark = text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
    const bool oneOfTwoBytesNul = text.size() >= 2 && (text[0] == '\0') != (text[1] == '\0');
    if (byteOrderMark || oneOfTwoBytesNul) {
        return "it is UTF-16 text, and project files are UTF-8";
    }
    return "it holds NUL bytes, which no text holds";
}

// The longest prefix of a token that reads as a decimal number, as the
// C library's string-to-double would take it ("12.5abc" -> "12.5"); empty
// when the token does not start with a number.
std::string_view numberPrefix(std::string_view token, bool allowFraction) {
    std::size_t i = 0;
    const auto digitsFrom = [&token](std::size_t at) {
        std::size_t end = at;
        while (end < token.size() && token[end] >= '0' && token[end] <= '9') {
            ++end;
        }
        return end;
    };
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
        ++i;
    }
    std::size_t end = digitsFrom(i);
    std::size_t digits = end - i;
    if (allowFraction && end < token.size() && token[end] == '.') {
        const std::size_t fractionEnd = digitsFrom(end + 1);
        digits += fractionEnd - end - 1;
        end = fractionEnd;
    }
    if (digits == 0) {
        return {};
    }
    if (allowFraction && end < token.size() && (token[end] == 'e' || token[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < token.size() && (token[exponent] == '+' || token[exponent] == '-')) {
            ++exponent;
        }
        const std::size_t exponentEnd = digitsFrom(exponent);
        if (exponentEnd > exponent) {
            end = exponentEnd;
        }
    }
    return token.substr(0, end);
}

enum class TokenStatus { ok, outOfRange };

TokenStatus readReal(std::string_view token, double& value) {
    std::string number(numberPrefix(token, true));
    if (number.empty()) {
        value = 0.0;
        return TokenStatus::ok;
    }
    const char* first = number.data();
    if (*first == '+') {
        ++first;
    }
    const auto [end, error] = std::from_chars(first, number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Underflow reads as 0 like any tiny value; overflow is refused.
        // The C library tells the two apart: an overflow comes back infinite.
        static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
        const bool underflow = !std::isinf(strtod_l(number.c_str(), nullptr, cLocale));
        value = 0.0;
        return underflow ? TokenStatus::ok : TokenStatus::outOfRange;
    }
    return error == std::errc() && std::isfinite(value) ? TokenStatus::ok : TokenStatus::outOfRange;
}

TokenStatus readInteger(std::string_view token, int& value) {
    const std::string_view number = numberPrefix(token, false);
    if (number.empty()) {
        value = 0;
        return TokenStatus::ok;
    }
    const char* first = number.data();
    if (*first == '+') {
        ++first;
    }
    long long wide = 0;
    const auto [end, error] = std::from_chars(first, number.data() + number.size(), wide);
    if (error != std::errc() || wide < INT_MIN || wide > INT_MAX) {
        return TokenStatus::outOfRange;
    }
    value = static_cast<int>(wide);
    return TokenStatus::ok;
}

// The fields of a numeric line, separated by white space. Only as many as
// the line's format has are taken. A field is taken whole: a large value is
// written with all its digits and must read back as the same number.
std::vector<std::string_view> tokens(std::string_view line, std::size_t wanted) {
    std::vector<std::string_view> result;
    std::size_t i = 0;
    const auto isSpace = [](char c) {
        return std::isspace(static_cast<unsigned char>(c)) != 0;
    };
    while (i < line.size() && result.size() < wanted) {
        while (i < line.size() && isSpace(line[i])) {
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && !isSpace(line[i])) {
            ++i;
        }
        if (i > start) {
            result.push_back(line.substr(start, i - start));
        }
    }
    return result;
}

// Splits the text into lines, each without its LF or CR LF.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The values that are worked out from others and so can grow beyond what a
// number holds, in the words of the boxes that show them.
std::optional<std::string_view> labelOf(const DesignState& s, const double* value) {
    const std::pair<const double*, std::string_view> labels[] = {
        {&s.floorArea, "the floor area of the Space Definition"},
        {&s.spaceVolume, "the space volume of the Space Definition"},
        {&s.qFloor, "the required supply air flow rate of the terminal pages"},
        {&s.qSpace, "the required supply air flow rate in space of the terminal pages"},
        {&s.n, "the air change coefficient of the terminal pages"},
        {&s.grille.Vol, "the air flow of one grille (Vol) of the Grilles page"},
        {&s.olfOccupants, "the pollution load caused by occupants of the Design Criteria"},
        {&s.olfTotal, "the sensory pollution load of the Design Criteria"},
        {&s.qComfort, "the ventilation rate required for comfort of the Design Criteria"},
        {&s.qHealth, "the ventilation rate required for health of the Design Criteria"},
        {&s.qThermal, "the ventilation rate required for thermal design of the Design Criteria"},
    };
    for (const auto& [field, label] : labels) {
        if (field == value) {
            return label;
        }
    }
    return std::nullopt;
}

// What a value too large to save is, in the user's words where it is one the
// program works out, else by its place in the file.
std::optional<std::string> nonFiniteField(DesignState copy) {
    auto layout = numericLayout(copy);
    for (std::size_t i = 0; i < layout.size(); ++i) {
        for (std::size_t position = 0; position < layout[i].size(); ++position) {
            if (const auto* target = std::get_if<double*>(&layout[i][position].target);
                target && !std::isfinite(**target)) {
                if (const auto label = labelOf(copy, *target)) {
                    return std::string(*label);
                }
                return "line " + std::to_string(kFirstNumericLine + static_cast<int>(i)) +
                       ", value " + std::to_string(position + 1);
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::string serializeProject(const DesignState& state) {
    std::string text;
    for (const std::string* line :
         {&state.project.str(), &state.customer.str(), &state.reference.str(),
          &state.designedBy.str(), &state.information.str()}) {
        text += *line;
        text += '\n';
    }
    DesignState copy = state;
    for (const auto& line : numericLayout(copy)) {
        bool first = true;
        for (const NumericField& field : line) {
            if (!first) {
                text += ' ';
            }
            first = false;
            if (const auto* integerTarget = std::get_if<int*>(&field.target)) {
                text += formatTemplate("%d", **integerTarget);
            } else {
                const double value = *std::get<double*>(field.target);
                text += field.decimals == 1 ? formatTemplate("%-1.1f", value)
                                            : formatTemplate("%-1.2f", value);
            }
        }
        text += '\n';
    }
    return text;
}

ProjectParseResult parseProject(std::string_view text, const DesignState& current,
                                std::string_view fileName) {
    const auto fail = [fileName](const std::string& what) {
        return ProjectParseResult{std::nullopt, {"Project file " + inQuotes(fileName) + what}, {}};
    };
    if (const auto why = notProjectText(text)) {
        return notAProjectFile(fileName, *why);
    }
    const std::vector<std::string_view> lines = splitLines(text);
    if (lines.size() < static_cast<std::size_t>(kProjectFileLines)) {
        return fail(" ends before line " + std::to_string(kProjectFileLines) + " (it has " +
                    std::to_string(lines.size()) + " lines); it is not a complete project.");
    }
    // Save Project ends every line with a line end: without one the file was
    // cut, maybe inside the last number, which would read as another value.
    if (std::count(text.begin(), text.end(), '\n') < kProjectFileLines) {
        return fail(" ends inside line " + std::to_string(kProjectFileLines) +
                    ", which has no line end; it is not a complete project.");
    }

    DesignState read = current;
    std::vector<CutText> cutTexts;
    const auto keepText = [&cutTexts](auto& field, std::string_view line, std::string_view name) {
        field = line;
        if (field.str().size() < line.size()) {
            cutTexts.push_back({name, field.capacity});
        }
    };
    keepText(read.project, lines[0], "Project");
    keepText(read.customer, lines[1], "Customer");
    keepText(read.reference, lines[2], "Reference");
    keepText(read.designedBy, lines[3], "Designed by");
    keepText(read.information, lines[4], "Information");

    auto layout = numericLayout(read);
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const int lineNumber = kFirstNumericLine + static_cast<int>(i);
        const std::string where = ", line " + std::to_string(lineNumber);
        const std::vector<NumericField>& fields = layout[i];
        const std::vector<std::string_view> values = tokens(lines[lineNumber - 1], fields.size());
        if (values.empty()) {
            return fail(where + " is empty; it must hold " + std::to_string(fields.size()) +
                        " values.");
        }
        if (values.size() < fields.size()) {
            return fail(where + " holds " + std::to_string(values.size()) + " values; " +
                        std::to_string(fields.size()) + " are expected.");
        }
        for (std::size_t position = 0; position < fields.size(); ++position) {
            const bool inRange = std::visit(
                                     [&values, position](auto* target) {
                                         if constexpr (std::is_same_v<decltype(target), int*>) {
                                             return readInteger(values[position], *target);
                                         } else {
                                             return readReal(values[position], *target);
                                         }
                                     },
                                     fields[position].target) == TokenStatus::ok;
            if (!inRange) {
                return fail(where + ", value " + std::to_string(position + 1) + " " +
                            quotedValue(values[position]) + " is out of range.");
            }
        }
    }

    read.variable.startingAngleGiven = false;
    read.variable.metalRingsGiven = false;
    read.modified = 0;
    return {std::move(read), {}, std::move(cutTexts)};
}

ProjectParseResult readProjectFile(const std::filesystem::path& path, const DesignState& current) {
    const std::string name = path.string();
    const auto refuse = [](std::string message) {
        return ProjectParseResult{std::nullopt, {std::move(message)}, {}};
    };
    const auto cannotOpen = [&] {
        return refuse("Cannot open project file " + inQuotes(name) + ".");
    };
    const auto notAProject = [&](std::string_view what) {
        return notAProjectFile(name, "it is " + std::string(what));
    };
    constexpr std::string_view tooLarge = "larger than 1 MB";

    // The type is known before opening: opening a named pipe waits for a
    // writer, and a device may never end.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return cannotOpen();
    }
    if (!S_ISREG(info.st_mode)) {
        return notAProject(specialFileKind(info.st_mode));
    }
    if (static_cast<std::uintmax_t>(info.st_size) > kLargestProjectFile) {
        return notAProject(tooLarge);
    }
    // Should the name have been given to a pipe since, opening does not wait.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        return cannotOpen();
    }
    const auto cannotRead = [&] {
        ::close(descriptor);
        return refuse("Cannot read project file " + inQuotes(name) + ".");
    };
    if (::fstat(descriptor, &info) != 0) {
        return cannotRead();
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(descriptor);
        return notAProject(specialFileKind(info.st_mode));
    }
    // Reading stops past the limit, should the file have grown since.
    std::string text;
    std::array<char, 16384> chunk{};
    while (text.size() <= kLargestProjectFile) {
        const ssize_t got = ::read(descriptor, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return cannotRead();
        }
        if (got == 0) {
            break;
        }
        text.append(chunk.data(), static_cast<std::size_t>(got));
    }
    ::close(descriptor);
    if (text.size() > kLargestProjectFile) {
        return notAProject(tooLarge);
    }
    return parseProject(text, current, name);
}

std::optional<ProjectFileError> openProject(const std::filesystem::path& path, DesignState& state) {
    ProjectParseResult result = readProjectFile(path, state);
    if (!result.state) {
        return result.error;
    }
    state = std::move(*result.state);
    return std::nullopt;
}

std::optional<ProjectFileError> saveProject(const std::filesystem::path& path, DesignState& state) {
    if (const auto field = nonFiniteField(state)) {
        return ProjectFileError{"Project not saved to " + inQuotes(path.string()) + ": " + *field +
                                " is too large to compute with."};
    }
    if (const auto failure = writeFileAtomically(path, serializeProject(state))) {
        return ProjectFileError{"Cannot save project file " + inQuotes(path.string()) + ": " +
                                *failure};
    }
    state.modified = 0;
    return std::nullopt;
}

} // namespace orx::model
