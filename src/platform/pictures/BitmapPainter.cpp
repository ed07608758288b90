/*
 * Paints drawings, pictures and lines of text into bitmaps. Drawings and pictures are decoded at
 * the size asked for, and a failure still gives a bitmap of that size. Text is laid out, drawn
 * letter by letter and stamped into a bitmap cropped to its ink.
 */
#include "platform/pictures/BitmapPainter.h"

#include <climits>

#include <glm/common.hpp>

#include "engine/core/Log.h"
#include "platform/pictures/PictureFiles.h"
#include "platform/text/Fonts.h"
#include "platform/text/TextLayout.h"

namespace cricket::platform {
namespace {

void stamp(Bitmap& bitmap, const GlyphPicture& glyph, glm::ivec2 topLeft, Color color) {
    auto coverage = glyph.coverage.begin();
    for (int y = topLeft.y; y < topLeft.y + glyph.size.y; ++y) {
        for (int x = topLeft.x; x < topLeft.x + glyph.size.x; ++x) {
            const float alpha = color.a * static_cast<float>(*coverage++) / 255;
            // Where the boxes of two letters overlap, the stronger alpha wins, so the empty corner
            // of one can't rub out the other.
            bitmap.set(x, y, color.withAlpha(std::max(alpha, bitmap.get(x, y).a)));
        }
    }
}

}  // namespace

Bitmap BitmapPainter::svg(const std::string& document, int width, int height) {
    if (auto bitmap = decodePicture(document, glm::ivec2{width, height})) return std::move(*bitmap);
    logWarning("A drawing could not be read: {:.60}", document);
    return {width, height};
}

Bitmap BitmapPainter::picture(const std::string& path, int width, int height) {
    Bitmap bitmap = loadPicture(path, glm::ivec2{width, height});
    if (bitmap.rgba.empty()) return {width, height};
    return bitmap;
}

Bitmap BitmapPainter::text(const std::string& line, Font font, int pixelSize, Color color) {
    const TextStyle style{.font = font, .size = static_cast<float>(pixelSize)};
    std::vector<GlyphPicture> glyphs;
    // The box starts inside out, so that the first glyph sets all four sides.
    glm::ivec2 low{INT_MAX};
    glm::ivec2 high{INT_MIN};
    for (const PlacedLetter& letter : layOutText(line, style, {}, fonts_).letters) {
        GlyphPicture glyph = fonts_[font].draw(letter.code, pixelSize, 0);
        if (glyph.coverage.empty()) continue;
        glyph.corner += glm::ivec2(glm::round(letter.pen));
        // Here y points up and the corner is the top left: a glyph of 8x12 with its corner at (10,
        // 30) spans x from 10 to 18 and y from 18 to 30.
        low = glm::min(low, {glyph.corner.x, glyph.corner.y - glyph.size.y});
        high = glm::max(high, {glyph.corner.x + glyph.size.x, glyph.corner.y});
        glyphs.push_back(std::move(glyph));
    }
    if (glyphs.empty()) return {1, 1};

    Bitmap bitmap(high.x - low.x, high.y - low.y, color.withAlpha(0));
    // Bitmap rows run downwards from high.y: if that is 30, a glyph whose corner is at 24 starts
    // in row 6.
    for (const GlyphPicture& glyph : glyphs)
        stamp(bitmap, glyph, {glyph.corner.x - low.x, high.y - glyph.corner.y}, color);
    return bitmap;
}

}  // namespace cricket::platform
