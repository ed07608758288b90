/*
 * Turns SVG and PNG bytes into RGBA bitmaps, and bitmaps into PNG files, by way of SDL surfaces.
 * decodePicture returns nothing when it fails; loadPicture feeds it from the resources and turns a
 * failure into a warning and an empty bitmap.
 */
#include "platform/pictures/PictureFiles.h"

#include <filesystem>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "platform/desktop/Surface.h"

namespace cricket::platform {
namespace {

constexpr int kBytesPerPixel = 4;

/// Shares the bitmap's pixels.
Surface surfaceOver(const Bitmap& bitmap) {
    // SDL doesn't free pixels it was handed, so the bitmap must outlive the surface. The cast is
    // there because SDL takes a mutable pointer: decodePicture writes through it, savePng only
    // reads. Rows have no padding, so 100 pixels take 400 bytes.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.rgba.data()), bitmap.width,
                                                      bitmap.height, 8 * kBytesPerPixel, bitmap.width * kBytesPerPixel,
                                                      SDL_PIXELFORMAT_RGBA32));
}

Surface decode(const std::string& bytes, const char* type) {
    // The stream reads the bytes in place, and the 1 has SDL_image close it.
    const Surface decoded(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, type));
    return Surface(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
}

/// SDL_image scales a drawing only in proportion, so the document itself is told to stretch. Of two attributes with
/// one name its reader takes the later: the document's own view box wins, and our size.
std::string stretchedSvg(std::string document, glm::ivec2 from, glm::ivec2 to) {
    constexpr std::string_view kRoot = "<svg";
    const std::size_t root = document.find(kRoot);
    const std::size_t rootEnd = document.find('>', root);
    // If there is no root, the second search starts at npos and finds nothing either, so one check
    // covers both.
    if (rootEnd == std::string::npos) return document;
    // The later place is filled first, so that root still points at the tag. A 40x20 drawing
    // wanted at 100x100 gets the view box "0 0 40 20" and both sides set to 100.
    document.insert(rootEnd, fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", to.x, to.y));
    return document.insert(root + kRoot.size(), fmt::format(R"( viewBox="0 0 {} {}")", from.x, from.y));
}

}  // namespace

std::optional<Bitmap> decodePicture(const std::string& bytes, std::optional<glm::ivec2> size) {
    const bool isDrawing = !bytes.starts_with("\x89PNG");
    Surface surface = decode(bytes, isDrawing ? "SVG" : "PNG");
    if (!surface) return {};
    const glm::ivec2 ownSize{surface->w, surface->h};
    const glm::ivec2 wanted = size.value_or(ownSize);
    // The first decoding reveals the drawing's own size. If another is wanted, it is rendered
    // afresh, which keeps its edges sharp where scaling pixels would blur them.
    if (isDrawing && wanted != ownSize) surface = decode(stretchedSvg(bytes, ownSize, wanted), "SVG");
    if (!surface) return {};

    Bitmap bitmap(wanted.x, wanted.y);
    // Equal sizes need only a plain copy; a PNG wanted at another size is smoothed as it is
    // stretched.
    const bool fits = wanted == glm::ivec2(surface->w, surface->h);
    const auto copy = fits ? SDL_SoftStretch : SDL_SoftStretchLinear;
    if (copy(surface.get(), nullptr, surfaceOver(bitmap).get(), nullptr) != 0) return {};
    return bitmap;
}

Bitmap loadPicture(const std::string& path, std::optional<glm::ivec2> size) {
    const auto bytes = resources().text(path);
    if (auto bitmap = bytes ? decodePicture(*bytes, size) : std::nullopt) return std::move(*bitmap);
    logWarning("The picture {} is {}.", path, bytes ? "damaged" : "missing");
    return {};
}

bool savePng(const Bitmap& bitmap, const std::string& file) {
    // A folder that couldn't be made shows up as a failed save below.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
    return IMG_SavePNG(surfaceOver(bitmap).get(), file.c_str()) == 0;
}

}  // namespace cricket::platform
