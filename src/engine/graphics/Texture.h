#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Color.h"
#include "engine/graphics/Font.h"

namespace cricket {

/// Pixels as R, G, B, A bytes, alpha not premultiplied, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = kTransparent);

    /// Places outside the picture read as transparent and ignore what is written.
    Color get(int x, int y) const;
    void set(int x, int y, Color color);
    /// Paints over what is there, by the colour's alpha.
    void blend(int x, int y, Color color);
    void blend(int left, int top, const Bitmap& picture);
};

/// What a renderer lends to code that paints a texture.
class Painter {
public:
    virtual ~Painter() = default;

    /// From an SVG document, stretched to the size.
    virtual Bitmap svg(const std::string& document, int width, int height) = 0;
    /// From an SVG or PNG resource; transparent when it is missing.
    virtual Bitmap picture(const std::string& path, int width, int height) = 0;
    /// One line of text, cropped to its ink.
    virtual Bitmap text(const std::string& line, Font font, int pixelSize, Color color) = 0;
};

/// A recipe for a picture. Nothing is read or painted until a renderer needs it.
struct Texture {
    using Paint = std::function<Bitmap(Painter&)>;

    /// A resource path with its extension, or code. In the interface an SVG is drawn at the size it is shown.
    std::variant<std::string, Paint> source;
    bool repeats = false;
};

/// Null is no picture.
using TextureRef = std::shared_ptr<const Texture>;

/// Renderers share the pixels of textures with the same path.
TextureRef loadTexture(std::string path, bool repeats = false);
TextureRef paintTexture(Texture::Paint paint, bool repeats = false);

}  // namespace cricket
