#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orx::model {

// Number of characters (code points) of a UTF-8 text. A byte that is not a
// continuation byte starts a character, so malformed input is still counted
// without reading past the end.
std::size_t utf8Length(std::string_view text);

// The longest prefix of text with at most maxChars characters that does not
// split a character.
std::string_view utf8Prefix(std::string_view text, std::size_t maxChars);

// A project text with a fixed capacity in characters. A project file keeps
// one text per line, so a line break inside a text would shift every later
// line of the file: CR and LF are stored as blanks, and so is NUL, which
// would make the file one that Open Project refuses. Longer input is cut at
// the capacity.
template <std::size_t MaxChars> class BoundedText {
public:
    static constexpr std::size_t capacity = MaxChars;

    BoundedText() = default;

    void assign(std::string_view text) {
        value_.assign(utf8Prefix(text, MaxChars));
        for (char& c : value_) {
            if (c == '\r' || c == '\n' || c == '\0') {
                c = ' ';
            }
        }
    }
    BoundedText& operator=(std::string_view text) {
        assign(text);
        return *this;
    }

    const std::string& str() const { return value_; }
    bool empty() const { return value_.empty(); }
    void clear() { value_.clear(); }

    friend bool operator==(const BoundedText&, const BoundedText&) = default;

private:
    std::string value_;
};

} // namespace orx::model
