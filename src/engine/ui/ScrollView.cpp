/*
 * Slides a content widget inside a clipping view. Drags and length changes both end in scrollTo,
 * which keeps the offset in range and moves the content.
 */
#include "engine/ui/ScrollView.h"

namespace cricket {

ScrollView::ScrollView(Placement placement, Axis axis)
    : Widget(placement), axis_(axis), content_(&add(axis == Axis::Vertical ? alongTop(0) : alongLeft(0))) {
    blocksPointer = true;
    clipsChildren = true;
}

void ScrollView::setContentLength(float length) {
    (axis_ == Axis::Vertical ? content_->placement.size.y : content_->placement.size.x) = length;
    scrollTo(offset_);
}

void ScrollView::scrollTo(float offset) {
    // Content of 500 in a view of 300 scrolls from 0 to 200; content that fits stays at 0.
    const Vec2 hidden = glm::max(content_->size() - size(), Vec2{0});
    const bool vertical = axis_ == Axis::Vertical;
    offset_ = std::clamp(offset, 0.F, vertical ? hidden.y : hidden.x);
    content_->setPosition(vertical ? Vec2{0, offset_} : Vec2{-offset_, 0});
}

void ScrollView::pointerDragged(Vec2 point, Vec2 delta) {
    // Converting both points leaves the movement in the view's own units, whatever its scale or
    // rotation.
    const Vec2 moved = fromScreen(point) - fromScreen(point - delta);
    scrollTo(offset_ + (axis_ == Axis::Vertical ? moved.y : -moved.x));
}

}  // namespace cricket
