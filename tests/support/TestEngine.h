#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "platform/headless/HeadlessPlatform.h"

namespace cricket {

/// A headless engine to step by hand. A logged error fails the test unless the test takes it with `takeErrors`.
class TestEngine {
public:
    explicit TestEngine(std::uint64_t seed = 1) { restart(seed); }
    ~TestEngine() {
        engine_.reset();
        for (const auto& error : errors_) ADD_FAILURE() << "logged error: " << error;
    }

    platform::HeadlessPlatform platform;
    std::vector<std::string> warnings;

    Engine& engine() { return *engine_; }
    Scene& scene() { return engine_->scenes.active(); }
    std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }

    /// Kills the game and starts another on what the store holds.
    void restart(std::uint64_t seed = 1) { engine_.emplace(platform.parts(), seed); }

    void step(int count = 1) {
        for (int i = 0; i < count; ++i) engine_->step();
    }
    /// Real seconds.
    void run(double duration) { step(static_cast<int>(std::lround(duration / kStepSeconds))); }
    template <class Condition>
    [[nodiscard]] bool runUntil(Condition done, double limitSeconds = 60) {
        for (double spent = 0; spent < limitSeconds && !done(); spent += kStepSeconds) step();
        return done();
    }

    void press(Key key) { postAndStep(KeyEvent{key, true}, KeyEvent{key, false}); }
    void tap(Vec2 point) {
        postAndStep(TouchEvent{0, PointerAction::Down, point}, TouchEvent{0, PointerAction::Up, point});
    }
    /// False when a person couldn't press a button of that name now.
    [[nodiscard]] bool tap(std::string_view buttonName) {
        const Button* button = engine_->ui.pressableButton(buttonName);
        if (button) tap(button->screenRect().centre());
        return button != nullptr;
    }

private:
    void postAndStep(const InputEvent& down, const InputEvent& up) {
        for (const auto& event : {down, up}) {
            engine_->post(event);
            step();
        }
    }

    std::vector<std::string> errors_;
    LogRedirect log_{[this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors_.emplace_back(line);
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    }};
    std::optional<Engine> engine_;
};

}  // namespace cricket
