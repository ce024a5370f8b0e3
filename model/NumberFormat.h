#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace orx::model {

// Numbers as the user reads and types them: the decimal separator of the
// user's locale. Formatting always produces a full stop first and then puts
// the separator in its place, so the program's own texts and the user's
// numbers agree.
class NumberFormat {
public:
    explicit NumberFormat(char decimalSeparator = '.')
        : separator_(decimalSeparator) {}

    // The separator of the C library's current LC_NUMERIC locale (taken from
    // LC_ALL / LC_NUMERIC / LANG once setlocale(LC_ALL, "") has run).
    static NumberFormat fromEnvironment();

    char decimalSeparator() const { return separator_; }

    // Strict: the whole text, apart from surrounding blanks, must be a finite
    // decimal number written with this separator ("12,5" under a comma
    // locale, "-3", "1.5e3" under a full stop). Anything else gives nullopt.
    std::optional<double> parse(std::string_view text) const;

    // Fixed point with the given number of decimals, with this separator.
    std::string fixed(double value, int decimals) const;

    // Replaces every full stop of a program text by this separator.
    std::string localize(std::string text) const;

private:
    char separator_;
};

// Formats one of the program's own printf templates ("%1.1f m/s") with a
// full stop as decimal point whatever the process locale is. The template is
// always a literal of the program; a user's text is only ever an argument.
// The compiler checks every template against its arguments.
[[gnu::format(printf, 1, 2)]] std::string formatTemplate(const char* format, ...);

} // namespace orx::model
