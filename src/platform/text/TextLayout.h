#pragma once

#include <string_view>
#include <vector>

#include "platform/text/RichText.h"

namespace cricket::platform {

class Fonts;

struct PlacedLetter : StyledLetter {
    /// On the baseline, in the space of the box.
    Vec2 pen;
};

struct TextLayout {
    /// The font's size, after any shrinking.
    float size = 0;
    /// Without the spaces.
    std::vector<PlacedLetter> letters;
};

/// Breaks, shrinks and aligns a text to fit a box. A side of no length sets no limit.
TextLayout layOutText(std::string_view text, const TextStyle& style, Rect box, Fonts& fonts);

}  // namespace cricket::platform
