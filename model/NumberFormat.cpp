#include "model/NumberFormat.h"

#include <cctype>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <locale.h>
#include <stdexcept>

namespace orx::model {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimBlanks(std::string_view text) {
    const auto isBlank = [](char c) {
        return c == ' ' || c == '\t';
    };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The C locale for one thread, for the duration of one formatting call.
class CLocaleScope {
public:
    CLocaleScope()
        : cLocale_(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr)))
        , previous_(cLocale_ ? uselocale(cLocale_) : static_cast<locale_t>(nullptr)) {
        if (!cLocale_) {
            throw std::runtime_error("the C locale is not available");
        }
    }
    ~CLocaleScope() {
        uselocale(previous_);
        freelocale(cLocale_);
    }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t cLocale_;
    locale_t previous_;
};

} // namespace

NumberFormat NumberFormat::fromEnvironment() {
    const std::lconv* conventions = std::localeconv();
    const char separator =
        conventions && conventions->decimal_point && conventions->decimal_point[0]
            ? conventions->decimal_point[0]
            : '.';
    return NumberFormat(separator);
}

std::optional<double> NumberFormat::parse(std::string_view text) const {
    text = trimBlanks(text);
    std::string plain;
    plain.reserve(text.size());
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') {
            plain.push_back('-');
        }
        ++i;
    }
    std::size_t mantissaDigits = 0;
    while (i < text.size() && isDigit(text[i])) {
        plain.push_back(text[i++]);
        ++mantissaDigits;
    }
    if (i < text.size() && text[i] == separator_) {
        plain.push_back('.');
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            plain.push_back(text[i++]);
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain.push_back('e');
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            plain.push_back(text[i++]);
        }
        std::size_t exponentDigits = 0;
        while (i < text.size() && isDigit(text[i])) {
            plain.push_back(text[i++]);
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return std::nullopt;
        }
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string NumberFormat::fixed(double value, int decimals) const {
    if (!std::isfinite(value)) {
        return {};
    }
    char buffer[512];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc()) {
        return {};
    }
    return localize(std::string(buffer, end));
}

std::string NumberFormat::localize(std::string text) const {
    for (char& c : text) {
        if (c == '.') {
            c = separator_;
        }
    }
    return text;
}

std::string formatTemplate(const char* format, ...) {
    CLocaleScope cLocale;
    std::va_list arguments;
    va_start(arguments, format);
    std::va_list measuring;
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length));
        std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    }
    va_end(arguments);
    return text;
}

} // namespace orx::model
