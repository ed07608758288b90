#pragma once

#include <span>

namespace cricket::platform {

/// Turns the mix down for a moment when a roar, a bat and a line of commentary add up to more than the device can
/// carry. Anything quieter passes untouched.
class Limiter {
public:
    static constexpr float kCeiling = 0.89F;  ///< 1 dB under full scale.

    /// Left and right in turn.
    void apply(std::span<float> samples);

private:
    float recentPeak_ = 0;
};

}  // namespace cricket::platform
