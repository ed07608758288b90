#pragma once

#include "engine/ui/Button.h"

namespace cricket {

/// A button with two looks: a switch, a tab, or one of several choices.
struct Toggle {
    Button& button;
    Widget& selected;
    Widget& unselected;

    void select(bool on) const {
        selected.setVisible(on);
        unselected.setVisible(!on);
    }
};

}  // namespace cricket
