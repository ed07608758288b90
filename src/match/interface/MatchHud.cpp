/*
 * Hides or shows the whole overlay by switching one layer's visibility.
 */
#include "match/interface/MatchHud.h"

#include "engine/ui/Widget.h"

namespace cricket {

void MatchHud::Hide(bool hidden) {
    layer_.setVisible(!hidden);
}

}  // namespace cricket
