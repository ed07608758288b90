#pragma once

#include <cstdint>

namespace cricket {

/// Logic always advances by this much real time, whatever the display does.
inline constexpr double kStepSeconds = 1.0 / 60;

/// Game time follows the time scale; real time doesn't. Both count from the start of the game.
class Clock {
public:
    double now() const { return now_; }
    double realNow() const { return static_cast<double>(frame_) * kStepSeconds; }
    /// Game seconds that have passed since `moment`, an earlier `now()`.
    float since(double moment) const { return static_cast<float>(now_ - moment); }

    /// This step's game seconds. A change of the time scale shows from the next step on.
    float delta() const { return delta_; }
    float unscaledDelta() const { return static_cast<float>(kStepSeconds); }
    std::int64_t frame() const { return frame_; }

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }

    void tick() {
        ++frame_;
        delta_ = unscaledDelta() * timeScale_;
        now_ += kStepSeconds * timeScale_;
    }

private:
    std::int64_t frame_ = 0;
    double now_ = 0;
    float delta_ = 0;
    float timeScale_ = 1;
};

/// Outside namespace `cricket` write `cricket::clock()`: the C library has a `clock` too.
Clock& clock();

}  // namespace cricket
