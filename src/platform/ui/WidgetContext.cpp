/*
 * Turns what a widget has inherited, its transform, alpha and colour changes, into the snapped
 * rectangles, premultiplied colours and quads that the drawing functions use.
 */
#include "platform/ui/WidgetContext.h"

#include "platform/gl/Colours.h"

namespace cricket::platform {

float WidgetContext::rasterScale() const {
    constexpr float kStepsPerDoubling = 2;
    constexpr float kSmallest = 0.25F;
    const Vec2 scale = pixelsPerUnit() / canvasScale;
    const float doublings = std::log2(std::max({scale.x, scale.y, kSmallest}));
    // A widget popped to 1.1 is 0.14 doublings up, which rounds to none; 1.3 is 0.38 and becomes
    // half a doubling, 1.41.
    return canvasScale * std::exp2(std::round(doublings * kStepsPerDoubling) / kStepsPerDoubling);
}

Rect WidgetContext::snapped(Rect rect) const {
    if (!upright()) return rect;
    const Vec2 scale{toScreen.xAxis.x, toScreen.yAxis.y};
    const auto snap = [&](Vec2 point) { return (glm::floor(toScreen.apply(point) + 0.5F) - toScreen.origin) / scale; };
    const Vec2 low = snap(rect.min);
    // A thin line keeps at least one pixel: edges at 10.3 and 10.4 both go to 10, so the upper one
    // becomes 11.
    return {low, glm::max(snap(rect.max), low + 1.F / glm::abs(scale))};
}

Vec4 WidgetContext::colourOf(Color color) const {
    // The weights add up to 1, so white stays white.
    constexpr Vec3 kLuminance{0.3F, 0.55F, 0.15F};
    const Vec3 shown = grey ? Vec3{glm::dot(toVec3(color), kLuminance)} : toVec3(color);
    return Vec4{shown * brightness, 1} * (clamp01(color.a) * alpha);
}

UiQuad WidgetContext::quad(Rect rect, Rect uv, Vec4 colour) const {
    return {{{toScreen.apply(rect.min), uv.min, colour},
             {toScreen.apply({rect.max.x, rect.min.y}), {uv.max.x, uv.min.y}, colour},
             {toScreen.apply(rect.max), uv.max, colour},
             {toScreen.apply({rect.min.x, rect.max.y}), {uv.min.x, uv.max.y}, colour}}};
}

}  // namespace cricket::platform
