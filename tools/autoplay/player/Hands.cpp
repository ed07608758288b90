/*
 * Turns gestures into input events and queues them in order. Each update posts only the front one
 * to the engine, so a tap takes two updates and a drag three, and the hands stay busy until the
 * queue is empty.
 */
#include "autoplay/player/Hands.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"

namespace cricket::autoplay {

void Hands::update() {
    if (pending_.empty()) return;
    Engine::current().post(pending_.front());
    pending_.pop_front();
}

bool Hands::press(std::string_view buttonName) {
    const Button* button = ui().pressableButton(buttonName);
    return button && press(*button);
}

bool Hands::press(const Button& button) {
    if (!onKeys()) {
        tap(button.screenRect().centre());
    } else if (button.shortcut) {
        // A shortcut comes first, so Escape serves only those "Back" buttons that have none.
        type(*button.shortcut);
    } else if (button.name.ends_with("Back")) {
        type(Key::Escape);
    } else {
        return false;
    }
    // Set once the events are queued, before the engine has received them.
    lastPressed_ = button.name;
    return true;
}

void Hands::tapPicture() {
    if (onKeys()) return type(Key::S);
    tap(restingPoint());
}

void Hands::tap(Vec2 point) {
    pointer(PointerAction::Down, point);
    pointer(PointerAction::Up, point);
}

void Hands::swipeUp() {
    // A quarter of the height: 270 pixels on a screen 1080 high.
    drag({0, device().screenSize().y / 4});
}

void Hands::drag(Vec2 pixels) {
    pointer(PointerAction::Down, restingPoint());
    pointer(PointerAction::Move, restingPoint() + pixels);
    pointer(PointerAction::Up, restingPoint() + pixels);
}

void Hands::pointer(PointerAction action, Vec2 point) {
    if (kind_ == InputKind::Touch) return post(TouchEvent{0, action, point});
    post(MouseEvent{action, point});
}

void Hands::type(Key key) {
    hold(key, true);
    hold(key, false);
}

void Hands::hold(Key key, bool down) {
    post(KeyEvent{key, down});
}

Vec2 Hands::restingPoint() {
    return device().screenSize() / 2.0F;
}

}  // namespace cricket::autoplay
