/*
 * Measures and draws a font's letters with two handles on the same file. The ruler stays at 512
 * pixels to the em and gives sizes in ems, and advances and kernings are kept once measured. The
 * pen changes size with each drawing, which therefore can't disturb the measurements.
 */
#include "platform/text/Typeface.h"

#include <algorithm>

#include <fmt/core.h>
#include <glm/common.hpp>

#include "platform/PlatformError.h"
#include "platform/desktop/Surface.h"

namespace cricket::platform {
namespace {

constexpr int kRulerEmPixels = 512;
/// Above this size a third of a pixel can't be seen, and drawing large is slow.
constexpr int kLargestOversampledEm = 64;

// Points outside the surface count as clear, so `meanAlpha` can take blocks that hang over its
// edges. The pitch is in bytes, so the row is found before the pixels are read as 32 bits.
int alphaAt(const SDL_Surface& surface, int x, int y) {
    if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) return 0;
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    return static_cast<int>(reinterpret_cast<const std::uint32_t*>(row)[x] >> surface.format->Ashift);
}

std::uint8_t meanAlpha(const SDL_Surface& surface, glm::ivec2 corner, int side) {
    int sum = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) sum += alphaAt(surface, corner.x + x, corner.y + y);
    }
    return static_cast<std::uint8_t>(sum / (side * side));
}

}  // namespace

Typeface::Face Typeface::open(const std::string& path) {
    Face face(TTF_OpenFont(path.c_str(), kRulerEmPixels), TTF_CloseFont);
    if (!face) throw PlatformError(fmt::format("The font {} cannot be read.", path));
    // Hinting would fit the outlines to the pixels of one size, and measurements taken at 512
    // would not hold at others.
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

Typeface::Typeface(const std::string& path) : ruler_(open(path)), pen_(open(path)) {
    int top = 0;
    TTF_GlyphMetrics32(ruler_.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
    capHeight_ = static_cast<float>(top) / kRulerEmPixels;
}

// SDL_ttf applies an OpenType font's kerning only to whole strings, and measures their ink. Between two H's, which
// kern with nothing, the ink grows by exactly what the letters advance.
float Typeface::widthBetweenStems(std::u32string_view letters) const {
    std::vector<Uint16> text{'H'};
    text.insert(text.end(), letters.begin(), letters.end());
    text.insert(text.end(), {'H', 0});
    int width = 0;
    TTF_SizeUNICODE(ruler_.get(), text.data(), &width, nullptr);
    return static_cast<float>(width) / kRulerEmPixels;
}

float Typeface::advance(char32_t letter) {
    const auto [known, isNew] = advances_.try_emplace(letter);
    if (isNew) known->second = widthBetweenStems({&letter, 1}) - widthBetweenStems({});
    return known->second;
}

float Typeface::kerning(char32_t left, char32_t right) {
    const auto [known, isNew] = kernings_.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) {
        // The non-joiner keeps the pair from being measured as a ligature, which the atlas never draws.
        const char32_t pair[] = {left, U'\u200C', right};
        // If "HH" is 1.4 em wide, the pair between stems 2.5 and each letter advances 0.6, the
        // kerning is 2.5 - 1.4 - 1.2 = -0.1.
        known->second = widthBetweenStems({pair, 3}) - widthBetweenStems({}) - advance(left) - advance(right);
    }
    return known->second;
}

GlyphPicture Typeface::draw(char32_t letter, int emPixels, int phase) {
    const int scale = emPixels <= kLargestOversampledEm ? kPhases : 1;
    // The phase in enlarged pixels. At a scale of 1 it comes to 0 for any phase below `kPhases`,
    // so large glyphs sit on whole pixels.
    const int shift = phase * scale / kPhases;
    TTF_SetFontSize(pen_.get(), emPixels * scale);
    glm::ivec2 low{}, high{};
    TTF_GlyphMetrics32(pen_.get(), letter, &low.x, &high.x, &low.y, &high.y, nullptr);
    const Surface ink(TTF_RenderGlyph32_Blended(pen_.get(), letter, {255, 255, 255, 255}));
    if (!ink || high.x <= low.x || high.y <= low.y) return {};

    // Rounded outwards to keep partly covered pixels. At a scale of 3 with a shift of 1, ink from
    // 4 to 20 covers pixels 1 to 7.
    const glm::ivec2 first = glm::floor(glm::vec2(low.x + shift, low.y) / static_cast<float>(scale));
    const glm::ivec2 last = glm::ceil(glm::vec2(high.x + shift, high.y) / static_cast<float>(scale));
    // Where the pen's origin lies in the surface, further right if the ink starts left of it.
    // Taking off the shift moves the samples left, and so the ink right.
    const glm::ivec2 pen{std::max(0, -low.x) - shift, std::max(TTF_FontAscent(pen_.get()), high.y)};
    GlyphPicture picture{.size = last - first, .corner = {first.x, last.y}};
    // With y up, this goes from the top row down, the order in which the atlas uploads them.
    for (int y = last.y; y > first.y; --y) {
        for (int x = first.x; x < last.x; ++x) {
            picture.coverage.push_back(meanAlpha(*ink, {pen.x + x * scale, pen.y - y * scale}, scale));
        }
    }
    return picture;
}

}  // namespace cricket::platform
