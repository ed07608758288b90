#pragma once

#include <array>

#include "engine/graphics/Font.h"
#include "platform/text/Typeface.h"

namespace cricket::platform {

/// The game's typefaces, from fonts/ beside the program.
class Fonts {
public:
    Fonts();

    Typeface& operator[](Font font) { return typefaces_[static_cast<std::size_t>(font)]; }

private:
    std::array<Typeface, 3> typefaces_;
};

}  // namespace cricket::platform
