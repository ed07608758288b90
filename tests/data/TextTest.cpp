/*
 * Pins down how text is split, joined and capitalised, and how numbers are read and written.
 * Number conversion must be strict about its input and must not depend on the global locale, which
 * one test replaces for a while and then puts back.
 */
#include "data/text/Text.h"

#include <locale>

#include <gtest/gtest.h>

#include "data/GameController.h"
#include "data/text/Numbers.h"

namespace cricket {
namespace {

TEST(Text, SplitKeepsEmptyPiecesAndJoinUndoesIt) {
    EXPECT_EQ(split("|1||2|", '|'), (std::vector<std::string>{"", "1", "", "2", ""}));
    for (const char* text : {"", "|", "a", "|1||2|"}) EXPECT_EQ(join(split(text, '|'), '|'), text);
}

TEST(Text, FirstLetterCapsShapesEachWord) {
    // Leading spaces go and inner runs shrink to one, but a trailing space stays.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"a", "A"}, {"a  b", "A B"}, {"KESTREL bay", "Kestrel Bay"}, {" def GHIJ ", "Def Ghij "}};
    for (auto [text, expected] : cases) EXPECT_EQ(GameController::FirstLetterCaps(text), expected);
}

TEST(Numbers, OnlyAWholeTextIsANumber) {
    EXPECT_EQ(parseInt(" -12\n"), -12);
    EXPECT_EQ(parseFloat("0.25"), 0.25f);
    // Space around a number is allowed, but nothing else is; 2147483648 is one more than a 32-bit
    // int can hold.
    for (const char* text : {"", " ", "1x", "1 2", "1.5", "2147483648"}) EXPECT_FALSE(parseInt(text)) << text;
    for (const char* text : {"", "0,5", "nan", "inf", "1e99"}) EXPECT_FALSE(parseFloat(text)) << text;
}

TEST(Numbers, DecimalsAreShortAndExact) {
    EXPECT_EQ(decimalText(1), "1");
    EXPECT_EQ(decimalText(0.1f), "0.1");
    EXPECT_EQ(decimalText(0.00001f), "0.00001");
    // Awkward values, among them one near each end of the float range, must read back as exactly
    // the same float.
    for (float value : {4.35f + 0.2f, -1e-45f, 3.4e38f}) EXPECT_EQ(parseFloat(decimalText(value)), value);
}

/// A locale that writes a half as "0,5" and a thousand as "1.000", as much of Europe does.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The byte value 3, not the digit: groups of three.
    std::string do_grouping() const override { return "\3"; }
};

TEST(Numbers, AreTheSameInEveryLocale) {
    // The locale takes ownership of the facet, so nothing here deletes it.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    EXPECT_EQ(decimalText(0.5f), "0.5");
    EXPECT_EQ(decimalText(1234.25f), "1234.25");
    EXPECT_EQ(parseFloat("0.25"), 0.25f);
    EXPECT_FALSE(parseFloat("0,25"));
    // Reached even when a check above fails, since EXPECT does not return early; later tests need
    // the old locale.
    std::locale::global(previous);
}

TEST(Numbers, OversCountInSixes) {
    // The digit after the point counts balls, so five balls are "0.5" and not five sixths.
    EXPECT_EQ(oversText(5), "0.5");
    EXPECT_EQ(oversText(12), "2.0");
}

}  // namespace
}  // namespace cricket
