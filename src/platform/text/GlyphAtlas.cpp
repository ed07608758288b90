/*
 * Draws a glyph the first time it is asked for, packs it into one square texture and remembers
 * where it went. Glyphs stand side by side on shelves, each as tall as its tallest glyph. No glyph
 * is freed singly: once the shelves reach three quarters of the height, all are forgotten and
 * packing starts again at the first row.
 */
#include "platform/text/GlyphAtlas.h"

#include <algorithm>
#include <vector>

#include "platform/gl/Textures.h"
#include "platform/text/Typeface.h"

namespace cricket::platform {
namespace {

constexpr int kSide = 2048;
constexpr int kCrowdedRow = kSide * 3 / 4;

/// A clear border keeps a turned or scaled glyph from picking up its neighbours.
GlyphPicture withBorder(const GlyphPicture& glyph) {
    // A 10 by 12 glyph becomes 12 by 14, and its top left corner moves one pixel left and up, so
    // the ink stays where it was.
    GlyphPicture framed{.size = glyph.size + 2, .corner = glyph.corner + glm::ivec2(-1, 1)};
    framed.coverage.resize(framed.size.x * framed.size.y);
    for (int row = 0; row < glyph.size.y; ++row) {
        std::copy_n(&glyph.coverage[row * glyph.size.x], glyph.size.x, &framed.coverage[(row + 1) * framed.size.x + 1]);
    }
    return framed;
}

}  // namespace

GlyphAtlas::GlyphAtlas() {
    glBindTexture(GL_TEXTURE_2D, texture());
    const std::vector<std::uint8_t> blank(kSide * kSide);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSide, kSide, 0, GL_RED, GL_UNSIGNED_BYTE, blank.data());
    setSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
}

const Glyph& GlyphAtlas::glyph(Typeface& typeface, char32_t letter, int emPixels, int phase) {
    const std::uint64_t key = std::uint64_t{letter} << 32 | (emPixels * Typeface::kPhases + phase);
    const auto [known, isNew] = glyphs_[&typeface].try_emplace(key);
    if (isNew) known->second = add(typeface, letter, emPixels, phase);
    return known->second;
}

Glyph GlyphAtlas::add(Typeface& typeface, char32_t letter, int emPixels, int phase) {
    const GlyphPicture bare = typeface.draw(letter, emPixels, phase);
    // The blank is remembered too, so a space is drawn only once.
    if (bare.coverage.empty()) return {};
    const auto [size, corner, coverage] = withBorder(bare);
    if (cursor_.x + size.x > kSide) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
    if (cursor_.y + size.y > kSide) return {};

    glBindTexture(GL_TEXTURE_2D, texture());
    // Rows are packed byte to byte; the default alignment of 4 would skew any width that isn't a
    // multiple of four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, cursor_.x, cursor_.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE, coverage.data());
    const Glyph glyph{.low = {corner.x, corner.y - size.y},
                      .high = {corner.x + size.x, corner.y},
                      .uvLow = glm::vec2(cursor_.x, cursor_.y + size.y) / float{kSide},
                      .uvHigh = glm::vec2(cursor_.x + size.x, cursor_.y) / float{kSide}};
    cursor_.x += size.x;
    shelfHeight_ = std::max(shelfHeight_, size.y);
    return glyph;
}

// The old pixels stay in the texture. Each new glyph covers its whole rectangle, border included,
// so none show through.
void GlyphAtlas::emptyIfCrowded() {
    if (cursor_.y + shelfHeight_ < kCrowdedRow) return;
    glyphs_.clear();
    cursor_ = {};
    shelfHeight_ = 0;
}

}  // namespace cricket::platform
