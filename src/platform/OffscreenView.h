#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Texture.h"
#include "platform/render/FrameStats.h"

namespace cricket::platform {

/// Draws the current engine with no display: `OffscreenView{1280, 720, 3}.save("ground.png")`. It may outlive one
/// engine and draw the next. Throws PlatformError where there is no OpenGL ES 3.
class OffscreenView {
public:
    /// `quality` runs from 0 to 5.
    OffscreenView(int width, int height, int quality = 3);
    ~OffscreenView();

    /// Draws a frame and waits until it is finished.
    FrameStats draw();
    /// Draws a frame and returns it.
    Bitmap capture();
    /// Draws a frame into a PNG file, making its folder if need be. Throws PlatformError if it can't be written.
    void save(const std::string& file);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace cricket::platform
