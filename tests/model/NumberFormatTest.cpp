#include "model/NumberFormat.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>

namespace orx::model {
namespace {

struct ParseCase {
    char separator;
    const char* text;
    std::optional<double> expected;
    friend void PrintTo(const ParseCase& c, std::ostream* out) {
        *out << '"' << c.text << "\" with '" << c.separator << "'";
    }
};

class NumberParsing : public ::testing::TestWithParam<ParseCase> {};

TEST_P(NumberParsing, IsStrictAboutTheWholeText) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(NumberFormat(c.separator).parse(c.text), c.expected) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    , NumberParsing,
    ::testing::Values(ParseCase{'.', "1.5", 1.5}, ParseCase{'.', " -3 ", -3.0},
                      ParseCase{'.', "+2", 2.0}, ParseCase{'.', ".5", 0.5},
                      ParseCase{'.', "5.", 5.0}, ParseCase{'.', "1.5e3", 1500.0},
                      ParseCase{',', "12,25", 12.25}, ParseCase{',', "12.25", std::nullopt},
                      ParseCase{'.', "12,25", std::nullopt}, ParseCase{'.', "", std::nullopt},
                      ParseCase{'.', "  ", std::nullopt}, ParseCase{'.', "abc", std::nullopt},
                      ParseCase{'.', "1.5m", std::nullopt}, ParseCase{'.', "1e", std::nullopt},
                      ParseCase{'.', "-", std::nullopt}, ParseCase{'.', ".", std::nullopt},
                      ParseCase{'.', "1e999", std::nullopt}, ParseCase{'.', "inf", std::nullopt},
                      ParseCase{'.', "nan", std::nullopt}, ParseCase{'.', "0x10", std::nullopt}));

TEST(NumberFormatting, UsesTheSeparatorInPlaceOfTheFullStop) {
    EXPECT_EQ(NumberFormat('.').fixed(16.0, 1), "16.0");
    EXPECT_EQ(NumberFormat(',').fixed(300.0, 3), "300,000");
    EXPECT_EQ(NumberFormat(',').fixed(2.345, 0), "2");
    EXPECT_EQ(NumberFormat('.').fixed(-0.25, 1), "-0.2");
    EXPECT_EQ(NumberFormat(',').localize("Minimum value for space length is 2.0m !"),
              "Minimum value for space length is 2,0m !");
    EXPECT_EQ(NumberFormat('.').fixed(std::nan(""), 2), "");
}

TEST(NumberFormatting, TemplatesUseAFullStopUnderACommaLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE")) {
        FAIL() << "the comma locale de_DE.UTF-8 is missing; scripts/setup.sh generates it";
    }
    EXPECT_EQ(NumberFormat::fromEnvironment().decimalSeparator(), ',');
    EXPECT_EQ(formatTemplate("\nPressure drop : dpt = %1.1f Pa", 12.25),
              "\nPressure drop : dpt = 12.2 Pa");
    EXPECT_EQ(formatTemplate("%-1.2f %d", 0.2, 3), "0.20 3");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(NumberFormatting, UserTextIsAnArgumentNotATemplate) {
    EXPECT_EQ(formatTemplate("Project : %s", "100% %s %n"), "Project : 100% %s %n");
}

} // namespace
} // namespace orx::model
