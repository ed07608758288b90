/*
 * Turns real time into fixed steps and runs the engine's parts in a set order within each one.
 * `advance` adds up time and calls `step` for each full share, while posted events wait in a queue
 * until the step they fall in. The free functions at the end reach the running engine through
 * `currentEngine`, so they need one to exist. Living `Cover` objects are counted, and the count is
 * read once per step to freeze the clock and hide the input.
 */
#include "engine/Engine.h"

#include <stdexcept>

#include "engine/Cover.h"
#include "engine/animation/Animator.h"

namespace cricket {

namespace {

/// Catching up on more than this would replay a stall as a burst that nobody could react to.
constexpr double kMaxCatchUpSeconds = 0.25;
// Repeated subtraction leaves tiny errors; without this allowance a step that is due could slip to
// the next call.
constexpr double kRoundingSeconds = 1e-9;
/// Any constant that keeps the two generators' sequences apart.
constexpr std::uint64_t kLooksSeedSalt = 0xA5A5'5A5A'C3C3'3C3CU;

Engine* currentEngine = nullptr;

}  // namespace

Engine::Engine(Platform platform, std::uint64_t seed)
    : platform(platform), playRandom(seed), looksRandom(seed ^ kLooksSeedSalt), preferences(platform.store) {
    if (currentEngine) throw std::logic_error("Only one engine can run at a time");
    currentEngine = this;
}

Engine::~Engine() {
    scenes.destroyEverything();
    scheduler.freeStopped();
    scenes.freeDestroyed();
    // Remaining jobs go while `currentEngine` is still set, since whatever is destroyed here may
    // call the free functions below.
    scheduler = {};
    currentEngine = nullptr;
}

Engine& Engine::current() {
    return *currentEngine;
}

void Engine::post(const InputEvent& event, double secondsIntoFrame) {
    // Counts from the last step, not the last `advance`: with 0.010 s unspent, an event 0.004 s
    // into the frame is due at 0.014.
    events_.push_back({event, unspentSeconds_ + secondsIntoFrame});
}

void Engine::step() {
    tick();
    readInput();
    scenes.startPending();
    scenes.update();
    scheduler.run(clock);
    animate();
    scenes.lateUpdate();
    scenes.advanceLoads();
    // Jobs first: a sequence's locals may refer to its owner.
    scheduler.freeStopped();
    scenes.freeDestroyed();
    preferences.commit();
}

int Engine::advance(double realSeconds) {
    unspentSeconds_ += realSeconds;
    if (const double dropped = unspentSeconds_ - kMaxCatchUpSeconds; dropped > 0) {
        unspentSeconds_ = kMaxCatchUpSeconds;
        // Waiting events move with the dropped time. With 0.40 s unspent, 0.15 is dropped, and an
        // event due at 0.35 is now due at 0.20.
        for (TimedEvent& waiting : events_) waiting.due -= dropped;
    }
    int steps = 0;
    for (; unspentSeconds_ + kRoundingSeconds >= kStepSeconds; ++steps) {
        unspentSeconds_ -= kStepSeconds;
        step();
    }
    return steps;
}

void Engine::quit() {
    scenes.notifyQuit();
    preferences.commit();
}

void Engine::tick() {
    covered_ = covers_ > 0;
    const float scale = clock.timeScale();
    // A covered step ticks at scale 0. The game's own scale is put back afterwards, so it survives
    // the cover.
    if (covered_) clock.setTimeScale(0);
    clock.tick();
    clock.setTimeScale(scale);
}

void Engine::readInput() {
    input.beginStep();
    // An event that `accept` refuses stays at the front and holds back those behind it, which
    // keeps their order for the next step.
    while (!events_.empty() && events_.front().due <= kStepSeconds && input.accept(events_.front().event)) {
        const InputEvent event = events_.front().event;
        events_.pop_front();
        const auto* focus = std::get_if<FocusEvent>(&event);
        // A focus event that repeats the present state is skipped, so components hear only of
        // changes.
        if (!focus || std::exchange(focused_, focus->focused) == focus->focused) continue;
        if (!focused_) ui.cancelGestures();
        scenes.notifyFocus(focused_);
    }
    for (TimedEvent& waiting : events_) waiting.due -= kStepSeconds;
    ui.dispatch(input);
}

void Engine::animate() {
    for (Animator* animator : scenes.findAll<Animator>()) {
        if (animator->active()) animator->advance(clock.delta());
    }
}

Cover::Cover() {
    ++currentEngine->covers_;
}

Cover::~Cover() {
    --currentEngine->covers_;
}

AudioBackend& audio() {
    return currentEngine->platform.audio;
}

Clock& clock() {
    return currentEngine->clock;
}

Device& device() {
    return currentEngine->platform.device;
}

const Input& input() {
    static const Input kIdle;
    // `Engine::readInput` passes the real input to `ui`, so the interface still gets it under a
    // cover.
    return currentEngine->covered_ ? kIdle : currentEngine->input;
}

Random& looksRandom() {
    return currentEngine->looksRandom;
}

Random& playRandom() {
    return currentEngine->playRandom;
}

Preferences& preferences() {
    return currentEngine->preferences;
}

const Resources& resources() {
    return currentEngine->platform.resources;
}

SceneManager& scenes() {
    return currentEngine->scenes;
}

Ui& ui() {
    return currentEngine->ui;
}

}  // namespace cricket
