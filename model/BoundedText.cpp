#include "model/BoundedText.h"

namespace orx::model {

namespace {

bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

} // namespace

std::size_t utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (char byte : text) {
        if (startsCharacter(byte)) {
            ++count;
        }
    }
    return count;
}

std::string_view utf8Prefix(std::string_view text, std::size_t maxChars) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (startsCharacter(text[i])) {
            if (count == maxChars) {
                return text.substr(0, i);
            }
            ++count;
        }
    }
    return text;
}

} // namespace orx::model
