#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/Toasts.h"
#include "platform/desktop/Window.h"
#include "platform/files/FolderResources.h"
#include "platform/services/ServiceOptions.h"
#include "platform/store/ProfileLock.h"
#include "platform/store/SqliteStore.h"

namespace cricket::platform {

class Renderer;

/// Everything an engine needs to be played in a window, and the loop that plays it.
class DesktopPlatform {
public:
    /// Throws PlatformError when the profile is in use, or there is no display or no OpenGL ES 3.
    DesktopPlatform(const std::string& profileFolder, const WindowOptions& window);
    ~DesktopPlatform();

    Platform parts() { return {device_, store_, resources_, *audio_}; }
    const ServiceOptions& services() const { return services_; }

    /// Until the window is closed or the game asks to quit.
    void run(Engine& engine);

private:
    void postEvents(Engine& engine, std::uint32_t frameStartTicks, double frameSeconds);
    void draw();

    ProfileLock lock_;
    ServiceOptions services_;
    Window window_;
    std::unique_ptr<Renderer> renderer_;
    Toasts toasts_;
    DesktopDevice device_;
    SqliteStore store_;
    FolderResources resources_;
    std::unique_ptr<AudioBackend> audio_;
};

}  // namespace cricket::platform
