#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widget.h"

namespace cricket {

/// What is laid out for this size fits every screen from 4:3 to the widest phone: a canvas grows wider or taller than
/// it, never smaller. A screen 720 pixels high always draws a unit as a pixel, so that what is sized for a thumb at
/// 720p stays that size on a squarer screen, which gets a narrower canvas instead.
inline constexpr Vec2 kCanvasLeast{960, 720};

/// Screen pixels to a canvas unit.
float canvasScale(Vec2 screenSize);
/// Makes a widget without a parent cover the screen, in canvas units.
void fitToScreen(Widget& root, Vec2 screenSize);

/// Holds a tree of widgets over the whole screen. Canvases are drawn by order, then by age.
class Canvas : public Component {
public:
    explicit Canvas(int order = 0);

    int order() const { return order_; }
    Widget& root() { return root_; }
    const Widget& root() const { return root_; }

    void fitTo(Vec2 screenSize) { fitToScreen(root_, screenSize); }

private:
    int order_;
    Widget root_;
};

}  // namespace cricket
