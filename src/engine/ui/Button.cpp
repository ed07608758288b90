#include "engine/ui/Button.h"

namespace cricket {

namespace {

/// On a copy: the action may replace itself, or destroy its button.
void fire(const Action& action) {
    if (const Action copy = action) copy();
}

}  // namespace

Button::Button(Placement placement, std::string name) : Widget(placement) {
    this->name = std::move(name);
    blocksPointer = true;
}

void Button::pointerDown(Vec2 /*point*/) {
    pressed_ = true;
    fire(onPress);
}

void Button::pointerUp(bool completed) {
    pressed_ = false;
    const Handle<Button> self{this};
    fire(onRelease);
    if (self && completed) fire(onClick);
}

}  // namespace cricket
