/*
 * Stores and mixes pixels as bytes, and wraps texture recipes for sharing. Reading and writing go
 * through get and set, which check the bounds, so the painting functions can run over the edges.
 */
#include "engine/graphics/Texture.h"

#include <algorithm>
#include <array>

namespace cricket {

namespace {

constexpr std::size_t kChannels = 4;

std::uint8_t toByte(float channel) {
    // Scaling by 256 gives each byte an equal share of the range, with 1 capped to 255. A byte
    // read by get and written back by set keeps its value.
    return static_cast<std::uint8_t>(std::min(std::max(channel, 0.F) * 256, 255.F));
}

bool holds(const Bitmap& bitmap, int x, int y) {
    return x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill) : width(width), height(height), rgba(kChannels * width * height) {
    if (fill == kTransparent) return;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) set(x, y, fill);
    }
}

Color Bitmap::get(int x, int y) const {
    if (!holds(*this, x, y)) return kTransparent;
    const auto channel = [pixel = &rgba[kChannels * (y * width + x)]](int i) {
        return static_cast<float>(pixel[i]) / 255;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Bitmap::set(int x, int y, Color color) {
    if (!holds(*this, x, y)) return;
    std::ranges::copy(std::array{toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)},
                      &rgba[kChannels * (y * width + x)]);
}

void Bitmap::blend(int x, int y, Color color) {
    if (color.a <= 0) return;
    const Color under = get(x, y);
    // Colours aren't premultiplied, so the new one is weighted by its share of the joint alpha:
    // 0.5 over 0.5 gives 0.75, and a weight of two thirds. The early return keeps this divisor
    // above 0.
    const float alpha = color.a + under.a * (1 - color.a);
    set(x, y, mix(under, color, color.a / alpha).withAlpha(alpha));
}

void Bitmap::blend(int left, int top, const Bitmap& picture) {
    for (int y = 0; y < picture.height; ++y) {
        // `left` and `top` may be negative: what falls outside is dropped.
        for (int x = 0; x < picture.width; ++x) blend(left + x, top + y, picture.get(x, y));
    }
}

TextureRef loadTexture(std::string path, bool repeats) {
    return std::make_shared<const Texture>(Texture{std::move(path), repeats});
}

TextureRef paintTexture(Texture::Paint paint, bool repeats) {
    return std::make_shared<const Texture>(Texture{std::move(paint), repeats});
}

}  // namespace cricket
