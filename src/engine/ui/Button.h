#pragma once

#include <optional>

#include "engine/input/Input.h"
#include "engine/ui/Widget.h"

namespace cricket {

/// A control whose children are its face. Renderers draw it a little smaller and darker while it is pressed, and
/// grey and faint while it is disabled.
class Button : public Widget {
public:
    Button(Placement placement, std::string name);

    /// When the pointer is lifted over it.
    Action onClick;
    /// For controls that are timed or held.
    Action onPress;
    Action onRelease;
    /// Presses and clicks it, if a pointer could reach it.
    std::optional<Key> shortcut;

    bool pressed() const { return pressed_; }

private:
    friend class Ui;

    bool wantsPointer() const override { return true; }
    void pointerDown(Vec2 point) override;
    void pointerUp(bool completed) override;

    bool pressed_ = false;
};

}  // namespace cricket
