/*
 * Shows a hit's distance and rewrites the label only when the number changes; metres_ starts at
 * -1, so a first 0 is still written.
 */
#include "match/interface/strip/SixMeters.h"

#include <fmt/core.h>

#include "engine/ui/Label.h"

namespace cricket {

SixMeters::SixMeters(Widgets widgets) : widgets_(widgets) {
    show(false);
}

void SixMeters::show(bool flag) {
    widgets_.stripBg.setVisible(flag);
}

void SixMeters::setDistance(int metres) {
    if (std::exchange(metres_, metres) != metres) widgets_.stripText.setText(fmt::format("{} M", metres));
}

}  // namespace cricket
