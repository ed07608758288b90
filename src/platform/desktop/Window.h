#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace cricket::platform {

struct WindowOptions {
    std::string title;
    glm::ivec2 size{1280, 720};
    bool fullScreen = false;
    bool offscreen = false;  ///< Only a GL context: needs no display.
};

/// A resizable window with a current OpenGL ES 3.0 context.
class Window {
public:
    /// Throws PlatformError when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);

    glm::ivec2 sizeInPixels() const;
    /// The size in the units that mouse events use, which on a dense display are larger than pixels.
    glm::ivec2 sizeInPoints() const;
    bool isMinimised() const;
    void toggleFullScreen();

    void makeCurrent();
    /// Shows what was drawn, in time with the display where the driver can.
    void present();

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace cricket::platform
