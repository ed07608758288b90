#pragma once

#include <array>
#include <vector>

#include "content/motion/Posture.h"
#include "content/motion/Track.h"

namespace cricket::motion {

/// A clip's key poses as one curve for each channel.
class Timeline {
public:
    /// The keys may come in any order; where two share a frame the later one's channels win. There must be a key at
    /// frame 0 that states every channel. A loop returns to that key at `frames`.
    Timeline(std::vector<PoseKey> keys, float frames, bool loops);

    [[nodiscard]] Posture at(float frame) const;

private:
    void traceChannel(const std::vector<PoseKey>& keys, int channel);
    void traceFoot(const std::vector<PoseKey>& keys, Side side);
    void relateHandsToShoulders(std::vector<PoseKey>& keys) const;

    std::array<Track, kChannelCount> tracks_;
};

}  // namespace cricket::motion
