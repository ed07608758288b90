#pragma once

#include <functional>

#include "engine/ui/Widget.h"

namespace cricket {

/// A value from 0 at its left edge to 1 at its right.
class Slider : public Widget {
public:
    Slider(Placement placement, std::string name);

    /// Only for changes that the user makes.
    std::function<void(float)> onChanged;

    float value() const { return value_; }
    void setValue(float value);
    /// Two of its descendants: `fill` is stretched from the left to the value and `knob` is centred on it.
    void setParts(Widget& fill, Widget& knob);

private:
    bool wantsPointer() const override { return true; }
    void pointerDown(Vec2 point) override;
    void pointerDragged(Vec2 point, Vec2 /*delta*/) override { pointerDown(point); }

    float value_ = 0;
    Widget* fill_ = nullptr;
    Widget* knob_ = nullptr;
};

}  // namespace cricket
