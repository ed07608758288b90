#pragma once

#include <cstddef>

namespace cricket::platform {

/// What one frame sent to the graphics driver, shadows and interface included.
struct FrameStats {
    int triangles = 0;
    int drawCalls = 0;

    void countDraw(std::size_t indices) {
        triangles += static_cast<int>(indices / 3);
        ++drawCalls;
    }
};

}  // namespace cricket::platform
