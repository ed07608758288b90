#include "platform/desktop/DesktopPlatform.h"

#include <chrono>

#include <SDL.h>

#include "platform/audio/Mixer.h"
#include "platform/desktop/EventTranslation.h"
#include "platform/render/Renderer.h"

namespace cricket::platform {
namespace {

using RealClock = std::chrono::steady_clock;

/// How long a minimised window sleeps before it looks again whether it has been asked to close.
constexpr int kBackgroundWaitMilliseconds = 100;

constexpr std::string_view kDamagedNotice =
    "Your saved progress was damaged. It has been set aside, and you start afresh.";

int stepsPerFrame(int targetFrameRate) {
    return targetFrameRate > 0 ? std::max(1, static_cast<int>(std::lround(1 / (kStepSeconds * targetFrameRate)))) : 1;
}

}  // namespace

DesktopPlatform::DesktopPlatform(const std::string& profileFolder, const WindowOptions& window)
    : lock_(profileFolder),
      services_{ServiceSettings::load(profileFolder), profileFolder, Delivery::OnWorker},
      window_(window),
      renderer_(std::make_unique<Renderer>()),
      device_(window_, toasts_, services_.settings.reachability),
      store_(progressFileIn(profileFolder)),
      audio_(openMixer(resources_)) {
    if (store_.wasDamaged()) toasts_.show(kDamagedNotice, ToastLength::Long);
}

DesktopPlatform::~DesktopPlatform() = default;

void DesktopPlatform::run(Engine& engine) {
    RealClock::time_point frameStart = RealClock::now();
    std::uint32_t frameStartTicks = SDL_GetTicks();
    int undrawnSteps = 0;
    while (!device_.quitRequested) {
        const RealClock::time_point now = RealClock::now();
        const double seconds = std::chrono::duration<double>(now - std::exchange(frameStart, now)).count();
        postEvents(engine, std::exchange(frameStartTicks, SDL_GetTicks()), seconds);
        if (window_.isMinimised()) {
            // In the background, as a phone suspends an app: nothing moves, and the time away is never made up.
            SDL_WaitEventTimeout(nullptr, kBackgroundWaitMilliseconds);
            frameStart = RealClock::now();
            frameStartTicks = SDL_GetTicks();
            continue;
        }
        const int steps = engine.advance(seconds);
        toasts_.advance(static_cast<float>(steps * kStepSeconds));

        // Only a step changes the picture, so this also paces a display that has no vsync.
        undrawnSteps += steps;
        if (undrawnSteps >= stepsPerFrame(device_.targetFrameRate)) {
            draw();
            undrawnSteps = 0;
        } else {
            SDL_Delay(1);
        }
    }
    engine.quit();
}

void DesktopPlatform::postEvents(Engine& engine, std::uint32_t frameStartTicks, double frameSeconds) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            device_.quitRequested = true;
        } else if (togglesFullScreen(event)) {
            window_.toggleFullScreen();
        } else if (const auto input = translateEvent(event, {window_.sizeInPoints(), window_.sizeInPixels()})) {
            const auto milliseconds = static_cast<std::int32_t>(event.common.timestamp - frameStartTicks);
            engine.post(*input, std::clamp(milliseconds / 1000.0, 0.0, frameSeconds));
        }
    }
}

void DesktopPlatform::draw() {
    const glm::ivec2 size = glm::max(window_.sizeInPixels(), 1);
    renderer_->draw(size, device_.qualityLevel, toasts_.overlay(size));
    // SDL dates an event when it first sees it. Looking in the middle of a slow frame keeps a shot's timing true.
    SDL_PumpEvents();
    renderer_->copyToWindow();
    window_.present();
}

}  // namespace cricket::platform
