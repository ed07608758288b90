/*
 * Walks the widget tree of each canvas, then the overlay, and gathers everything in one batch that
 * is drawn at the end. The context goes down the tree by value: a widget adds its transform,
 * alpha, button state and clip to its own copy, so they reach its children but not its siblings.
 */
#include "platform/ui/UiRenderer.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "platform/ui/WidgetDrawing.h"

namespace cricket::platform {
namespace {

constexpr float kPressedScale = 0.95F;
constexpr float kPressedBrightness = 0.8F;
constexpr float kDisabledAlpha = 0.55F;

void showStateOf(const Button& button, WidgetContext& context) {
    if (!button.interactable()) {
        context.alpha *= kDisabledAlpha;
        context.grey = true;
    } else if (button.pressed()) {
        // The offset keeps the centre still: at 100, 100 * 0.95 + 100 * 0.05 is 100 again.
        const Vec2 centre = button.rect().centre();
        context.toScreen =
            context.toScreen * Affine2{{kPressedScale, 0}, {0, kPressedScale}, centre * (1 - kPressedScale)};
        context.brightness *= kPressedBrightness;
    }
}

void clipTo(Rect rect, WidgetContext& context) {
    // Only the positions are used. For a turned widget the clip becomes the upright box around it.
    const UiQuad corners = context.quad(rect, {}, {});
    Vec2 low = corners[0].position;
    Vec2 high = low;
    for (const UiVertex& corner : corners) {
        low = glm::min(low, corner.position);
        high = glm::max(high, corner.position);
    }
    const glm::ivec2 outerLow{context.clip.x, context.clip.y};
    const glm::ivec2 outerHigh{context.clip.z, context.clip.w};
    // Clamping to the outer clip lets a nested one only shrink it.
    context.clip = {glm::clamp(glm::ivec2(glm::round(low)), outerLow, outerHigh),
                    glm::clamp(glm::ivec2(glm::round(high)), outerLow, outerHigh)};
}

}  // namespace

void UiRenderer::draw(Vec2 screenSize, const Widget* overlay) {
    // Quads hold places in the atlas until the flush, so it can be emptied only before the first
    // one is added.
    atlas_.emptyIfCrowded();
    const WidgetContext screen{.canvasScale = canvasScale(screenSize), .clip = {Vec2{0}, screenSize}};
    for (Canvas* canvas : ui().canvases()) {
        canvas->fitTo(screenSize);
        drawTree(canvas->root(), screen);
    }
    if (overlay) drawTree(*overlay, screen);
    batch_.flush(screenSize);
}

void UiRenderer::drawTree(const Widget& widget, WidgetContext context) {
    // A scale of zero must stop here, as `snapped` divides by it.
    if (!widget.visible() || widget.alpha <= 0 || widget.scale.x == 0 || widget.scale.y == 0) return;
    context.toScreen = context.toScreen * widget.toParent();
    context.alpha *= std::min(widget.alpha, 1.F);
    if (const auto* button = dynamic_cast<const Button*>(&widget)) showStateOf(*button, context);
    drawWidget(widget, context);
    // Comes after the widget's own drawing, so only its children are clipped.
    if (widget.clipsChildren) clipTo(widget.rect(), context);
    for (const auto& child : widget.children()) drawTree(*child, context);
}

void UiRenderer::drawWidget(const Widget& widget, const WidgetContext& context) {
    // Labels skip the size check below, so one without a size still reaches `drawLabel`.
    if (const auto* label = dynamic_cast<const Label*>(&widget))
        return drawLabel(*label, context, fonts_, atlas_, batch_);
    const Vec2 size = widget.size();
    if (size.x <= 0 || size.y <= 0) return;
    if (const auto* panel = dynamic_cast<const Panel*>(&widget)) drawPanel(*panel, context, batch_);
    if (const auto* image = dynamic_cast<const Image*>(&widget)) drawImage(*image, context, textures_, batch_);
}

}  // namespace cricket::platform
