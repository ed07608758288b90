/*
 * Folds platform events into the state of one step. `beginStep` clears what holds for a single
 * step, then `accept` passes an event to the `apply` for its kind. A refused event leaves the
 * state as it was, so it can be offered again after the next `beginStep`.
 */
#include "engine/input/Input.h"

#include <utility>

namespace cricket {

void Input::beginStep() {
    pressed_.reset();
    released_.reset();
    mousePressed_ = mouseReleased_ = false;
    wheel_ = 0;
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches_) touch = {touch.finger, TouchPhase::Stationary, touch.position};
}

bool Input::accept(const InputEvent& event) {
    return std::visit([this](const auto& each) { return apply(each); }, event);
}

bool Input::apply(const KeyEvent& event) {
    const std::size_t key = index(event.key);
    // A repeated down of a held key ends here, so it makes no second press.
    if (held_[key] == event.down) return true;
    // After a down in this step the up is refused, which keeps the key held for at least one step.
    if (pressed_[key] || released_[key]) return false;
    held_[key] = event.down;
    (event.down ? pressed_ : released_)[key] = true;
    return true;
}

bool Input::apply(const MouseEvent& event) {
    // A press or release must be seen at the place where it happened.
    if (mousePressed_ || mouseReleased_) return false;
    mousePosition_ = event.position;
    if (event.action == PointerAction::Move) return true;
    const bool down = event.action == PointerAction::Down;
    mousePressed_ = down && !mouseHeld_;
    mouseReleased_ = !down && mouseHeld_;
    mouseHeld_ = down;
    return true;
}

bool Input::apply(const TouchEvent& event) {
    const auto touch = std::ranges::find(touches_, event.finger, &Touch::finger);
    const bool known = touch != touches_.end();
    if (known && (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended)) return false;
    // A second down of a known finger, or a move or up of an unknown one, is swallowed.
    if (known == (event.action == PointerAction::Down)) return true;

    const bool isMouse = known ? event.finger == mouseFinger_ : !mouseHeld_;
    // The mouse goes first because it can refuse, and the touch must not have changed by then.
    if (isMouse && !apply(MouseEvent{event.action, event.position})) return false;
    if (isMouse) mouseFinger_ = event.action == PointerAction::Up ? -1 : event.finger;

    if (!known) {
        touches_.push_back({event.finger, TouchPhase::Began, event.position});
        return true;
    }
    touch->phase = event.action == PointerAction::Up ? TouchPhase::Ended : TouchPhase::Moved;
    // Several moves in one step add up, while the position keeps the last.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    return true;
}

bool Input::apply(const WheelEvent& event) {
    wheel_ += event.notches;
    return true;
}

bool Input::apply(const FocusEvent& event) {
    if (event.focused) return true;
    const auto justBegan = [](const Touch& touch) { return touch.phase == TouchPhase::Began; };
    // Checked before anything is released, so that a fresh press is still seen for a step.
    if (pressed_.any() || mousePressed_ || std::ranges::any_of(touches_, justBegan)) return false;

    released_ |= std::exchange(held_, {});
    mouseReleased_ |= std::exchange(mouseHeld_, false);
    mouseFinger_ = -1;
    for (Touch& touch : touches_) touch.phase = TouchPhase::Ended;
    return true;
}

}  // namespace cricket
