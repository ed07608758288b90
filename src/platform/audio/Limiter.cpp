/*
 * Scales each stereo frame by one gain, which drops at once on a peak and recovers gradually, with
 * the peak carried over between calls.
 */
#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Samples.h"

namespace cricket::platform {
namespace {

constexpr float kReleaseSeconds = 0.25F;
constexpr float kReleasePerFrame = 1 - 1 / (kReleaseSeconds * kSampleRate);

}  // namespace

void Limiter::apply(std::span<float> samples) {
    for (std::size_t left = 0; left + 1 < samples.size(); left += kStereo) {
        const std::size_t right = left + 1;
        // Including the ceiling keeps the gain at 1 or less and rules out division by zero. A peak
        // of 1.78 gives a gain of 0.5.
        recentPeak_ =
            std::max({kCeiling, recentPeak_ * kReleasePerFrame, std::abs(samples[left]), std::abs(samples[right])});
        const float gain = kCeiling / recentPeak_;
        samples[left] *= gain;
        samples[right] *= gain;
    }
}

}  // namespace cricket::platform
