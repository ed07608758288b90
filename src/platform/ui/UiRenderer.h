#pragma once

#include "platform/text/GlyphAtlas.h"
#include "platform/ui/WidgetContext.h"

namespace cricket::platform {

class Fonts;
class TextureCache;

/// Draws the engine's canvases.
class UiRenderer {
public:
    UiRenderer(Fonts& fonts, TextureCache& textures, FrameStats& stats)
        : fonts_(fonts), textures_(textures), batch_(stats) {}

    /// Into the bound framebuffer. `overlay` goes over all the canvases, and may be null.
    void draw(Vec2 screenSize, const Widget* overlay);

private:
    void drawTree(const Widget& widget, WidgetContext context);
    void drawWidget(const Widget& widget, const WidgetContext& context);

    Fonts& fonts_;
    TextureCache& textures_;
    GlyphAtlas atlas_;
    UiBatch batch_;
};

}  // namespace cricket::platform
