#include "data/tool/CsvTable.h"

#include "engine/ProductData.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <iterator>
#include <set>

namespace orx::data {

SourceError::SourceError(const std::filesystem::path& file, int line, const std::string& message)
    : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + message) {}

namespace {

struct RawField {
    std::string text;
    bool quoted = false;
};

struct Record {
    int line = 0;
    std::vector<RawField> fields;
};

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool isSkippedLine(std::string_view line) {
    const std::string_view content = trimmed(line);
    return content.empty() || line.front() == '#';
}

class RecordReader {
public:
    RecordReader(std::string_view text, const std::filesystem::path& file)
        : text_(text)
        , file_(file) {}

    std::vector<Record> readAll() {
        std::vector<Record> records;
        while (pos_ < text_.size()) {
            const std::size_t lineEnd = std::min(text_.find('\n', pos_), text_.size());
            if (isSkippedLine(text_.substr(pos_, lineEnd - pos_))) {
                pos_ = lineEnd + 1;
                ++line_;
                continue;
            }
            records.push_back(readRecord());
        }
        return records;
    }

private:
    Record readRecord() {
        Record record{line_, {}};
        for (;;) {
            record.fields.push_back(readField());
            if (pos_ < text_.size() && text_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < text_.size()) {
                ++pos_; // the line feed
                ++line_;
            }
            return record;
        }
    }

    void skipBlanks() {
        while (pos_ < text_.size() && isBlank(text_[pos_])) {
            ++pos_;
        }
    }

    RawField readField() {
        skipBlanks();
        if (pos_ < text_.size() && text_[pos_] == '"') {
            return readQuotedField();
        }
        const std::size_t end = std::min(text_.find_first_of(",\n", pos_), text_.size());
        const std::string_view raw = text_.substr(pos_, end - pos_);
        if (raw.find('"') != std::string_view::npos) {
            throw SourceError(file_, line_, "a double quote inside an unquoted field");
        }
        pos_ = end;
        return RawField{std::string(trimmed(raw)), false};
    }

    RawField readQuotedField() {
        const int openingLine = line_;
        ++pos_;
        RawField field{{}, true};
        for (;;) {
            if (pos_ >= text_.size()) {
                throw SourceError(file_, openingLine, "a quoted field is not closed");
            }
            const char c = text_[pos_++];
            if (c == '"') {
                if (pos_ < text_.size() && text_[pos_] == '"') {
                    field.text.push_back('"');
                    ++pos_;
                    continue;
                }
                break;
            }
            if (c == '\n') {
                ++line_;
            }
            field.text.push_back(c);
        }
        skipBlanks();
        if (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\n') {
            throw SourceError(file_, line_, "text after the closing quote of a field");
        }
        return field;
    }

    std::string_view text_;
    const std::filesystem::path& file_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

bool isIntegerLiteral(std::string_view text) {
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
    }
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

FieldValue valueOf(const RawField& field) {
    if (field.quoted) {
        return field.text;
    }
    const std::string& text = field.text;
    if (text.empty()) {
        return Null{};
    }
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (isIntegerLiteral(text)) {
        std::int64_t integer = 0;
        const auto [end, error] = std::from_chars(first, last, integer);
        if (error == std::errc() && end == last) {
            return integer;
        }
    }
    if (const std::optional<double> real = engine::detail::numberInText(text)) {
        return *real;
    }
    return text;
}

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

CsvTable parseCsvTable(std::string_view text, const std::filesystem::path& file) {
    CsvTable table;
    table.name = file.stem().string();
    if (table.name.empty()) {
        throw SourceError(file, 1, "the file name gives no table name");
    }
    const std::vector<Record> records = RecordReader(text, file).readAll();
    if (records.empty()) {
        throw SourceError(file, 1, "no header row of column titles");
    }

    const Record& header = records.front();
    std::set<std::string> titles; // SQLite compares column names without case
    for (const RawField& title : header.fields) {
        if (title.text.empty()) {
            throw SourceError(file, header.line, "an empty column title");
        }
        const std::string folded = lowerCase(title.text);
        // A column of one of these names hides the row number that the
        // look-up orders rows by, so the rows would come back in its order.
        if (folded == "rowid" || folded == "oid" || folded == "_rowid_") {
            throw SourceError(file, header.line,
                              "the column title \"" + title.text +
                                  "\" is reserved for the row number");
        }
        if (!titles.insert(folded).second) {
            throw SourceError(file, header.line,
                              "the column title \"" + title.text + "\" appears twice");
        }
        table.columns.push_back(title.text);
    }

    for (auto record = std::next(records.begin()); record != records.end(); ++record) {
        if (record->fields.size() != table.columns.size()) {
            throw SourceError(file, record->line,
                              "the row has " + std::to_string(record->fields.size()) +
                                  " fields, the header has " +
                                  std::to_string(table.columns.size()));
        }
        std::vector<FieldValue>& row = table.rows.emplace_back();
        row.reserve(record->fields.size());
        for (const RawField& field : record->fields) {
            row.push_back(valueOf(field));
        }
    }
    return table;
}

CsvTable readCsvTable(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw SourceError(file, 1, "cannot be read");
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        throw SourceError(file, 1, "cannot be read");
    }
    return parseCsvTable(text, file);
}

} // namespace orx::data
