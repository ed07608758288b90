#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/graphics/Font.h"
#include "engine/scene/Component.h"

namespace cricket {

/// One line of text centred in its object's xy plane, seen by someone who looks along the object's +z. It reads the
/// right way round even on a mirrored model.
class WorldLabel : public Component {
public:
    std::string text;
    Font font = Font::Display;
    Color color;
    /// Of a capital letter, in metres.
    float height = 0.1F;
    /// Longer text is narrowed to this.
    float maxWidth = 1;
};

}  // namespace cricket
