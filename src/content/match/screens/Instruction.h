#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Label.h"

namespace cricket::content {

/// How to do something, on each kind of device. What stands in [brackets] is picked out: a key or a gesture.
struct Instruction {
    std::string_view byTouch;
    std::string_view byMouseAndKeys;

    /// This device's wording, for a label in `instructionStyle`.
    std::string text() const;
    /// About how wide that is at a font size of 1.
    float widthPerSize() const;
};

TextStyle instructionStyle(float size);

}  // namespace cricket::content
