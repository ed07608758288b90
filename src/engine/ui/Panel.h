#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/ui/Widget.h"

namespace cricket {

enum class Axis { Horizontal, Vertical };

struct PanelStyle {
    Color fill;
    /// When set, the fill runs to this: from left to right, or from top to bottom.
    std::optional<Color> fillEnd;
    Axis gradient = Axis::Vertical;
    /// Held to half the shorter side, so a large one makes a pill or a disc.
    float cornerRadius = 0;
    /// Leans the shape like italics: the top moves right by this fraction of the height, about the middle.
    float slant = 0;
    /// Inside the edge.
    float borderWidth = 0;
    Color border = kTransparent;
    /// How far a soft dark shadow spreads around and a little below it.
    float shadow = 0;
};

/// A filled shape, sharp at any size.
class Panel : public Widget {
public:
    Panel(Placement placement, PanelStyle style) : Widget(placement), style(style) {}

    PanelStyle style;
};

}  // namespace cricket
