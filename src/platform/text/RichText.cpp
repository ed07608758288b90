/*
 * Walks the text once from the front, taking either a whole tag or one code point at a time. Tags
 * only change the state in `Markup`, which then gives each letter its font and colour. A '<' that
 * opens no known tag is read as an ordinary letter.
 */
#include "platform/text/RichText.h"

#include <bit>

namespace cricket::platform {
namespace {

// The text must not be empty. The leading ones of the first byte give the length: C3 A9 has two,
// so the code is 3 << 6 | 0x29 = 0xE9.
char32_t takeLetter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return '?';

    char32_t code = lead & (0x7FU >> length);
    for (int byte = 1; byte < length; ++byte) {
        // The byte that breaks the sequence is left in place to start the next letter: C3 41 reads
        // as "?A".
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1) return '?';
        code = code << 6 | (text.front() & 0x3FU);
        text.remove_prefix(1);
    }
    return code;
}

/// The tags that are open at a point in the text.
class Markup {
public:
    explicit Markup(const TextStyle& style) : font_(style.font), colors_{style.color} {}

    StyledLetter dress(char32_t code) const {
        return {code, boldDepth_ > 0 && font_ == Font::Text ? Font::TextBold : font_, colors_.back()};
    }

    bool takeTag(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        const std::size_t end = text.find('>');
        if (end == std::string_view::npos || !obey(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

private:
    bool obey(std::string_view tag) {
        constexpr std::string_view kColorTag = "color=";
        if (tag == "b") {
            ++boldDepth_;
        } else if (tag == "/b") {
            boldDepth_ = std::max(0, boldDepth_ - 1);
        } else if (tag == "/color") {
            // The style's own colour stays at the bottom, so `back` and `front` have something to
            // return however many closing tags come.
            if (colors_.size() > 1) colors_.pop_back();
        } else {
            const auto color = tag.starts_with(kColorTag) ? parseHtmlColor(tag.substr(kColorTag.size())) : std::nullopt;
            if (!color) return false;
            // Scaled by the style's alpha, not the enclosing tag's, so coloured words fade with
            // their label.
            colors_.push_back(color->withAlpha(color->a * colors_.front().a));
        }
        return true;
    }

    Font font_;
    std::vector<Color> colors_;
    int boldDepth_ = 0;
};

}  // namespace

std::vector<StyledLetter> readLetters(std::string_view text, const TextStyle& style) {
    Markup markup(style);
    std::vector<StyledLetter> letters;
    letters.reserve(text.size());
    while (!text.empty()) {
        if (style.rich && markup.takeTag(text)) continue;
        const char32_t code = takeLetter(text);
        // Dropping '\r' makes a Windows line ending break the line once.
        if (code != '\r') letters.push_back(markup.dress(code == '\t' ? ' ' : code));
    }
    return letters;
}

}  // namespace cricket::platform
