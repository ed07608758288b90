/*
 * Implements the engine's Painter with the picture decoder and the fonts.
 */
#pragma once

#include "engine/graphics/Texture.h"

namespace cricket::platform {

class Fonts;

class BitmapPainter final : public Painter {
public:
    explicit BitmapPainter(Fonts& fonts) : fonts_(fonts) {}

    Bitmap svg(const std::string& document, int width, int height) override;
    Bitmap picture(const std::string& path, int width, int height) override;
    Bitmap text(const std::string& line, Font font, int pixelSize, Color color) override;

private:
    // Held by reference, so the fonts must outlive the painter.
    Fonts& fonts_;
};

}  // namespace cricket::platform
