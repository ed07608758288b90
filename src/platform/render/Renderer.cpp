/*
 * Draws the world and then the interface for one frame, and can read the finished picture back.
 * The world goes through a multisampled target when both the quality level and the driver allow
 * more than one sample. Targets are kept from frame to frame and rebuilt when their size or sample
 * count changes.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

namespace cricket::platform {
namespace {

const RenderTarget& fit(std::optional<RenderTarget>& target, glm::ivec2 size, int samples) {
    if (!target || target->size() != size || target->samples() != samples) target.emplace(size, samples);
    return *target;
}

int supportedSamples(int wanted) {
    GLint most = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    return std::min(wanted, most);
}

}  // namespace

FrameStats Renderer::draw(glm::ivec2 size, int qualityLevel, const Widget* overlay) {
    stats_ = {};
    const Quality& quality = qualityAt(qualityLevel);
    const RenderTarget& picture = fit(picture_, size, 1);
    if (const int samples = supportedSamples(quality.samples); samples > 1) {
        world_.draw(fit(multisampled_, size, samples), quality);
        // Resolves the samples and leaves the picture bound for what follows.
        multisampled_->copyTo(picture.framebuffer());
    } else {
        // Gives back the memory of a target that this level doesn't need.
        multisampled_.reset();
        world_.draw(picture, quality);
    }
    // The interface smooths its own edges, so it is drawn with one sample on every level.
    interface_.draw(size, overlay);
    textures_.endFrame();
    return stats_;
}

// Needs an earlier draw, which creates the picture.
Bitmap Renderer::readPicture() const {
    const glm::ivec2 size = picture_->size();
    Bitmap bitmap(size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, picture_->framebuffer());
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());

    // GL gives the bottom row first.
    const auto row = [&](int y) { return bitmap.rgba.begin() + 4 * y * size.x; };
    // Rows are swapped from the outside in: of 5 rows, 0 trades with 4 and 1 with 3, while 2
    // stays.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    // Whatever alpha drawing left behind is replaced, so the result is opaque.
    for (std::size_t alpha = 3; alpha < bitmap.rgba.size(); alpha += 4) bitmap.rgba[alpha] = 255;
    return bitmap;
}

}  // namespace cricket::platform
