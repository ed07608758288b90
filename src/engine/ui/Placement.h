#pragma once

#include "engine/core/Math.h"

namespace cricket {

/// Points of a rectangle, in fractions from its bottom left corner.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5F, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5F};
inline constexpr Vec2 kCentre{0.5F, 0.5F};
inline constexpr Vec2 kRight{1, 0.5F};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5F, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace anchor

/// Where a widget sits in its parent, in canvas units with y upward. The two anchors mark out a part of the parent;
/// the widget is that much plus `size`, with its pivot `position` away from the same point of that part.
struct Placement {
    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
    /// What it turns and scales about.
    Vec2 pivot = anchor::kCentre;
    Vec2 position{0};
    Vec2 size{0};
};

/// Pins a point of the widget to the same point of its parent: `pinned(anchor::kTopRight, {-16, -16}, {64, 64})`.
constexpr Placement pinned(Vec2 point, Vec2 offset, Vec2 size) {
    return {point, point, point, offset, size};
}

/// Puts the widget's centre at an offset from a point of its parent.
constexpr Placement centred(Vec2 offset, Vec2 size, Vec2 from = anchor::kCentre) {
    return {from, from, anchor::kCentre, offset, size};
}

/// Fills the parent but for the margins.
constexpr Placement stretched(float left, float top, float right, float bottom) {
    return {.position = {(left - right) / 2, (bottom - top) / 2}, .size = {-left - right, -top - bottom}};
}
constexpr Placement stretched(float margin = 0) {
    return stretched(margin, margin, margin, margin);
}

/// The parent's whole width but for `sideMargin`, `gap` below its top or above its bottom.
constexpr Placement alongTop(float height, float gap = 0, float sideMargin = 0) {
    return {anchor::kTopLeft, anchor::kTopRight, anchor::kTop, {0, -gap}, {-2 * sideMargin, height}};
}
constexpr Placement alongBottom(float height, float gap = 0, float sideMargin = 0) {
    return {anchor::kBottomLeft, anchor::kBottomRight, anchor::kBottom, {0, gap}, {-2 * sideMargin, height}};
}

/// The parent's whole height, `gap` in from its left or right edge.
constexpr Placement alongLeft(float width, float gap = 0) {
    return {anchor::kBottomLeft, anchor::kTopLeft, anchor::kLeft, {gap, 0}, {width, 0}};
}
constexpr Placement alongRight(float width, float gap = 0) {
    return {anchor::kBottomRight, anchor::kTopRight, anchor::kRight, {-gap, 0}, {width, 0}};
}

}  // namespace cricket
