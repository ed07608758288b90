/*
 * Checks the way from a string to placed letters: readLetters turns markup and UTF-8 into styled
 * letters, and layOutText breaks them into lines and shrinks them to fit a box. Real Fonts supply
 * the advances, cap heights and kerning, so sizes are tested as ranges where they depend on the
 * font.
 */
#include "platform/text/TextLayout.h"

#include <gmock/gmock.h>

#include "platform/text/Fonts.h"

namespace cricket::platform {
namespace {

using testing::ElementsAre;

/// Top first, without their spaces.
std::vector<std::string> linesOf(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < layout.letters.size(); ++i) {
        // Y grows upward, so a pen lower than the one before it starts a new line. The first
        // letter opens a line too, which gives back() something to return; no letters give no
        // lines.
        if (i == 0 || layout.letters[i].pen.y < layout.letters[i - 1].pen.y) lines.emplace_back();
        lines.back() += static_cast<char>(layout.letters[i].code);
    }
    return lines;
}

TEST(TextLayout, BreaksBetweenWordsAndAtNewLines) {
    Fonts fonts;
    const Rect box{{0, 0}, {130, 200}};
    const TextLayout layout = layOutText("Leg before wicket\nOut", {.size = 20, .wraps = true}, box, fonts);
    EXPECT_THAT(linesOf(layout), ElementsAre("Legbefore", "wicket", "Out"));
    EXPECT_EQ(layout.size, 20);
    // Without wrapping the same words stay on one line, although the box is too narrow for them at
    // size 20.
    EXPECT_THAT(linesOf(layOutText("Leg before wicket", {.size = 20}, box, fonts)), ElementsAre("Legbeforewicket"));
}

TEST(TextLayout, ShrinksWhatWouldNotFit) {
    Fonts fonts;
    const Rect box{{-60, -20}, {60, 20}};
    for (const bool wraps : {false, true}) {
        // The first text has no place to break, the second can wrap, and the third is three lines
        // high in a box 40 high even without wrapping.
        for (const char* text :
             {"Unpronounceablenamewithoutspaces", "A long sentence that needs several lines", "1\n2\n3"}) {
            const auto [size, letters] = layOutText(text, {.size = 24, .wraps = wraps}, box, fonts);
            EXPECT_LT(size, 24);
            EXPECT_GT(size, 5);
            // A hundredth of slack on each side absorbs float rounding.
            const Rect room{box.min - 0.01F, box.max + 0.01F};
            for (const PlacedLetter& letter : letters) {
                // Advance and cap height are for size 1, hence the multiplication below. The pen
                // is the lower left corner, so checking it and the opposite corner covers the
                // letter above its baseline.
                const Vec2 extent{fonts[letter.font].advance(letter.code), fonts[letter.font].capHeight()};
                EXPECT_TRUE(room.contains(letter.pen) && room.contains(letter.pen + extent * size)) << text;
            }
        }
    }
}

TEST(TextLayout, KernsPairs) {
    Fonts fonts;
    EXPECT_LT(fonts[Font::Text].kerning('A', 'V'), -0.03F);
    EXPECT_NEAR(fonts[Font::Text].kerning('H', 'H'), 0, 0.005F);
}

TEST(RichText, ShowsWhateverIsNotAKnownTagOrValidUtf8) {
    // A known closing tag is dropped even with nothing to close, while an unknown tag or colour is
    // shown as typed. The two bytes of a cut-off three-byte character become one question mark,
    // and so does a stray continuation byte.
    const std::pair<std::string, std::u32string> cases[] = {{"<b>4</b> × 2", U"4 × 2"},
                                                            {"1 < 2 <i>", U"1 < 2 <i>"},
                                                            {"<color=nonsense>x</color></color>", U"<color=nonsense>x"},
                                                            {"a\xE2\x82", U"a?"},
                                                            {"\x80z", U"?z"}};
    for (const auto& [text, expected] : cases) {
        std::u32string shown;
        for (const StyledLetter& letter : readLetters(text, {.rich = true})) shown += letter.code;
        EXPECT_EQ(shown, expected) << text;
    }
    EXPECT_EQ(readLetters("<b>x</b>", {.rich = true}).front().font, Font::TextBold);
    // Without rich text the tags are ordinary letters: 3 + 1 + 4 = 8.
    EXPECT_EQ(readLetters("<b>x</b>", {}).size(), 8U);
}

}  // namespace
}  // namespace cricket::platform
