/*
 * Lays out the widget tree and maps points between a widget's own space and the screen. Sizes and
 * transforms are worked out up the parent chain on each call and not stored, so a change to a
 * parent takes effect at once.
 */
#include "engine/ui/Widget.h"

#include <limits>

namespace cricket {

Affine2 Affine2::operator*(const Affine2& inner) const {
    const auto turned = [this](Vec2 axis) { return xAxis * axis.x + yAxis * axis.y; };
    // Axes are directions, so they are only turned and scaled; the origin is a point and is moved
    // as well.
    return {turned(inner.xAxis), turned(inner.yAxis), apply(inner.origin)};
}

void Widget::adopt(std::unique_ptr<Widget> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
}

Widget* Widget::find(std::string_view wanted) {
    if (name == wanted) return this;
    for (const auto& child : children_) {
        if (Widget* found = child->find(wanted)) return found;
    }
    return nullptr;
}

void Widget::bringToFront() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Widget>::get);
    // Raising A in A, B, C gives B, C, A, so the others keep their order.
    std::rotate(self, self + 1, siblings.end());
}

Vec2 Widget::size() const {
    const Vec2 span = placement.anchorMax - placement.anchorMin;
    // With anchors 0 and 1, a parent 300 wide and a size of -20 give 280.
    return parent_ && span != Vec2{0} ? parent_->size() * span + placement.size : placement.size;
}

Rect Widget::rect() const {
    const Vec2 extent = size();
    return {-placement.pivot * extent, (1.F - placement.pivot) * extent};
}

Affine2 Widget::toParent() const {
    const Rect outer = parent_ ? parent_->rect() : Rect{};
    const Vec2 anchorPoint = glm::mix(placement.anchorMin, placement.anchorMax, placement.pivot);
    const Vec2 along = rotation == 0 ? Vec2{1, 0} : Vec2{cosDeg(rotation), sinDeg(rotation)};
    return {along * scale.x, Vec2{-along.y, along.x} * scale.y,
            outer.min + outer.size() * anchorPoint + placement.position};
}

Affine2 Widget::toScreen() const {
    return parent_ ? parent_->toScreen() * toParent() : toParent();
}

Rect Widget::screenRect() const {
    const Affine2 space = toScreen();
    const Rect own = rect();
    // Starts from a real corner, not from zero, which could stretch the bounds. Rotation can make
    // any corner the outermost, so all four are taken in.
    Rect bounds{space.apply(own.min), space.apply(own.min)};
    for (const Vec2 corner : {own.max, Vec2{own.min.x, own.max.y}, Vec2{own.max.x, own.min.y}}) {
        bounds = {glm::min(bounds.min, space.apply(corner)), glm::max(bounds.max, space.apply(corner))};
    }
    return bounds;
}

Vec2 Widget::fromScreen(Vec2 screenPoint) const {
    const Affine2 space = toScreen();
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const float area = cross(space.xAxis, space.yAxis);
    if (area == 0) return Vec2{std::numeric_limits<float>::max()};
    const Vec2 offset = screenPoint - space.origin;
    // Solves offset = xAxis * x + yAxis * y by Cramer's rule, which needs the area to be nonzero.
    return Vec2{cross(offset, space.yAxis), cross(space.xAxis, offset)} / area;
}

}  // namespace cricket
