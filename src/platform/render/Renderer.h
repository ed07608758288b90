#pragma once

#include <optional>

#include "platform/pictures/TextureCache.h"
#include "platform/text/Fonts.h"
#include "platform/ui/UiRenderer.h"
#include "platform/world/WorldRenderer.h"

namespace cricket::platform {

/// Draws the current engine's world and interface. It only reads: drawing never changes a match. The GL context it
/// was made in must be current whenever it is used or destroyed.
class Renderer {
public:
    Renderer() : textures_(fonts_), world_(fonts_, textures_, stats_), interface_(fonts_, textures_, stats_) {}

    /// Into a picture of its own. `overlay` is the platform's own widgets, if it has any.
    FrameStats draw(glm::ivec2 size, int qualityLevel, const Widget* overlay = nullptr);

    /// These two need a frame to have been drawn.
    void copyToWindow() const { picture_->copyTo(0); }
    Bitmap readPicture() const;

private:
    FrameStats stats_;
    Fonts fonts_;
    TextureCache textures_;
    WorldRenderer world_;
    UiRenderer interface_;
    std::optional<RenderTarget> picture_;
    std::optional<RenderTarget> multisampled_;
};

}  // namespace cricket::platform
