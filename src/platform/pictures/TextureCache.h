#pragma once

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/core/Math.h"
#include "platform/gl/Textures.h"
#include "platform/pictures/BitmapPainter.h"

namespace cricket::platform {

/// Turns the engine's recipes into textures when they are first needed. References last until `endFrame`.
class TextureCache {
public:
    /// The size of the font that `lettering` uses.
    static constexpr int kLetteringEmPixels = 96;

    explicit TextureCache(Fonts& fonts) : painter_(fonts) {}

    /// At its own size, with mipmaps.
    const GpuTexture& get(const TextureRef& texture);
    /// A drawing is made for exactly this many pixels; anything else is as `get` gives it.
    const GpuTexture& getSharp(const TextureRef& texture, Vec2 pixels);
    /// Zero for a drawing that is missing.
    Vec2 ownSize(const TextureRef& texture);
    /// One line in white, cropped to its ink, with mipmaps.
    const GpuTexture& lettering(const std::string& line, Font font);

    /// Lets go of what the game has dropped and, if memory is short, of what this frame didn't use.
    void endFrame();

private:
    struct Spare {
        GpuTexture texture;
        bool used = true;
    };
    /// A path and a size, or a line of text, its font and 0.
    using SpareKey = std::tuple<std::string, int, int>;

    template <class Make>
    const GpuTexture& spare(SpareKey key, Make make);

    BitmapPainter painter_;
    std::unordered_map<TextureRef, GpuTexture> painted_;
    std::map<std::tuple<std::string, bool>, GpuTexture, std::less<>> loaded_;
    std::unordered_map<std::string, Vec2> drawingSizes_;
    std::map<SpareKey, Spare> spares_;
};

}  // namespace cricket::platform
