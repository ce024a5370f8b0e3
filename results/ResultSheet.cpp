#include "results/ResultSheet.h"

namespace orx::results {

void ResultSheet::add(std::string_view id, std::string_view text, std::optional<double> figure,
                      LineStatus status) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t feed = text.find('\n', start);
        const std::string_view part = text.substr(
            start, feed == std::string_view::npos ? std::string_view::npos : feed - start);
        if (start == 0 && !lines_.empty()) {
            lines_.back().text += part;
        } else {
            lines_.push_back({std::string(id), std::string(part), std::nullopt, status});
        }
        if (feed == std::string_view::npos) {
            break;
        }
        start = feed + 1;
    }
    if (figure) {
        lines_.back().figure = figure;
    }
    lines_.back().status = status;
}

void ResultSheet::addError(std::string_view id, std::string_view text) {
    add(id, text, std::nullopt, LineStatus::error);
    if (figures.errorLine.empty()) {
        figures.errorLine = lines_.back().text;
    }
}

const ResultLine* ResultSheet::line(std::string_view id) const {
    for (const ResultLine& line : lines_) {
        if (line.id == id) {
            return &line;
        }
    }
    return nullptr;
}

std::vector<std::string> ResultSheet::texts(std::string_view id) const {
    std::vector<std::string> found;
    for (const ResultLine& line : lines_) {
        if (line.id == id) {
            found.push_back(line.text);
        }
    }
    return found;
}

std::vector<std::string> ResultSheet::textsAfter(std::string_view id) const {
    std::vector<std::string> after;
    bool seen = false;
    for (const ResultLine& line : lines_) {
        if (line.id == id) {
            after.clear();
            seen = true;
        } else if (seen) {
            after.push_back(line.text);
        }
    }
    return after;
}

std::string ResultSheet::text() const {
    std::string joined;
    for (const ResultLine& line : lines_) {
        if (&line != &lines_.front()) {
            joined += '\n';
        }
        joined += line.text;
    }
    return joined;
}

PageText ResultSheet::page() const {
    return {text(), messages};
}

} // namespace orx::results
