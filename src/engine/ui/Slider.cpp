/*
 * Turns a pointer position into a value from 0 to 1 and moves the anchors of the fill and knob to
 * match.
 */
#include "engine/ui/Slider.h"

namespace cricket {

Slider::Slider(Placement placement, std::string name) : Widget(placement) {
    this->name = std::move(name);
    blocksPointer = true;
}

void Slider::setValue(float value) {
    value_ = clamp01(value);
    // Until setParts supplies the widgets only the number is kept; setParts then applies it.
    if (!fill_) return;
    fill_->placement.anchorMax.x = value_;
    knob_->placement.anchorMin.x = knob_->placement.anchorMax.x = value_;
}

void Slider::setParts(Widget& fill, Widget& knob) {
    fill_ = &fill;
    knob_ = &knob;
    setValue(value_);
}

void Slider::pointerDown(Vec2 point) {
    const float before = value_;
    setValue(progressBetween(rect().min.x, rect().max.x, fromScreen(point).x));
    if (value_ != before && onChanged) onChanged(value_);
}

}  // namespace cricket
