#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/Samples.h"

namespace cricket::autoplay {

/// Full scale is 1.
struct Levels {
    float peak = 0;
    float rms = 0;
};

/// In dB under full scale; digital silence reads as -200.
double dbfs(float level);

/// The peak and the mean power of left and right together.
Levels levelsOf(const platform::Samples& samples);

/// A sound that was heard, and how closely the sound heard there resembles it, from 0 (nothing like) to 1.
struct Found {
    std::size_t start = 0;  ///< In frames.
    float likeness = 0;
};

/// What the mixer sent to the device, read back: 32-bit floats, left and right in turn, at the mixer's rate.
class Capture {
public:
    explicit Capture(const std::string& file);

    std::size_t frames() const { return mono_.size(); }
    double seconds() const { return static_cast<double>(frames()) / platform::kSampleRate; }
    const platform::Samples& samples() const { return samples_; }
    /// The number of samples at or beyond full scale, which a device would clip.
    std::size_t clipped() const;

    /// The frame within [earliest, latest] at which the opening of `clip` matches best. None for a clip that is silent
    /// throughout or a range outside the capture.
    std::optional<Found> find(const platform::Samples& clip, std::size_t earliest, std::size_t latest) const;

    /// How loud `clip`, started at frame `start`, is within frames [from, to), found by projecting the capture onto it:
    /// 1 for the clip as recorded, whatever else plays at the same time. A loop goes round again. None where the clip
    /// is not playing.
    std::optional<float> gainOf(const platform::Samples& clip, std::size_t start, std::size_t from, std::size_t to,
                                bool loops) const;

private:
    platform::Samples samples_;
    std::vector<float> mono_;
};

}  // namespace cricket::autoplay
