#pragma once

#include "engine/ui/Widget.h"

namespace cricket::content {

/// Fills `parent` with a picture of the ground at dusk, darkened by `dim`.
void addDuskBackdrop(Widget& parent, float dim = 0);

/// The emblem and the game's name, 720 x 260 at scale 1.
Widget& addGameTitle(Widget& parent, Vec2 centre, float scale = 1);

}  // namespace cricket::content
