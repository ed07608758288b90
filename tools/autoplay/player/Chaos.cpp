/*
 * Rolls a small chance on each update and, when it comes up, queues one stray input through the
 * hands: a tap, a key, a button press, or a loss and return of focus. Taps, keys and button
 * presses are first checked against the forbidden buttons. One that would hit such a button is
 * dropped, not tried again elsewhere, so that turn passes with nothing sent.
 */
#include "autoplay/player/Chaos.h"

#include <algorithm>
#include <array>

#include "engine/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"

namespace cricket::autoplay {
namespace {

/// About once in a second and a half.
constexpr float kChancePerStep = 1.0F / 90;
constexpr std::array kKeys{Key::A,    Key::S,    Key::S,     Key::D,     Key::C,     Key::Up,
                           Key::Down, Key::Left, Key::Right, Key::Space, Key::Enter, Key::Escape};
constexpr std::array<std::string_view, 1> kWaysOut{"quitLeave"};

enum class Whim { Tap, Key, Button, Background };
// Repeats act as weights: of the 10 entries, 3 are taps, 4 keys, 2 buttons and 1 the background.
constexpr std::array kWhims{Whim::Tap, Whim::Tap, Whim::Tap,    Whim::Key,    Whim::Key,
                            Whim::Key, Whim::Key, Whim::Button, Whim::Button, Whim::Background};

}  // namespace

void Chaos::update() {
    if (!random_.chance(kChancePerStep)) return;
    switch (random_.pick(kWhims)) {
        case Whim::Tap: return strayTap();
        case Whim::Key: return strayKey();
        case Whim::Button: return strayButton();
        case Whim::Background:
            // Both events are queued together, but the hands send one per update, so the game
            // spends a step without focus before it returns.
            hands_.post(FocusEvent{false});
            hands_.post(FocusEvent{true});
            return;
    }
}

bool Chaos::forbidden(const Button& button) const {
    if (std::ranges::count(alsoForbidden_, button.name) > 0) return true;
    return std::ranges::count(kWaysOut, button.name) > 0 || (button.name == "rebowl" && !takesRebowls_);
}

void Chaos::strayTap() {
    Vec2 point = device().screenSize();
    point.x *= random_.uniform(0, 1);
    point.y *= random_.uniform(0, 1);
    const auto isHit = [&](const Button* button) { return forbidden(*button) && button->screenRect().contains(point); };
    if (std::ranges::none_of(ui().pressableButtons(), isHit)) hands_.tap(point);
}

void Chaos::strayKey() {
    const Key key = random_.pick(kKeys);
    // A button without a shortcut matches no key, so it never blocks one.
    const auto isHit = [&](const Button* button) { return forbidden(*button) && button->shortcut == key; };
    if (std::ranges::none_of(ui().pressableButtons(), isHit)) hands_.type(key);
}

void Chaos::strayButton() {
    const std::vector<Button*> buttons = ui().pressableButtons();
    if (buttons.empty()) return;
    const Button& button = *random_.pick(buttons);
    if (!forbidden(button)) hands_.tap(button.screenRect().centre());
}

}  // namespace cricket::autoplay
