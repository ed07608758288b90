/*
 * Draws the dusk picture and the game's title for the screens that share them.
 */
#include "content/services/Backdrop.h"

#include "content/kit/Kit.h"

namespace cricket::content {

using namespace theme;

void addDuskBackdrop(Widget& parent, float dim) {
    kit::picture(parent, {}, "art/services/dusk.svg").fit = ImageFit::Cover;
    // The veil is a second layer over the picture, and a dim of 0 adds none.
    if (dim > 0) kit::panel(parent, {}, flat(kNight.withAlpha(dim)));
}

Widget& addGameTitle(Widget& parent, Vec2 centre, float scale) {
    Widget& title = kit::group(parent, centred(centre, {720, 260}));
    // The parts are placed for the full 720 x 260, and scaling the group resizes them together.
    title.scale = Vec2{scale};
    kit::picture(title, pinned(anchor::kLeft, {0, 0}, {240, 260}), "menus/emblem.svg");
    kit::label(title, pinned(anchor::kRight, {0, 52}, {470, 160}), "VARENTA", shadowed(display(156)));
    kit::heading(title, pinned(anchor::kRight, {-40, -66}, {410, 84}), "CRICKET").style.tracking = 20;
    return title;
}

}  // namespace cricket::content
