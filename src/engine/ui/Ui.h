#pragma once

#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace cricket {

/// Routes the pointer and shortcut keys to the widgets of the active canvases, in the input part of a step.
class Ui {
public:
    /// Bottom first, fitted to the screen.
    std::vector<Canvas*> canvases() const;

    /// The topmost shown widget that blocks the pointer at a point in screen pixels, or null.
    Widget* widgetAt(Vec2 screenPoint) const;
    /// Whether the mouse or first touch belongs to the interface: it is over a blocking widget, or was pressed on one,
    /// even if that press has just hidden it.
    bool pointerOverInterface() const;

    /// Whether a button was clicked in this step, by pointer or key.
    bool buttonClicked() const { return buttonClicked_; }

    /// Those that a person could press now: shown, enabled, on the screen and not covered. Topmost first.
    std::vector<Button*> pressableButtons() const;
    Button* pressableButton(std::string_view name) const;
    /// The first shown widget of that name, or null.
    Widget* findShown(std::string_view name) const;

    void dispatch(const Input& input);
    /// Lets go of every control without clicking it.
    void cancelGestures();

private:
    /// One finger, or the mouse, from press to release.
    struct Gesture {
        int pointer;
        Handle<Widget> control;
        Vec2 start;
        Vec2 last;
    };

    static Widget* controlOf(Widget* widget);
    bool reachable(Button& button) const;
    void press(int pointer, Vec2 point);
    void drag(int pointer, Vec2 point);
    void release(int pointer, Vec2 point);
    void pressShortcuts(const Input& input);
    void turnWheel(const Input& input);

    std::vector<Gesture> gestures_;
    bool pressedOnInterface_ = false;
    bool buttonClicked_ = false;
};

Ui& ui();

}  // namespace cricket
