/*
 * Tells the engine about the machine and passes its requests on. The facts in `info_` are gathered
 * once, at construction, while the screen size, the network and the clock are asked afresh on each
 * call. Notices go to the toasts, and links and the screen saver to SDL.
 */
#include "platform/desktop/DesktopDevice.h"

#include <ctime>

#include <SDL.h>

#include "platform/Version.h"
#include "platform/desktop/Network.h"
#include "platform/desktop/Toasts.h"
#include "platform/desktop/Window.h"
#include "platform/gl/Textures.h"
#include "platform/services/ServiceSettings.h"

namespace cricket::platform {
namespace {

int shaderLevel() {
    constexpr int kSoftwareLevel = 30;
    // For OpenGL ES 3.0, 3.1 and 3.2.
    constexpr int kHardwareLevels[] = {35, 45, 50};
    if (isSoftwareRasteriser()) return kSoftwareLevel;
    // Stays 0 if the query fails, which gives the lowest hardware level. A minor version of 1
    // gives 45, and one above 2 is held at 50, within the table.
    GLint minor = 0;
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    return kHardwareLevels[std::clamp(minor, 0, 2)];
}

/// The game asks only whether it is English.
std::string language() {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    // The view points into the list that `locales` owns, so the list has to live until the
    // comparison is done.
    const std::string_view code = locales && locales->language ? locales->language : "en";
    return code == "en" || code == "C" || code == "POSIX" ? "English" : "Other";
}

}  // namespace

DesktopDevice::DesktopDevice(const Window& window, Toasts& toasts, Reachability reachability)
    : window_(window),
      toasts_(toasts),
      reachability_(reachability),
      info_{.memoryMegabytes = SDL_GetSystemRAM(),
            .processorCount = SDL_GetCPUCount(),
            .shaderLevel = shaderLevel(),
            .language = language(),
            .appVersion = std::string{gameVersion()}} {}

Vec2 DesktopDevice::screenSize() const {
    return window_.sizeInPixels();
}

bool DesktopDevice::internetReachable() const {
    // Only `System` looks at the machine; `Online` is a fixed yes and any other value a fixed no.
    return reachability_ == Reachability::System ? hasNetworkLink() : reachability_ == Reachability::Online;
}

std::int64_t DesktopDevice::unixSeconds() const {
    return std::time(nullptr);
}

void DesktopDevice::showToast(std::string_view message, ToastLength length) {
    toasts_.show(message, length);
}

void DesktopDevice::setStandingNotice(std::string_view message) {
    toasts_.stand(message);
}

bool DesktopDevice::openLink(std::string_view url) {
    // The check comes first, so a link it turns down is never handed to the system.
    return isWebLink(url) && SDL_OpenURL(std::string{url}.c_str()) == 0;
}

void DesktopDevice::keepScreenAwake(bool awake) {
    (awake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

}  // namespace cricket::platform
