#pragma once

#include <cstdint>
#include <deque>

#include "engine/Device.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/Ui.h"

namespace cricket {

/// What the engine needs of a platform. All four must outlive it.
struct Platform {
    Device& device;
    PreferenceStore& store;
    const Resources& resources;
    AudioBackend& audio;
};

/// One run of the game. There is one at a time, and `clock()`, `input()`, `scenes()` and the like reach its parts. It
/// never draws: a renderer reads the scenes between steps.
class Engine {
public:
    Engine(Platform platform, std::uint64_t seed);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Destroys every object. It commits nothing: without `quit`, this is the game being killed.
    ~Engine();

    static Engine& current();

    /// For the next step.
    void post(const InputEvent& event) { post(event, 0); }
    /// For the step in which it happened, `secondsIntoFrame` after the last call of `advance`.
    void post(const InputEvent& event, double secondsIntoFrame);

    /// Input, pending starts, updates, sequences and delayed calls, tweens, animation, late updates, scene changes,
    /// and one commit of the preferences.
    void step();
    /// Runs the steps that `realSeconds` pay for, and returns how many. After a long stall the rest is dropped.
    int advance(double realSeconds);
    /// Tells the components that the game is closing, and commits what they write.
    void quit();

    Platform platform;
    Clock clock;
    Random playRandom;
    Random looksRandom;
    Input input;
    Preferences preferences;
    Scheduler scheduler;
    Ui ui;
    SceneManager scenes;

private:
    friend class Cover;
    friend const Input& input();

    struct TimedEvent {
        InputEvent event;
        /// Real seconds after the last step.
        double due;
    };

    void tick();
    void readInput();
    void animate();

    std::deque<TimedEvent> events_;
    double unspentSeconds_ = 0;
    bool focused_ = true;
    int covers_ = 0;
    /// Fixed for a whole step, so that the key that closes a cover doesn't reach the game as well.
    bool covered_ = false;
};

}  // namespace cricket
