#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "autoplay/player/PlayerOptions.h"
#include "engine/input/Input.h"

namespace cricket {
class Button;
}

namespace cricket::autoplay {

/// The automatic player's only way into the game: input events, one a step, of the kind that it plays with.
class Hands {
public:
    explicit Hands(InputKind kind) : kind_(kind) {}

    bool onKeys() const { return kind_ == InputKind::Keys; }
    /// Still making an earlier movement.
    bool busy() const { return !pending_.empty(); }
    /// Before each step of the game.
    void update();

    /// False when a person couldn't press a button of that name now, or it has no key and these hands are on keys.
    bool press(std::string_view buttonName);
    bool press(const Button& button);
    /// The name of the button pressed last.
    const std::string& lastPressed() const { return lastPressed_; }
    /// On the picture, clear of every control; on keys, S.
    void tapPicture();

    void tap(Vec2 point);
    /// From the middle of the screen.
    void swipeUp();
    /// Across the picture, from the resting point.
    void drag(Vec2 pixels);
    void pointer(PointerAction action, Vec2 point);
    void type(Key key);
    void hold(Key key, bool down);
    void post(const InputEvent& event) { pending_.push_back(event); }

    /// Where a finger rests between gestures.
    static Vec2 restingPoint();

private:
    InputKind kind_;
    std::deque<InputEvent> pending_;
    std::string lastPressed_;
};

}  // namespace cricket::autoplay
