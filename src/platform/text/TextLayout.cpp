/*
 * Measures a text once in ems, so that many sizes can be tried without asking the fonts again.
 * `layOutText` breaks the lines, shrinks a wrapping text until it fits or gets too small, and then
 * places the letters. `breakLines` has to run before `extent` and `place`, which read the lines it
 * leaves.
 */
#include "platform/text/TextLayout.h"

#include <limits>
#include <span>

#include "platform/text/Fonts.h"

namespace cricket::platform {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.95F;
constexpr float kSmallestWrappedSize = 4;

struct Line {
    std::size_t first;
    std::size_t end;
};

/// A text measured in ems and broken into lines.
class Paragraphs {
public:
    Paragraphs(std::vector<StyledLetter> letters, const TextStyle& style, Fonts& fonts)
        : letters_(std::move(letters)),
          capHeight_(fonts[style.font].capHeight()),
          lineHeight_(style.font == Font::Display ? 1.0F : 1.3F) {
        float pen = 0;
        for (std::size_t i = 0; i < letters_.size(); ++i) {
            const auto& [code, font, color] = letters_[i];
            if (i > 0 && code > ' ' && letters_[i - 1].code > ' ')
                pen += fonts[font].kerning(letters_[i - 1].code, code);
            const float advance = code == '\n' ? 0 : fonts[font].advance(code);
            extents_.push_back({pen, pen + advance});
            // Tracking is given at the style's size, so it shrinks with the text: 2 at size 40 is
            // 0.05 em.
            pen += advance + style.tracking / style.size;
        }
    }

    /// Only between words: a word wider than the limit sticks out.
    void breakLines(float limit) {
        lines_.clear();
        std::size_t first = 0;
        std::size_t lastSpace = 0;
        for (std::size_t i = 0; i < letters_.size(); ++i) {
            const char32_t code = letters_[i].code;
            if (code == ' ') {
                // Spaces are never tested against the limit, so those at the end of a line can't
                // break it.
                lastSpace = i;
            } else if (code == '\n' || (lastSpace > first && widthOf({first, i + 1}) > limit)) {
                // The space or newline at the break belongs to neither line. With letters and
                // spaces of 0.5 em and a limit of 2, "ab cd" overflows at 'd' and breaks at the
                // space, into [0, 2) and [3, 5).
                const std::size_t end = code == '\n' ? i : lastSpace;
                lines_.push_back({first, end});
                first = end + 1;
            }
        }
        // Even an empty text gets one line, which `extent` needs for its count of gaps.
        lines_.push_back({first, letters_.size()});
    }

    /// From the top of the first line's capitals to the last baseline.
    Vec2 extent() const {
        float widest = 0;
        for (const Line& line : lines_) widest = std::max(widest, widthOf(line));
        return {widest, capHeight_ + lineHeight_ * static_cast<float>(lines_.size() - 1)};
    }

    /// Room for accents and tails, above and below the extent.
    float margin() const { return (1 - capHeight_) / 2; }

    /// `alignment` is the share of the spare room that goes to the left and above.
    std::vector<PlacedLetter> place(Rect box, float size, Vec2 alignment) const {
        const float spareHeight = box.size().y - (extent().y + 2 * margin()) * size;
        // Text too tall for its box sticks out equally above and below, whatever its alignment.
        // `largestSizeWithin` allows for one margin of the two, so a text that just fits its
        // height overhangs by half a margin on each side.
        const float above = spareHeight < 0 && box.size().y > 0 ? spareHeight / 2 : spareHeight * alignment.y;
        float baseline = box.max.y - above - (margin() + capHeight_) * size;
        std::vector<PlacedLetter> placed;
        placed.reserve(letters_.size());
        for (const Line& line : lines_) {
            const float left = box.min.x + (box.size().x - widthOf(line) * size) * alignment.x;
            for (std::size_t i = line.first; i < line.end; ++i) {
                // The pen ran on through the whole text when it was measured, so each line is
                // taken back to its own first letter.
                const float x = left + (extents_[i].left - extents_[line.first].left) * size;
                if (letters_[i].code > ' ') placed.push_back({letters_[i], {x, baseline}});
            }
            baseline -= lineHeight_ * size;
        }
        return placed;
    }

private:
    struct Extent {
        float left;
        float right;
    };

    float widthOf(Line line) const {
        // The right edge leaves out the tracking after the last letter, which would push centred
        // text to the left.
        return line.end > line.first ? extents_[line.end - 1].right - extents_[line.first].left : 0;
    }

    std::vector<StyledLetter> letters_;
    float capHeight_;
    float lineHeight_;
    std::vector<Extent> extents_;
    std::vector<Line> lines_;
};

float largestSizeWithin(Vec2 room, const Paragraphs& paragraphs) {
    const Vec2 extent = paragraphs.extent();
    // An empty text has no width, and the division then gives infinity, which sets no limit.
    return std::min(room.x / extent.x, room.y / (extent.y + paragraphs.margin()));
}

}  // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style, Rect box, Fonts& fonts) {
    if (style.size <= 0) return {};
    const Vec2 room{box.size().x > 0 ? box.size().x : kUnlimited, box.size().y > 0 ? box.size().y : kUnlimited};
    Paragraphs paragraphs(readLetters(text, style), style, fonts);

    float size = style.size;
    paragraphs.breakLines(style.wraps ? room.x / size : kUnlimited);
    // A smaller size fits more ems on a line, so each step breaks the lines anew: 40, 38, 36.1 and
    // so on.
    while (style.wraps && size > kSmallestWrappedSize && largestSizeWithin(room, paragraphs) < size) {
        size *= kShrinkStep;
        paragraphs.breakLines(room.x / size);
    }
    // Text that doesn't wrap, or still doesn't fit, is scaled to the room in one go, even below
    // the smallest wrapped size.
    size = std::min(size, largestSizeWithin(room, paragraphs));

    const Vec2 alignment = Vec2(static_cast<int>(style.align), static_cast<int>(style.verticalAlign)) / 2.F;
    return {size, paragraphs.place(box, size, alignment)};
}

}  // namespace cricket::platform
