/*
 * Makes textures on first demand and keeps them in caches with different lives. Those loaded from
 * files stay as long as the cache, and painted ones go once nobody else holds their recipe. Sharp
 * drawings and lettering go when a frame that didn't use them ends over the pixel budget. endFrame
 * does the clearing, so it belongs after the frame's last use of a texture.
 */
#include "platform/pictures/TextureCache.h"

#include <glm/common.hpp>

#include "platform/pictures/PictureFiles.h"

namespace cricket::platform {
namespace {

constexpr float kLargestSide = 4096;
constexpr long kSparePixels = 16'000'000;

const std::string* drawingPath(const Texture& texture) {
    const auto* path = std::get_if<std::string>(&texture.source);
    return path && path->ends_with(".svg") ? path : nullptr;
}

template <class Map, class Key, class Make>
auto& findOrMake(Map& map, const Key& key, Make make) {
    // Runs make only on a miss. Adding to these maps doesn't move their other entries, so
    // references handed out earlier stay valid.
    const auto known = map.find(key);
    return (known != map.end() ? known : map.emplace(key, make()).first)->second;
}

}  // namespace

const GpuTexture& TextureCache::get(const TextureRef& texture) {
    if (const auto* path = std::get_if<std::string>(&texture->source)) {
        // The tied key refers to the path, so a lookup copies no string. One path can be loaded
        // twice, since the wrap mode belongs to the texture.
        return findOrMake(loaded_, std::tie(*path, texture->repeats),
                          [&] { return uploadMipmappedTexture(loadPicture(*path), texture->repeats); });
    }
    return findOrMake(painted_, texture, [&] {
        return uploadMipmappedTexture(std::get<Texture::Paint>(texture->source)(painter_), texture->repeats);
    });
}

template <class Make>
const GpuTexture& TextureCache::spare(SpareKey key, Make make) {
    Spare& found = findOrMake(spares_, key, [&] { return Spare{make()}; });
    found.used = true;
    return found.texture;
}

const GpuTexture& TextureCache::getSharp(const TextureRef& texture, Vec2 pixels) {
    const std::string* path = drawingPath(*texture);
    if (!path) return get(texture);
    // Whole pixels, with each side from 1 to 4096: 0.3 by 5000 becomes 1 by 4096.
    const glm::ivec2 size = glm::clamp(glm::round(pixels), 1.F, kLargestSide);
    return spare({*path, size.x, size.y}, [&] { return uploadTexture(loadPicture(*path, size)); });
}

Vec2 TextureCache::ownSize(const TextureRef& texture) {
    const std::string* path = drawingPath(*texture);
    if (!path) return get(texture).size;
    // A drawing is decoded only to be measured, and nothing is uploaded.
    return findOrMake(drawingSizes_, *path, [&] {
        const Bitmap bitmap = loadPicture(*path);
        return Vec2(bitmap.width, bitmap.height);
    });
}

const GpuTexture& TextureCache::lettering(const std::string& line, Font font) {
    // A sharp drawing's key ends in a height of at least 1, so the 0 keeps text and drawings
    // apart.
    return spare({line, static_cast<int>(font), 0},
                 [&] { return uploadMipmappedTexture(painter_.text(line, font, kLetteringEmPixels, kWhite), false); });
}

void TextureCache::endFrame() {
    // A count of 1 means that only this map's key still holds the recipe.
    std::erase_if(painted_, [](const auto& entry) { return entry.first.use_count() == 1; });

    long pixels = 0;
    for (const auto& [key, entry] : spares_) pixels += entry.texture.size.x * entry.texture.size.y;
    // What this frame used stays, even if the total remains over the limit.
    if (pixels > kSparePixels) std::erase_if(spares_, [](const auto& entry) { return !entry.second.used; });
    for (auto& [key, entry] : spares_) entry.used = false;
}

}  // namespace cricket::platform
