#pragma once

#include <bitset>
#include <span>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace cricket {

/// `Escape` is also the phone's back key.
enum class Key {
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Up,
    Down,
    Left,
    Right,
    Space,
    Enter,
    Escape,
    Count
};

// What a platform reports. Positions are screen pixels from the bottom left corner.
enum class PointerAction { Down, Move, Up };

struct KeyEvent {
    Key key;
    bool down;
};
/// The primary button.
struct MouseEvent {
    PointerAction action;
    Vec2 position;
};
struct TouchEvent {
    int finger;
    PointerAction action;
    Vec2 position;
};
/// Positive turns the wheel away from the user.
struct WheelEvent {
    float notches;
};
struct FocusEvent {
    bool focused;
};
using InputEvent = std::variant<KeyEvent, MouseEvent, TouchEvent, WheelEvent, FocusEvent>;

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int finger;
    TouchPhase phase;
    Vec2 position;
    /// Since the last step.
    Vec2 delta{0};
};

/// The keys, mouse and touches as they are in this step. "Pressed" and "released" hold for one step only. The first
/// touch is also the mouse. Losing the focus releases everything.
class Input {
public:
    bool keyPressed(Key key) const { return pressed_[index(key)]; }
    bool keyHeld(Key key) const { return held_[index(key)]; }
    bool keyReleased(Key key) const { return released_[index(key)]; }
    /// -1, 0 or 1 on each axis; right and up are positive.
    Vec2 heldArrows() const {
        return {keyHeld(Key::Right) - keyHeld(Key::Left), keyHeld(Key::Up) - keyHeld(Key::Down)};
    }
    bool anyKeyPressed() const { return pressed_.any(); }

    bool mousePressed() const { return mousePressed_; }
    bool mouseHeld() const { return mouseHeld_; }
    bool mouseReleased() const { return mouseReleased_; }
    Vec2 mousePosition() const { return mousePosition_; }
    float wheel() const { return wheel_; }

    /// Whether the first touch is standing in for the mouse.
    bool mouseIsTouch() const { return mouseFinger_ >= 0; }

    /// Oldest first. Every touch is seen to begin and, in a later step, to end.
    std::span<const Touch> touches() const { return touches_; }

    void beginStep();
    /// False, and nothing changes, for an event that would hide a press or release of this same step: it belongs to
    /// the next one.
    bool accept(const InputEvent& event);

private:
    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;
    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }

    bool apply(const KeyEvent& event);
    bool apply(const MouseEvent& event);
    bool apply(const TouchEvent& event);
    bool apply(const WheelEvent& event);
    bool apply(const FocusEvent& event);

    Keys pressed_;
    Keys held_;
    Keys released_;
    bool mousePressed_ = false;
    bool mouseHeld_ = false;
    bool mouseReleased_ = false;
    Vec2 mousePosition_{0};
    float wheel_ = 0;
    std::vector<Touch> touches_;
    int mouseFinger_ = -1;
};

const Input& input();

}  // namespace cricket
