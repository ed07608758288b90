/*
 * Draws a panel as a single quad. A plain upright rectangle is flat colour; one that is turned,
 * slanted, rounded, bordered or shadowed gets a margin around it, and its vertices carry the
 * outline and the distance from the centre, in pixels, to the shader.
 */
#include "platform/ui/WidgetDrawing.h"

namespace cricket::platform {
namespace {

constexpr float kShadowAlpha = 0.6F;
/// The shader drops the shadow by 0.3 of its spread.
constexpr float kShadowReach = 1.3F;
constexpr Vec2 kCorners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

unsigned featuresOf(const PanelStyle& style, const WidgetContext& context) {
    if (style.shadow > 0) return UiShape | UiShadow;
    const bool plain = style.cornerRadius <= 0 && style.slant == 0 && style.borderWidth <= 0 && context.upright();
    return plain ? 0U : UiShape;
}

/// `place` runs from -1 to 1 across the panel, and beyond for the margin around it.
Vec4 fillAt(Vec2 place, const PanelStyle& style, const WidgetContext& context) {
    // `place.y` falls towards the bottom, so the sign is turned to put `fill` at the top. In the
    // margin, at 1.1 say, `mix` runs on past the end colour, which leaves the exact colours at the
    // panel's edges.
    const float along = style.gradient == Axis::Horizontal ? place.x : -place.y;
    return glm::mix(context.colourOf(style.fill), context.colourOf(style.fillEnd.value_or(style.fill)),
                    (along + 1) / 2);
}

}  // namespace

void drawPanel(const Panel& panel, const WidgetContext& context, UiBatch& batch) {
    const PanelStyle& style = panel.style;
    const unsigned features = featuresOf(style, context);
    // A shape may have a border or a shadow to show even when its fill is clear.
    if (features == 0 && style.fill.a <= 0 && !style.fillEnd) return;

    const Rect rect = context.snapped(panel.rect());
    const Vec2 half = rect.size() / 2.F;
    const Vec2 scale = context.pixelsPerUnit();
    const float pixels = std::min(scale.x, scale.y);
    const Vec2 halfPixels = half * scale;
    // A radius of more than half the shorter side is cut down to that, which gives round ends.
    const Vec4 outline{halfPixels, std::min({style.cornerRadius * pixels, halfPixels.x, halfPixels.y}),
                       style.borderWidth * pixels};
    // Room for the smoothed edge and the shadow.
    const Vec2 margin = features == 0 ? Vec2{0} : 1.F / scale + style.shadow * kShadowReach;

    UiQuad quad;
    for (std::size_t corner = 0; corner < quad.size(); ++corner) {
        const Vec2 offset = kCorners[corner] * (half + margin);
        // Only the position is slanted: at 0.2, a corner 50 units up moves 10 to the right, while
        // `uv` stays that of the straight shape.
        quad[corner] = {.position = context.toScreen.apply(rect.centre() + offset + Vec2{style.slant * offset.y, 0}),
                        .uv = offset * scale,
                        .colour = fillAt(offset / half, style, context),
                        .outline = outline,
                        .borderColour = context.colourOf(style.border),
                        .shadowSpread = style.shadow * pixels,
                        .shadowAlpha = kShadowAlpha * context.alpha};
    }
    batch.add(context.brush(features), {&quad, 1});
}

}  // namespace cricket::platform
