/*
 * Scales a root widget evenly and sizes it in canvas units to cover the screen.
 */
#include "engine/ui/Canvas.h"

#include "engine/Device.h"

namespace cricket {

float canvasScale(Vec2 screenSize) {
    const Vec2 ratio = glm::max(screenSize, Vec2{1}) / kCanvasLeast;
    // The smaller ratio wins: 1280x720 gives 1.33 and 1, so 1.
    return std::min(ratio.x, ratio.y);
}

Canvas::Canvas(int order) : order_(order) {
    fitTo(device().screenSize());
}

void fitToScreen(Widget& root, Vec2 screenSize) {
    root.scale = Vec2{canvasScale(screenSize)};
    root.placement = pinned(anchor::kBottomLeft, Vec2{0}, screenSize / root.scale);
}

}  // namespace cricket
