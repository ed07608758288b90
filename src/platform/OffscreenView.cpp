/*
 * Renders frames through a hidden window that exists for its OpenGL context. Saving captures, and
 * capturing draws first, so each picture is a fresh frame.
 */
#include "platform/OffscreenView.h"

#include <fmt/core.h>

#include "platform/PlatformError.h"
#include "platform/desktop/Window.h"
#include "platform/pictures/PictureFiles.h"
#include "platform/render/Renderer.h"

namespace cricket::platform {

struct OffscreenView::Parts {
    Parts(glm::ivec2 pixels, int level) : size(pixels), quality(level) {}

    glm::ivec2 size;
    int quality;
    // Must stay above the renderer: members are built in this order and destroyed in reverse, so
    // the context exists for the renderer's whole life. The picture's size comes from `size`, not
    // from this 1 by 1 window.
    Window window{{.size = {1, 1}, .offscreen = true}};
    Renderer renderer;
};

OffscreenView::OffscreenView(int width, int height, int quality)
    : parts_(std::make_unique<Parts>(glm::ivec2{width, height}, quality)) {}

OffscreenView::~OffscreenView() {
    // The renderer is destroyed after this body, and needs its own context current to free what it
    // holds there.
    parts_->window.makeCurrent();
}

FrameStats OffscreenView::draw() {
    parts_->window.makeCurrent();
    const FrameStats stats = parts_->renderer.draw(parts_->size, parts_->quality);
    glFinish();
    return stats;
}

Bitmap OffscreenView::capture() {
    draw();
    return parts_->renderer.readPicture();
}

void OffscreenView::save(const std::string& file) {
    if (!savePng(capture(), file)) throw PlatformError(fmt::format("The picture {} could not be written.", file));
}

}  // namespace cricket::platform
