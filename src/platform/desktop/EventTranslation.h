#pragma once

#include <optional>

#include "engine/input/Input.h"

union SDL_Event;

namespace cricket::platform {

/// SDL counts in points from the window's top left corner, the engine in pixels from its bottom left.
struct WindowMeasures {
    Vec2 points;
    Vec2 pixels;
};

/// None for an event that means nothing to the game.
std::optional<InputEvent> translateEvent(const SDL_Event& event, const WindowMeasures& window);

/// F11, or Alt with Enter.
bool togglesFullScreen(const SDL_Event& event);

}  // namespace cricket::platform
