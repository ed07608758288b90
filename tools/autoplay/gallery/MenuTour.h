#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Math.h"

namespace cricket::autoplay {

/// Goes through every page and popup of the menus and of a match's end, in games of its own, and calls `shoot` with a
/// name whenever one is on the screen.
void tourMenus(Vec2 screen, const std::function<void(std::string_view name)>& shoot);

}  // namespace cricket::autoplay
