/*
 * Lays out a label's text and adds one glyph quad for each letter, after a shadow copy of them all
 * if the style has one. `Typesetter` settles once for the label how large its glyphs are and
 * whether letters can sit on the pixel grid, then fetches each glyph from the atlas and places it.
 */
#include "platform/text/Fonts.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/WidgetDrawing.h"

namespace cricket::platform {
namespace {

constexpr float kShadowDropEms = 0.05F;
// In the label's units, not in ems.
constexpr float kLongestShadowDrop = 4;
/// Letters this small are placed to a part of a pixel; larger ones to the nearest.
constexpr int kLargestPhasedEm = 48;

/// Turns placed letters into quads, one texel to a pixel wherever the label is upright and unscaled.
class Typesetter {
public:
    Typesetter(const WidgetContext& context, float size, Fonts& fonts, GlyphAtlas& atlas)
        : context_(context), fonts_(fonts), atlas_(atlas) {
        const float wanted = size * context.rasterScale();
        emPixels_ = std::clamp(static_cast<int>(std::lround(wanted)), 1, GlyphAtlas::kLargestEmPixels);
        const Vec2 scale{context.toScreen.xAxis.x, context.toScreen.yAxis.y};
        const bool unscaled = glm::distance(scale, Vec2{context.rasterScale()}) < 1e-3F;
        // Labels that are turned, mirrored, between two steps of the raster scale or too large for
        // the atlas stay off the grid, and their glyphs are stretched to size.
        onGrid_ = context.upright() && unscaled && wanted <= GlyphAtlas::kLargestEmPixels;
        // At size 21 and a raster scale of 1.5, 31.5 pixels round to 32. On the grid a texel is 1
        // / 1.5 units; off it 21 / 32, which makes up for the rounding.
        unitsPerTexel_ = onGrid_ ? 1 / context.rasterScale() : size / static_cast<float>(emPixels_);
    }

    UiQuad set(const PlacedLetter& letter, Vec2 offset, Color color) {
        Vec2 pen = letter.pen + offset;
        const int phase = onGrid_ ? moveOntoGrid(pen) : 0;
        const Glyph& glyph = atlas_.glyph(fonts_[letter.font], letter.code, emPixels_, phase);
        return context_.quad({pen + glyph.low * unitsPerTexel_, pen + glyph.high * unitsPerTexel_},
                             {glyph.uvLow, glyph.uvHigh}, context_.colourOf(color));
    }

private:
    /// Returns the phase that makes up for the move.
    int moveOntoGrid(Vec2& pen) const {
        const Vec2 exact = context_.toScreen.apply(pen);
        const float phases = emPixels_ <= kLargestPhasedEm ? Typeface::kPhases : 1;
        const float inPhases = std::round(exact.x * phases);
        // At 10.4 pixels, 31.2 thirds round to 31: pixel 10 and phase 1. `floor` keeps the phase
        // from going negative: -0.4 gives pixel -1 and phase 2.
        const Vec2 pixel{std::floor(inPhases / phases), std::round(exact.y)};
        pen += (pixel - exact) * unitsPerTexel_;
        return static_cast<int>(inPhases - pixel.x * phases);
    }

    const WidgetContext& context_;
    Fonts& fonts_;
    GlyphAtlas& atlas_;
    int emPixels_;
    bool onGrid_;
    float unitsPerTexel_;
};

}  // namespace

void drawLabel(const Label& label, const WidgetContext& context, Fonts& fonts, GlyphAtlas& atlas, UiBatch& batch) {
    const TextStyle& style = label.style;
    if (label.text().empty() || style.color.a <= 0) return;
    const auto [size, letters] = layOutText(label.text(), style, label.rect(), fonts);
    Typesetter typesetter(context, size, fonts, atlas);

    std::vector<UiQuad> quads;
    quads.reserve(2 * letters.size());
    if (style.shadow.a > 0) {
        // Downwards, as y points up: size 10 drops by 1 unit, 40 by 2 and 100 by 4.
        const Vec2 drop{0, -std::clamp(size * kShadowDropEms, 1.F, kLongestShadowDrop)};
        const Color shadow = style.shadow.withAlpha(style.shadow.a * style.color.a);
        // All the shadows go in before the first letter, so none falls on a neighbour.
        for (const PlacedLetter& letter : letters) quads.push_back(typesetter.set(letter, drop, shadow));
    }
    for (const PlacedLetter& letter : letters) quads.push_back(typesetter.set(letter, Vec2{0}, letter.color));
    batch.add(context.brush(UiGlyph, atlas.texture()), quads);
}

}  // namespace cricket::platform
