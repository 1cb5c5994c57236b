/*
 * Covers turning values into text and back: number styles, placeholders, dates, and strings beyond
 * ASCII. Parsers report bad input with an empty result, while a format string with braces that
 * match no argument is still printed.
 */
#include <gtest/gtest.h>

#include "Platform/Text/Format.h"
#include "Platform/Text/Strings.h"

TEST(Format, NumberStyles) {
    // Ties go to the even digit, so 2.5 gives 2 and 1.25 gives 1.2, and a negative number that
    // rounds to zero loses its sign.
    const std::tuple<double, const char*, const char*> cases[] = {
        {1234567, "N0", "1,234,567"},
        {-1234.5, "N2", "-1,234.50"},
        {2.5, "N0", "2"},
        {-0.2, "N0", "0"},
        {0.256, "P1", "25.6%"},
        {10, "X2", "0A"},
        {7, "000", "007"},
        {1.25, "0.0", "1.2"},
        {1.5, "0.##", "1.5"},
        {1000, "#,#0.00", "1,000.00"},
        {0, "#,#0", "0"},
    };
    for (const auto& [value, style, text] : cases) EXPECT_EQ(FormatNumber(value, style), text) << style;
}

TEST(Format, FillsFieldsAndLeavesOtherBracesAlone) {
    // Doubled braces become single ones; a name, an index with no argument and a lone brace are
    // copied as they stand.
    EXPECT_EQ(Format("${1} {0:N1} {{0}} {name} {7} {", 0.26f, true), "$True 0.3 {0} {name} {7} {");
    EXPECT_EQ(Format("{} {}", 0.1f, Ref<Object>()), "0.1 null");
}

TEST(Format, DatesBeyondTheReachOfNanosecondClocks) {
    // Sixty days after 31 December is 29 February, as 2400 is a leap year, and 23:00 less 14 hours
    // is 9:00. The year 2300 is not one, so its 29 February is refused.
    const DateTime date = DateTime(2399, 12, 31, 23, 0, 0).AddDays(60).AddSeconds(-14 * 3600);
    EXPECT_EQ(Format("{0:dd-MMM-yyyy H:mm}", date), "29-Feb-2400 9:00");
    EXPECT_EQ(DateTime::Parse("2400-02-29 09-00-00", "yyyy-MM-dd HH-mm-ss"), date);
    EXPECT_FALSE(DateTime::Parse("2300-02-29 09-00-00", "yyyy-MM-dd HH-mm-ss"));
}

TEST(Strings, CaseAndLengthBeyondAscii) {
    EXPECT_EQ(Strings::ToTitleCase("über o'NEIL's HQ"), "Über O'neil's HQ");
    // The limit counts units smaller than a character: the rocket does not fit in what is left
    // after the a, and is dropped whole.
    EXPECT_EQ(Strings::Truncate("a\U0001F680b", 2), "a");
    EXPECT_EQ(Strings::Decode("a\xff"), U"a\uFFFD");
    // Case is ignored here, as by bytes the capital B would come before the a.
    EXPECT_LT(Strings::Compare("apple", "Banana"), 0);
    EXPECT_FALSE(Strings::ParseInt("99999999999"));
}

// Characters of one to four bytes each, and none, come out as their bytes and nothing after them.
TEST(Strings, EncodesEachCharacterInItsOwnBytes) {
    // The literal is split before "ber" because a hex escape takes in every hex digit that
    // follows, and b and e are such digits.
    const std::pair<std::u32string, std::string> cases[] = {
        {U"", ""},
        {U"Dock 7", "Dock 7"},
        {U"\u00fcber", "\xc3\xbc" "ber"},
        {U"\u20ac\u00a0\u2192", "\xe2\x82\xac\xc2\xa0\xe2\x86\x92"},
        {U"a\U0001F680", "a\xf0\x9f\x9a\x80"},
    };
    for (const auto& [characters, bytes] : cases) {
        EXPECT_EQ(Strings::Encode(characters), bytes);
        EXPECT_EQ(Strings::Decode(bytes), characters);
    }
}
