/*
 * Turns SDL's events into the engine's input events. `translateEvent` picks a case by the event's
 * type, and the helpers for keys and focus return nothing where the game has no use for the event.
 * Positions from mouse and touch both become fractions of the window first, then pixels counted
 * from the bottom.
 */
#include "platform/desktop/EventTranslation.h"

#include <SDL_events.h>

namespace cricket::platform {
namespace {

std::optional<Key> keyOf(const SDL_Keysym& key) {
    // Relies on the letters of `Key` following one another from A without a gap.
    const auto letter = [](int index) { return static_cast<Key>(static_cast<int>(Key::A) + index); };
    switch (key.sym) {
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        default: break;
    }
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return letter(key.sym - SDLK_a);
    // A layout in another alphabet has the Latin letters printed where an English one does.
    const bool inLetterPlace = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
    // Codes above `SDLK_DELETE` lie outside ASCII. On a Russian layout the key in the place of A
    // sends a Cyrillic letter and so counts as `Key::A`, while a comma in the place of a letter,
    // as on a French layout, stays a comma and gives nothing.
    if (key.sym > SDLK_DELETE && inLetterPlace) return letter(key.scancode - SDL_SCANCODE_A);
    return {};
}

std::optional<InputEvent> keyEvent(const SDL_KeyboardEvent& event) {
    const auto key = keyOf(event.keysym);
    // A held key sends its press again and again; only the first counts.
    if (!key || event.repeat) return {};
    return KeyEvent{*key, event.state == SDL_PRESSED};
}

std::optional<InputEvent> focusEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return FocusEvent{true};
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: return FocusEvent{false};
        default: return {};
    }
}

}  // namespace

std::optional<InputEvent> translateEvent(const SDL_Event& event, const WindowMeasures& window) {
    const auto toPixels = [&](Vec2 fraction) { return Vec2{fraction.x, 1 - fraction.y} * window.pixels; };
    const auto mouse = [&](PointerAction action, int x, int y) {
        // The half aims at the middle of a point. With 100 points and 200 pixels of height, y = 0
        // gives the fraction 0.005, and so 199 pixels from the bottom.
        return MouseEvent{action, toPixels((Vec2(x, y) + 0.5F) / window.points)};
    };
    const auto touch = [&](PointerAction action) {
        // SDL's finger ids have 64 bits. The low 31 make an int that is never negative and stays
        // the same from down to up.
        const int finger = static_cast<int>(event.tfinger.fingerId & INT32_MAX);
        return TouchEvent{finger, action, toPixels({event.tfinger.x, event.tfinger.y})};
    };

    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return keyEvent(event.key);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return {};
            return mouse(event.button.state == SDL_PRESSED ? PointerAction::Down : PointerAction::Up, event.button.x,
                         event.button.y);
        case SDL_MOUSEMOTION: return mouse(PointerAction::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL: return WheelEvent{event.wheel.preciseY};
        case SDL_FINGERDOWN: return touch(PointerAction::Down);
        case SDL_FINGERMOTION: return touch(PointerAction::Move);
        case SDL_FINGERUP: return touch(PointerAction::Up);
        case SDL_WINDOWEVENT: return focusEvent(event.window);
        default: return {};
    }
}

bool togglesFullScreen(const SDL_Event& event) {
    // Without the test for repeats, holding the keys would flip the window back and forth.
    if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
    const SDL_Keysym& key = event.key.keysym;
    return key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT));
}

}  // namespace cricket::platform
