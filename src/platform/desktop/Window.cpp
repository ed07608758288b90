#include "platform/desktop/Window.h"

#include <string_view>

#include <SDL.h>
#include <fmt/core.h>

#include "platform/PlatformError.h"

namespace cricket::platform {
namespace {

constexpr glm::ivec2 kSmallestSize{480, 270};

/// With no display SDL quietly falls back on a driver that shows nothing.
bool fellBackOnHiddenDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

PlatformError noGraphics() {
    return PlatformError(
        fmt::format("The game needs OpenGL ES 3.0, which is not available here ({}).", SDL_GetError()));
}

/// Xlib ends the process when a request fails, as the first one does where there is no GL driver. With its errors
/// ignored, SDL reports the failure and the player gets a line he can act on.
void surviveX11Errors() {
    if (SDL_GetCurrentVideoDriver() != std::string_view{"x11"}) return;
    using Handler = int (*)(void* display, void* error);
    const std::unique_ptr<void, void (*)(void*)> xlib(SDL_LoadObject("libX11.so.6"), SDL_UnloadObject);
    void* setHandler = xlib ? SDL_LoadFunction(xlib.get(), "XSetErrorHandler") : nullptr;
    if (setHandler) reinterpret_cast<Handler (*)(Handler)>(setHandler)([](void*, void*) { return 0; });
}

SDL_Window* openWindow(const WindowOptions& options) {
    surviveX11Errors();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (options.offscreen) flags |= SDL_WINDOW_HIDDEN;
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                            options.size.y, flags);
}

}  // namespace

Window::Video::Video(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads an offscreen window's events, so Ctrl+C must keep its usual meaning.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
        // There can be no Wayland here, and looking for it would print an error of its own.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    // The engine itself treats the first touch as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) {
        throw PlatformError(fmt::format("There is no display to open a window on ({}).", SDL_GetError()));
    }
    if (!offscreen && fellBackOnHiddenDriver()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw PlatformError("There is no display to open a window on.");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options)
    : video_(options.offscreen),
      window_(openWindow(options), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!context_) throw noGraphics();
    if (options.offscreen) return;
    SDL_SetWindowMinimumSize(window_.get(), kSmallestSize.x, kSmallestSize.y);
    SDL_GL_SetSwapInterval(1);
}

glm::ivec2 Window::sizeInPixels() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return size;
}

glm::ivec2 Window::sizeInPoints() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

bool Window::isMinimised() const {
    return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED;
}

void Window::toggleFullScreen() {
    const bool isFullScreen = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window_.get(), isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::makeCurrent() {
    SDL_GL_MakeCurrent(window_.get(), context_.get());
}

void Window::present() {
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace cricket::platform
